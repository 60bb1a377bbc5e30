#pragma once

#include <string>

namespace tessarine {

// Text set in double quotes, as the messages show file, folder and member names.
inline std::string Quoted(const std::string& Text) {
    return "\"" + Text + "\"";
}

}  // namespace tessarine
