#include "views/MapCell.h"

#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {

// The map reads a cell it does not hold as 0, which would show tile 1: the frame is checked
// first.
std::int16_t MapCellEntry(const TileMapClass& Maps, std::int16_t MapIndex, std::int16_t Frame,
                          std::int16_t TileX, std::int16_t TileY) {
    if (Frame < 1 || Frame > Maps.Frames(MapIndex)) {
        return -1;
    }
    return Maps.Tile(MapIndex, Frame, TileX, TileY);
}

std::int16_t TileOfEntry(const TilesClass& Tiles, std::int16_t Entry) {
    if (Entry < 0 || Entry >= Tiles.Count()) {
        return 0;
    }
    return static_cast<std::int16_t>(Entry + 1);
}

std::int16_t MapCellTile(const TileMapClass& Maps, const TilesClass& Tiles, std::int16_t MapIndex,
                         std::int16_t Frame, std::int16_t TileX, std::int16_t TileY) {
    return TileOfEntry(Tiles, MapCellEntry(Maps, MapIndex, Frame, TileX, TileY));
}

}  // namespace tessarine
