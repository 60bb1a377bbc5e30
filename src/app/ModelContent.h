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
// The same maps, each of the same width and height, whatever their frames.
bool SameSizes(const TileMapClass& A, const TileMapClass& B);
// Makes To hold what From holds, so To's observer hears of each change: the frames a map has
// over are removed and those it lacks are added, at its end, then every cell that differs is
// stored. All removals come first, so the tile map file's limit is never passed on the way.
// From and To have the same sizes.
void CopyMaps(const TileMapClass& From, TileMapClass& To);

}  // namespace tessarine::ModelContent
