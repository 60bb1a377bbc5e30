#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessarine {

class TileMapClass;
class TilesClass;

// What "&Properties ..." tells of a tile map: its size in tiles, its frames, the tiles its
// frames use (as ranges, with how many), the cells that name no tile of the set, and the words
// all maps take of what the tile map file holds. One line each.
std::string TileMapSummary(const TileMapClass& Maps, const TilesClass& Tiles,
                           std::int16_t MapIndex);

// Ascending tile numbers, each once, written with ranges: "12-15, 40"; "none" when empty.
std::string TileNumberRanges(const std::vector<std::int16_t>& Tiles);

}  // namespace tessarine
