// Reads arbitrary bytes as a command line (arguments separated by byte 0): the parser must
// answer every one with the window, help, version, one known command with its number of
// arguments, or a usage error that says what is wrong.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "TileFuzzChecks.h"
#include "cli/ScriptCommandTable.h"
#include "platform/qt/QtCommandLine.h"

using namespace tessarine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"tessarine"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    arguments.push_back(current);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    const QtCommandLine::Parsed parsed =
        QtCommandLine::Parse(static_cast<int>(arguments.size()), argv.data());
    switch (parsed.What) {
        case QtCommandLine::Kind::UsageError:
            Check(!parsed.Problem.empty());
            break;
        case QtCommandLine::Kind::Script: {
            const auto entry = std::find_if(
                kScriptCommands.begin(), kScriptCommands.end(),
                [&](const ScriptCommandEntry& e) { return e.Name == parsed.Request.Command; });
            Check(entry != kScriptCommands.end());
            Check(parsed.Request.Arguments.size() ==
                  static_cast<std::size_t>(entry->ArgumentCount));
            break;
        }
        case QtCommandLine::Kind::Window:
        case QtCommandLine::Kind::Help:
        case QtCommandLine::Kind::Version:
            break;
    }
    return 0;
}
