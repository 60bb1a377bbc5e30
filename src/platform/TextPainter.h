#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class Raster;

// Measures and draws text in the font of the drawing surfaces.
class TextPainter {
  public:
    virtual ~TextPainter() = default;

    virtual std::int16_t TextWidth(const std::string& Text) const = 0;
    virtual std::int16_t TextHeight(const std::string& Text) const = 0;
    // Draws Text with its top-left corner at (X, Y) in Color on a transparent background and
    // adds what it covered to the image's drawn region.
    virtual void Print(Raster& Image, int X, int Y, const std::string& Text,
                       std::int32_t Color) const = 0;
};

}  // namespace tessarine
