/*
 * Small helpers for paths, and for sizing and placing a window on the screen.
 */
#include "app/StandardFormFunctionsModule.h"

#include <filesystem>

#include "platform/Screen.h"
#include "platform/Window.h"

namespace tessarine::StandardFormFunctionsModule {

std::string AddBackslash(const std::string& Path) {
    constexpr char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    // A path ending in either separator is kept as it is; on Windows "C:\Games" becomes
    // "C:\Games\" and "C:\Games/" stays.
    if (!Path.empty() && (Path.back() == separator || Path.back() == '/')) {
        return Path;
    }
    return Path + separator;
}

void SizeFormToScreen(Window& Form, const Screen& Screen) {
    Form.Width(Screen.Width() / 8 * 7);
    Form.Height(Screen.Height() / 8 * 7);
}

void CenterForm(Window& Form, const Screen& Screen) {
    Form.Left((Screen.Width() - Form.Width()) / 2);
    Form.Top((Screen.Height() - Form.Height()) / 2);
}

}  // namespace tessarine::StandardFormFunctionsModule
