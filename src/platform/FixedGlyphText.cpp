/*
 * Measures and draws text as fixed cells, one per byte of the string: width is the count times
 * GlyphWidth, height is always one cell, and Print fills one box per non-space byte.
 */
#include "platform/FixedGlyphText.h"

#include "platform/CheckedInt.h"
#include "platform/Raster.h"

namespace tessarine {

std::int16_t FixedGlyphText::TextWidth(const std::string& Text) const {
    // The product is formed in 64 bits before ToInt16 narrows it, so an overlong text cannot wrap;
    // "abc" gives 3 × 6 = 18.
    return ToInt16(static_cast<std::int64_t>(Text.size()) * GlyphWidth, "text width");
}

std::int16_t FixedGlyphText::TextHeight(const std::string&) const {
    return GlyphHeight;
}

void FixedGlyphText::Print(Raster& Image, int X, int Y, const std::string& Text,
                           std::int32_t Color) const {
    int left = X;
    for (char c : Text) {
        if (c != ' ') {
            // Corners are inclusive: columns left to left+4 fill five of the six, leaving one
            // blank column before the next glyph, and rows Y to Y+12 fill all thirteen.
            Image.FilledRectangle(left, Y, left + GlyphWidth - 2, Y + GlyphHeight - 1, Color);
        }
        left += GlyphWidth;
    }
}

}  // namespace tessarine
