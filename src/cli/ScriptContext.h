#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tessarine {

class ImageFiles;

// What a command of the command line works with: its arguments, as many as the command table
// names, the image files and the stream its report goes to (standard output).
struct ScriptContext {
    const std::vector<std::string>& Arguments;
    ImageFiles& Images;
    std::ostream& Out;
};

}  // namespace tessarine
