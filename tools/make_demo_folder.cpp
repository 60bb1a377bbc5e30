// Writes the demo game folder: tessarine_make_demo FOLDER [--tiles N]
#include <cstdio>
#include <exception>
#include <string>

#include "demo/DemoGameFolder.h"

int main(int argc, char** argv) {
    const std::string usage =
        "usage: tessarine_make_demo FOLDER [--tiles N]\n"
        "Writes FOLDER/DUNE.PAK, a demo game archive of N tiles (1 to 511, default 400).\n";
    std::string folder;
    int tiles = tessarine::DemoGameFolder::kDefaultTileCount;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            // At the end of the line --tiles falls to the usage branch, since it starts with '-'.
            if (argument == "--tiles" && i + 1 < argc) {
                std::size_t used = 0;
                // std::stoi throws on text with no leading number or beyond int range; used
                // catches trailing text, so "12x" stops at index 2 and is rejected.
                tiles = std::stoi(argv[++i], &used);
                if (argv[i][used] != '\0') {
                    throw std::invalid_argument("the tile count is not a whole number");
                }
            } else if (folder.empty() && !argument.empty() && argument[0] != '-') {
                folder = argument;
            } else {
                std::fputs(usage.c_str(), stderr);
                return 2;
            }
        }
        if (folder.empty()) {
            std::fputs(usage.c_str(), stderr);
            return 2;
        }
        const auto archive = tessarine::DemoGameFolder(tiles).Write(folder);
        // Prints the path Write returns.
        std::printf("%s\n", archive.string().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessarine_make_demo: %s\n", error.what());
        return 1;
    }
}
