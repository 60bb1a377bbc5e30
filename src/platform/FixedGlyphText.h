#pragma once

#include "platform/TextPainter.h"

namespace tessarine {

// The text painter of the in-memory surfaces: every character is a box of a fixed size, and
// every character but the space is drawn as a filled box one column narrower than its cell.
// Texts measure the same on every machine, so tests can give exact positions.
class FixedGlyphText : public TextPainter {
  public:
    static constexpr std::int16_t GlyphWidth = 6;
    static constexpr std::int16_t GlyphHeight = 13;

    std::int16_t TextWidth(const std::string& Text) const override;
    std::int16_t TextHeight(const std::string& Text) const override;
    void Print(Raster& Image, int X, int Y, const std::string& Text,
               std::int32_t Color) const override;
};

}  // namespace tessarine
