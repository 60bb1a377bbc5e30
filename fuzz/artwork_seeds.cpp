// Writes the seed corpus of the artwork fuzzer into the folder given as the only argument:
// pictures in colours off the palette, with and without transparency, and an indexed one.
#include <filesystem>
#include <string>

#include "FuzzPixelImage.h"
#include "SeedFolder.h"

using namespace tessarine;

namespace {

PixelImage Picture(std::int32_t Height, std::int32_t ColorsPerTile) {
    PixelImage picture;
    picture.Width = 256;
    picture.Height = Height;
    for (std::int32_t y = 0; y < Height; ++y) {
        for (std::int32_t x = 0; x < 256; ++x) {
            const std::int32_t shade = (x * 7 + y * 3) % ColorsPerTile;
            picture.Colors.push_back((13 * shade + 1) | (x << 8) | ((y * 5 & 0xFF) << 16));
        }
    }
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    const auto seeds = fuzz::SeedFolder(argc, argv);
    if (!seeds) {
        return 2;
    }
    const std::filesystem::path& folder = *seeds;
    fuzz::WriteSeed(folder / "smooth", fuzz::BytesOf(Picture(16, 40)));
    fuzz::WriteSeed(folder / "two-rows", fuzz::BytesOf(Picture(32, 20), 20));
    std::string seeThrough = fuzz::BytesOf(Picture(16, 24));
    seeThrough[0] = static_cast<char>(seeThrough[0] | 4);
    fuzz::WriteSeed(folder / "see-through", seeThrough);
    PixelImage indexed;
    indexed.Width = 256;
    indexed.Height = 16;
    indexed.Indexed = true;
    for (int e = 0; e < 64; ++e) {
        indexed.ColorTable.push_back(e * 0x030507);
    }
    for (int p = 0; p < 256 * 16; ++p) {
        indexed.Indices.push_back(static_cast<std::uint8_t>(p % 64));
    }
    fuzz::WriteSeed(folder / "indexed", fuzz::BytesOf(indexed));
    return 0;
}
