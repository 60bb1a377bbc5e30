#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tessarine {

// A mouse-cursor picture: pixels 0xAARRGGBB row by row (alpha 0 is transparent) and the hot
// spot, the pixel that points.
struct CursorImage {
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::int16_t HotX = 0;
    std::int16_t HotY = 0;
    std::vector<std::uint32_t> Pixels;

    // A picture from rows of equal length: '#' is black, '.' white, any other character
    // transparent.
    static CursorImage FromRows(const std::vector<std::string_view>& Rows, std::int16_t HotX,
                                std::int16_t HotY);

    friend bool operator==(const CursorImage&, const CursorImage&) = default;
};

// Cursor pictures are shared, never copied pixel by pixel: a surface that takes a label's
// mouse icon refers to the same picture.
using CursorPicture = std::shared_ptr<const CursorImage>;

}  // namespace tessarine
