// Writes the seed corpus of the recovery copy fuzzer into the folder given as the only argument:
// copies as the editor writes them, in both tile forms, and one whose check sum is wrong.
#include <filesystem>
#include <string>

#include "SeedFolder.h"
#include "history/RecoveryCopyFile.h"

using namespace tessarine;

int main(int argc, char** argv) {
    const auto seeds = fuzz::SeedFolder(argc, argv);
    if (!seeds) {
        return 2;
    }
    const std::filesystem::path& folder = *seeds;
    RecoveryCopy copy{.GameFolder = "/games/one/",
                      .TileForm = RecoveredTileForm::TileFile,
                      .Tiles = "FORM not really a tile file",
                      .TileMaps = std::string("\x1b\0\x1c\0\x00\x80", 6),
                      .SavedAt = 1765600000};
    fuzz::WriteSeed(folder / "tile-file", RecoveryCopyFile::Encode(copy));
    copy.TileForm = RecoveredTileForm::Pixels;
    copy.Tiles = std::string(512, '\x07');
    copy.TileMaps.clear();
    std::string pixels = RecoveryCopyFile::Encode(copy);
    fuzz::WriteSeed(folder / "pixels", pixels);
    pixels.back() = static_cast<char>(pixels.back() ^ 1);
    fuzz::WriteSeed(folder / "bad-sum", pixels);
    return 0;
}
