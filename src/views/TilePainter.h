#pragma once

#include <cstdint>
#include <string>

#include "platform/BlockColors.h"

namespace tessarine {

class PaletteClass;
class Surface;

// Paints tiles at natural size, one screen pixel per tile pixel, as the tile view, the tile map
// list and the frame view show them: palette index 0 always in the button face.
class TilePainter {
  public:
    TilePainter(const PaletteClass& Palette, std::int32_t Face);

    // The colours tiles are shown in: index 0 in Face, every other index in its palette colour.
    static BlockColors TileColors(const PaletteClass& Palette, std::int32_t Face);

    // Draws the pixels of Tile, row by row, with its top-left corner at (Left, Top). With
    // RedShades every pixel but index 0 takes the red shade that marks a tile of too many
    // colours: dark colours bright red, light colours dark red. Pixels past the end of a short
    // tile string are left as they are.
    void Draw(Surface& Target, int Left, int Top, const std::string& Tile,
              bool RedShades = false) const;

  private:
    BlockColors Colors_;
    BlockColors Reds_;
};

}  // namespace tessarine
