#pragma once

#include <cstddef>
#include <cstdint>

namespace tessarine {

// What a sheet import does with the pixels that are not plainly one of the palette's colours:
// a colour the palette does not hold, and a see-through pixel.
class OffPaletteColors {
  public:
    virtual ~OffPaletteColors() = default;

    // True when sheet pixel Pixel (counted row by row from the top left) becomes colour 0, the
    // background, whatever its colour.
    virtual bool Background(std::size_t Pixel) const = 0;
    // The palette index for sheet pixel (X, Y), whose colour Color the palette does not hold;
    // throws TileSheetError to refuse the sheet.
    virtual std::uint8_t IndexFor(std::int32_t Color, std::int32_t X, std::int32_t Y) = 0;
};

}  // namespace tessarine
