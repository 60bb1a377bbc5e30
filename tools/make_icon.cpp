// Writes the program's icon into a folder: tessarine_make_icon FOLDER
// FOLDER/tessarine.svg, FOLDER/tessarine-48.png and FOLDER/tessarine-256.png.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "icon/AppIcon.h"
#include "platform/FileService.h"
#include "platform/qt/QtImageFiles.h"

int main(int argc, char** argv) {
    // Exactly one argument, the folder; anything else exits 2.
    if (argc != 2) {
        std::fputs("usage: tessarine_make_icon FOLDER\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // Creates the folder and its parents first; any error thrown here or below ends with exit
        // 1.
        std::filesystem::create_directories(folder);
        tessarine::FileService::WriteBinaryFile(folder / "tessarine.svg",
                                                tessarine::AppIcon::Svg());
        tessarine::QtImageFiles images;
        // Both sizes are multiples of 16 as Pixels requires: 48 gives 3 pixels per grid square,
        // 256 gives 16.
        for (const int size : {48, 256}) {
            images.WritePng((folder / ("tessarine-" + std::to_string(size) + ".png")).string(),
                            tessarine::AppIcon::Pixels(size));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessarine_make_icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
