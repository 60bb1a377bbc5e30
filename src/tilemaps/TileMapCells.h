#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessarine {

class TileMapClass;

// One cell of one frame of a tile map: map index, frame and cell, all counted from 1.
struct TileMapCellPlace {
    std::int16_t Map = 0;
    std::int16_t Frame = 0;
    std::int16_t TileX = 0;
    std::int16_t TileY = 0;
};

// How many cells name no tile of a set, and in how many maps.
struct CellsNamingNoTile {
    std::size_t Cells = 0;
    std::size_t Maps = 0;
};

// Questions and changes that concern every cell of every map at once, so that the tile maps
// stay true to the tile set when tiles come and go.
class TileMapCells {
  public:
    // Every cell whose 0-based tile number is Entry, map by map, frame by frame, row by row.
    static std::vector<TileMapCellPlace> Naming(const TileMapClass& Maps, std::int16_t Entry);
    // After the tile of 0-based number Entry left a set that held TileCount tiles: every cell
    // naming a later tile of that set names it by its new number, one lower. Cells naming no
    // tile of the set keep their numbers. Each change is a store, so the maps' observer hears it.
    static void CloseGapAfter(TileMapClass& Maps, std::int16_t Entry, std::int16_t TileCount);
    // The cells naming no tile of a set of TileCount tiles (below 0 or from TileCount up).
    static CellsNamingNoTile NamingNoTile(const TileMapClass& Maps, std::int16_t TileCount);

  private:
    // Calls Visit(place, entry) for every cell that every map holds, in the order above.
    template <class Visitor>
    static void ForEachCell(const TileMapClass& Maps, Visitor&& Visit);
};

}  // namespace tessarine
