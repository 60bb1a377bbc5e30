// Writes the seed corpus of the recovery copy fuzzer into the folder given as the only argument:
// copies as the editor writes them, in both tile forms, and one whose check sum is wrong.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "history/RecoveryCopyFile.h"

using namespace tessarine;

namespace {

void Write(const std::filesystem::path& File, const std::string& Bytes) {
    std::ofstream(File, std::ios::binary) << Bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    RecoveryCopy copy{.GameFolder = "/games/one/",
                      .TileForm = RecoveredTileForm::TileFile,
                      .Tiles = "FORM not really a tile file",
                      .TileMaps = std::string("\x1b\0\x1c\0\x00\x80", 6),
                      .SavedAt = 1765600000};
    Write(folder / "tile-file", RecoveryCopyFile::Encode(copy));
    copy.TileForm = RecoveredTileForm::Pixels;
    copy.Tiles = std::string(512, '\x07');
    copy.TileMaps.clear();
    std::string pixels = RecoveryCopyFile::Encode(copy);
    Write(folder / "pixels", pixels);
    pixels.back() = static_cast<char>(pixels.back() ^ 1);
    Write(folder / "bad-sum", pixels);
    return 0;
}
