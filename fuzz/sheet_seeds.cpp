// Writes the seed corpus of the tile sheet fuzzer into the folder given as the only argument:
// exported sheets (indexed with the palette, and as plain colours), and sheets the import
// refuses.
#include <filesystem>
#include <string>

#include "FuzzPixelImage.h"
#include "SeedFolder.h"
#include "palette/PaletteClass.h"
#include "tiles/TileSheet.h"
#include "tiles/TilesClass.h"

using namespace tessarine;

int main(int argc, char** argv) {
    const auto seeds = fuzz::SeedFolder(argc, argv);
    if (!seeds) {
        return 2;
    }
    const std::filesystem::path& folder = *seeds;
    const PaletteClass palette;
    TilesClass tiles;
    tiles.Count(3);
    for (std::int16_t p = 0; p < 256; ++p) {
        tiles.SetPixel(1 + p % 3, 1 + p % 16, 1 + p / 16, static_cast<std::int16_t>(p % 7 + 1));
    }
    PixelImage indexed = TileSheet::Export(tiles, palette);
    fuzz::WriteSeed(folder / "indexed", fuzz::BytesOf(indexed, 3));
    fuzz::WriteSeed(folder / "indexed-no-note", fuzz::BytesOf(indexed));
    PixelImage colours;
    colours.Width = indexed.Width;
    colours.Height = indexed.Height;
    for (const std::uint8_t index : indexed.Indices) {
        colours.Colors.push_back(indexed.ColorTable[index]);
    }
    fuzz::WriteSeed(folder / "colours", fuzz::BytesOf(colours, 2));
    PixelImage narrow = indexed;
    narrow.Width = 255;
    fuzz::WriteSeed(folder / "narrow", fuzz::BytesOf(narrow));
    PixelImage shortTable = indexed;
    shortTable.ColorTable.resize(4);
    fuzz::WriteSeed(folder / "short-table", fuzz::BytesOf(shortTable));
    return 0;
}
