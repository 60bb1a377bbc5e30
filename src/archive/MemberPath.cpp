#include "archive/MemberPath.h"

#include <stdexcept>

namespace tessarine::MemberPath {
namespace {

#ifdef _WIN32
constexpr std::string_view kSeparators = "\\/";
constexpr char kSeparator = '\\';
#else
constexpr std::string_view kSeparators = "/";
constexpr char kSeparator = '/';
#endif

// The name as it can stand in a message: control bytes, which a name from a file may hold, are
// shown as \xNN so that none cuts the message short or garbles it.
std::string Printable(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(name.size());
    for (const char c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F) {
            text += {'\\', 'x', kHex[code >> 4], kHex[code & 0xF]};
        } else {
            text += c;
        }
    }
    return text;
}

// Characters that Windows refuses in a file name, besides the separators and ":".
constexpr std::string_view kReservedCharacters = "<>\"|?*";

bool HoldsControlCharacter(std::string_view name) {
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20) {
            return true;
        }
    }
    return false;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Windows opens a device for these names in any letter case, whatever ending follows the first
// dot and with spaces before that dot.
bool IsDeviceName(std::string_view name) {
    std::string stem(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ') {
        stem.pop_back();
    }
    for (char& c : stem) {
        c = Upper(c);
    }
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") {
        return true;
    }
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

std::string WithSeparator(const std::string& folder) {
    if (!folder.empty() && kSeparators.find(folder.back()) != std::string_view::npos) {
        return folder;
    }
    return folder + kSeparator;
}

std::string BaseName(const std::string& archiveFileName) {
    const std::size_t separator = archiveFileName.find_last_of(kSeparators);
    std::string name =
        separator == std::string::npos ? archiveFileName : archiveFileName.substr(separator + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        name.erase(dot);
    }
    return name;
}

std::string_view Problem(std::string_view name) {
    if (name.empty()) {
        return "it is empty";
    }
    if (name == "." || name == "..") {
        return "it names a folder, not a file";
    }
    if (name.find_first_of("/\\") != std::string_view::npos) {
        return "it holds a path separator";
    }
    if (name.find(':') != std::string_view::npos) {
        return "it holds a \":\" (a drive letter or stream name)";
    }
    if (name.find('\0') != std::string_view::npos) {
        return "it holds a byte 0";
    }
    if (name.find_first_of(kReservedCharacters) != std::string_view::npos) {
        return "it holds one of the characters < > \" | ? *, which Windows does not allow in a "
               "file name";
    }
    if (HoldsControlCharacter(name)) {
        return "it holds a control character";
    }
    if (name.back() == '.' || name.back() == ' ') {
        return "it ends in a dot or a space, which Windows drops from a file name";
    }
    if (IsDeviceName(name)) {
        return "it is a device name on Windows (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9)";
    }
    return "";
}

void RequireSafe(std::string_view name, std::string_view member) {
    const std::string_view problem = Problem(name);
    if (!problem.empty()) {
        throw std::runtime_error("Refused to write " + std::string(member) + " as \"" +
                                 Printable(name) + "\": " + std::string(problem));
    }
}

}  // namespace tessarine::MemberPath
