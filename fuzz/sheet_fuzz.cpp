// Reads arbitrary pixels as a tile sheet: the import either refuses them with its own error, or
// gives tiles of 256 pixels, no more than the tile file holds, that come back unchanged through
// an export and a second import.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzPixelImage.h"
#include "TileFuzzChecks.h"
#include "palette/PaletteClass.h"
#include "tiles/TileSheet.h"
#include "tiles/TilesClass.h"

using namespace tessarine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const PaletteClass palette;
    TilesClass current;
    current.Count(3);
    std::vector<std::string> tiles;
    try {
        tiles = TileSheet::Import(fuzz::PixelImageFrom(data, size), palette, current);
    } catch (const TileSheetError&) {
        return 0;
    }
    Check(tiles.size() <= static_cast<std::size_t>(TilesClass::kMaxTiles));
    for (const std::string& tile : tiles) {
        Check(tile.size() == 256);
    }
    if (tiles.empty()) {
        return 0;
    }
    TilesClass imported;
    TileSheet::Replace(imported, tiles);
    Check(TileSheet::Import(TileSheet::Export(imported, palette), palette, imported) == tiles);
    return 0;
}
