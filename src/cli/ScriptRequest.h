#pragma once

#include <string>
#include <vector>

namespace tessarine {

// One command as the command line gave it: its name from the command table and its arguments.
struct ScriptRequest {
    std::string Command;
    std::vector<std::string> Arguments;
};

}  // namespace tessarine
