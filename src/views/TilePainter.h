#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tessarine {

class PaletteClass;
class Surface;

// Paints tiles at natural size, one screen pixel per tile pixel, as the tile view, the tile map
// list and the frame view show them: palette index 0 always in the button face.
class TilePainter {
  public:
    TilePainter(const PaletteClass& Palette, std::int32_t Face);

    // Draws the pixels of Tile, row by row, with its top-left corner at (Left, Top). With
    // RedShades every pixel but index 0 takes the red shade that marks a tile of too many
    // colours: dark colours bright red, light colours dark red.
    void Draw(Surface& Target, int Left, int Top, const std::string& Tile,
              bool RedShades = false) const;

  private:
    std::array<std::int32_t, 256> Colors_{};
    std::array<std::int32_t, 256> Reds_{};
};

}  // namespace tessarine
