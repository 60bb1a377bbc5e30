#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class TileMapClass;

// What an import tells the user when the new tile set leaves map cells naming no tile: how
// many cells in how many maps; "" when every cell names a tile of the TileCount tiles.
std::string CellsNamingNoTileNote(const TileMapClass& Maps, std::int16_t TileCount);

}  // namespace tessarine
