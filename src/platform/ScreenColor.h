#pragma once

#include <cstdint>

namespace tessarine {

// A screen colour as the program stores it: R + 256 x G + 65536 x B, each component 0 to 255.
constexpr std::int32_t ScreenColor(std::int32_t R, std::int32_t G, std::int32_t B) {
    return R + 256 * G + 65536 * B;
}

// The 32-bit pixel word of the drawing surfaces (0xFFRRGGBB, what QImage::Format_RGB32 reads)
// for a screen colour. Bits above the blue component are ignored.
constexpr std::uint32_t PixelWord(std::int32_t Color) {
    const auto c = static_cast<std::uint32_t>(Color);
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// The screen colour of a pixel word.
constexpr std::int32_t ColorOfPixelWord(std::uint32_t Word) {
    return static_cast<std::int32_t>(((Word >> 16) & 0xFFu) | (Word & 0xFF00u) |
                                     ((Word & 0xFFu) << 16));
}

}  // namespace tessarine
