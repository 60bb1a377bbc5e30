#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessarine::Utf8Path {

// The one road between the program's path strings and std::filesystem::path. The program holds
// paths as std::string in UTF-8 (what the window system hands over); the standard library would
// read a plain std::string in the system's narrow code page, which on Windows mangles every
// letter beyond ASCII. Going through std::u8string reads and writes UTF-8 on every system.

// The path that the UTF-8 text names. On Windows, text that is not UTF-8 throws
// std::runtime_error naming the text; elsewhere the bytes are taken as they are.
std::filesystem::path ToPath(std::string_view text);

// The path as UTF-8 text, as the rest of the program holds it.
std::string FromPath(const std::filesystem::path& path);

}  // namespace tessarine::Utf8Path
