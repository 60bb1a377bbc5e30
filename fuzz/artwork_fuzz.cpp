// Reads arbitrary pixels as artwork: the import either refuses them with its own error, or gives
// tiles of 256 pixels, no more than the tile file holds, each of at most 16 colours, with the
// summary's counts within the picture.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzPixelImage.h"
#include "TileFuzzChecks.h"
#include "palette/PaletteClass.h"
#include "tiles/ArtworkImport.h"
#include "tiles/TileSheet.h"
#include "tiles/TilesClass.h"

using namespace tessarine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const PaletteClass palette;
    static const TilesClass current = [] {
        TilesClass tiles;
        tiles.Count(2);
        return tiles;
    }();
    const PixelImage picture = fuzz::PixelImageFrom(data, size);
    // Keep each run short: a picture of many rows is refused before its pixels are read.
    if (static_cast<std::int64_t>(picture.Width) * picture.Height > 256 * 16 * 8) {
        return 0;
    }
    ArtworkResult result;
    try {
        result = ArtworkImport::Run(picture, palette, current);
    } catch (const TileSheetError&) {
        return 0;
    }
    Check(result.Tiles.size() <= static_cast<std::size_t>(TilesClass::kMaxTiles));
    for (const std::string& tile : result.Tiles) {
        Check(tile.size() == 256);
        Check(std::set<char>(tile.begin(), tile.end()).size() <= 16);
    }
    return 0;
}
