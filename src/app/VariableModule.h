#pragma once

#include <memory>

#include "palette/PaletteClass.h"
#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine::VariableModule {

// The three model objects of the program. They live from start-up to the unloading of the
// main window and are never replaced: opening decodes new data into them.
extern std::shared_ptr<PaletteClass> Palette;
extern std::shared_ptr<TilesClass> Tiles;
extern std::shared_ptr<TileMapClass> TileMaps;

// Creates Palette, Tiles and TileMaps, in that order.
void CreateModelObjects();
// Releases Palette, Tiles and TileMaps, in that order.
void ReleaseModelObjects();

}  // namespace tessarine::VariableModule
