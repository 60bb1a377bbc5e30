#pragma once

#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine::ModelContent {

// Comparing and carrying over what the tile set and the tile maps hold, through their public
// members, for the recovery copies.

bool SameTiles(const TilesClass& A, const TilesClass& B);
// The same maps with the same titles' sizes and frame counts, whatever their cells hold.
bool SameLayout(const TileMapClass& A, const TileMapClass& B);
bool SameMaps(const TileMapClass& A, const TileMapClass& B);
// Stores every cell of From into To, cell by cell, so To's observer hears of each change;
// From and To have the same layout.
void CopyCells(const TileMapClass& From, TileMapClass& To);

}  // namespace tessarine::ModelContent
