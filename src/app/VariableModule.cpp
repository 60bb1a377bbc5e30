/*
 * Holds the three shared model objects: CreateModelObjects makes a fresh Palette, Tiles and
 * TileMaps, and ReleaseModelObjects drops these references in the same order.
 */
#include "app/VariableModule.h"

namespace tessarine::VariableModule {

std::shared_ptr<PaletteClass> Palette;
std::shared_ptr<TilesClass> Tiles;
std::shared_ptr<TileMapClass> TileMaps;

void CreateModelObjects() {
    Palette = std::make_shared<PaletteClass>();
    Tiles = std::make_shared<TilesClass>();
    TileMaps = std::make_shared<TileMapClass>();
}

void ReleaseModelObjects() {
    Palette.reset();
    Tiles.reset();
    TileMaps.reset();
}

}  // namespace tessarine::VariableModule
