#pragma once

#include <string>

namespace tessarine {
class Screen;
class Window;
}  // namespace tessarine

namespace tessarine::StandardFormFunctionsModule {

// Path with the platform's folder separator at its end ("/" here, "\" on Windows, where a
// path already ending in "/" is left alone too). The empty path gives the separator alone.
std::string AddBackslash(const std::string& Path);

// The window's outer size becomes 7/8 of the screen's in each direction (real numbers).
void SizeFormToScreen(Window& Form, const Screen& Screen);
// The window is centred on the screen (real numbers).
void CenterForm(Window& Form, const Screen& Screen);

}  // namespace tessarine::StandardFormFunctionsModule
