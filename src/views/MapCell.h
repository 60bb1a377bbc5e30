#pragma once

#include <cstdint>

namespace tessarine {

class TileMapClass;
class TilesClass;

// Which tile a cell of a tile map shows, decided in one place for the frame view, the tile map
// list and the edit view, so they never disagree.

// The 0-based tile number that cell (TileX, TileY) of frame Frame holds, or -1 where the map
// holds no such frame (a map without frames, or a frame beyond its last).
std::int16_t MapCellEntry(const TileMapClass& Maps, std::int16_t MapIndex, std::int16_t Frame,
                          std::int16_t TileX, std::int16_t TileY);

// The tile (1 to Tiles.Count()) that a cell entry names, or 0 when it names no tile of the set:
// such a cell shows colour 0, is not highlighted and takes no paint.
std::int16_t TileOfEntry(const TilesClass& Tiles, std::int16_t Entry);

// The tile that cell (TileX, TileY) of frame Frame shows, 0 for none.
std::int16_t MapCellTile(const TileMapClass& Maps, const TilesClass& Tiles, std::int16_t MapIndex,
                         std::int16_t Frame, std::int16_t TileX, std::int16_t TileY);

}  // namespace tessarine
