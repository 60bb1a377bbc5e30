// Writes the seed corpus of the command-line fuzzer into the folder given as the only argument:
// each command with its arguments, and lines the parser refuses.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/ScriptCommandTable.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    int n = 0;
    const auto write = [&](const std::string& Line) {
        std::ofstream(folder / ("seed-" + std::to_string(n++)), std::ios::binary) << Line;
    };
    using namespace std::string_literals;
    for (const tessarine::ScriptCommandEntry& entry : tessarine::kScriptCommands) {
        std::string line = "--" + std::string(entry.Name);
        for (int a = 0; a < entry.ArgumentCount; ++a) {
            line += "\0/games/x"s + std::to_string(a);
        }
        write(line);
    }
    write("/games/x");
    write("--help");
    write("--version");
    write("--list\0a\0b"s);
    write("--check\0--list\0/games/x"s);
    write("-platform\0offscreen"s);
    return 0;
}
