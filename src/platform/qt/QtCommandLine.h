#pragma once

#include <string>

#include "cli/ScriptRequest.h"

namespace tessarine {

// The program's command line, read with Qt's parser before any application object exists:
// either the window program with an optional game folder, or one command run without a window.
class QtCommandLine {
  public:
    enum class Kind { Window, Help, Version, Script, UsageError };

    struct Parsed {
        Kind What = Kind::Window;
        std::string Folder;     // Window: the game folder to open, or ""
        ScriptRequest Request;  // Script: the command and its arguments
        std::string Problem;    // UsageError: what is wrong
    };

    static Parsed Parse(int argc, char** argv);
    // The usage and the options, as "--help" prints them.
    static std::string HelpText();
    // "tessarine <version>".
    static std::string VersionText();
};

}  // namespace tessarine
