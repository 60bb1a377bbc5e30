/*
 * Asks TileMapCells which cells name no tile among TileCount tiles and puts the result into one
 * sentence, choosing singular or plural by each count. It returns an empty string when no cell is
 * affected.
 */
#include "app/CellsNamingNoTileNote.h"

#include "tilemaps/TileMapCells.h"

namespace tessarine {
namespace {

// Counted(1, "cell", "cells") gives "1 cell"; Counted(3, ...) gives "3 cells".
std::string Counted(std::size_t Count, const std::string& One, const std::string& Many) {
    return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

}  // namespace

std::string CellsNamingNoTileNote(const TileMapClass& Maps, std::int16_t TileCount) {
    const CellsNamingNoTile found = TileMapCells::NamingNoTile(Maps, TileCount);
    if (found.Cells == 0) {
        return "";
    }
    return Counted(found.Cells, "cell", "cells") + " in " +
           Counted(found.Maps, "tile map", "tile maps") + " now " +
           (found.Cells == 1 ? "names" : "name") + " no tile of the " +
           Counted(static_cast<std::size_t>(TileCount < 0 ? 0 : TileCount), "tile", "tiles") +
           " in the set; " + (found.Cells == 1 ? "it shows" : "they show") +
           " colour 0 until a tile is placed there.";
}

}  // namespace tessarine
