#pragma once

#include <cstdint>
#include <string>

#include "platform/PixelImage.h"

namespace tessarine {

// The program's icon, drawn on a grid of 16 x 16 squares: four tiles in a dark frame (sand,
// concrete, rock, and sand outlined as the tile view outlines the selected tile). One design
// gives the scalable picture and the pixel pictures, so they always agree.
class AppIcon {
  public:
    static constexpr int kGrid = 16;

    // The picture as an indexed image of Size x Size pixels (Size a multiple of 16).
    static PixelImage Pixels(int Size);
    // The picture as SVG text, one rectangle per run of equal squares in a row.
    static std::string Svg();

  private:
    // The colour-table position of square (X, Y).
    static std::uint8_t Square(int X, int Y);
};

}  // namespace tessarine
