/*
 * Converts between UTF-8 path text and std::filesystem::path by copying the bytes into or out of
 * std::u8string.
 */
#include "platform/Utf8Path.h"

#include <stdexcept>
#include <system_error>

namespace tessarine::Utf8Path {

std::filesystem::path ToPath(std::string_view text) {
    try {
        return std::filesystem::path(std::u8string(text.begin(), text.end()));
    } catch (const std::system_error&) {
        // The conversion's std::system_error is replaced by a std::runtime_error that quotes the
        // offending text.
        throw std::runtime_error("The path \"" + std::string(text) + "\" is not UTF-8 text");
    }
}

std::string FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace tessarine::Utf8Path
