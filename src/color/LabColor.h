#pragma once

#include <cstdint>

namespace tessarine {

// A colour in CIELAB (D65 white, 2 degree observer): lightness L from 0 to 100, and the
// green-red (a) and blue-yellow (b) axes. The space in which colour differences are measured.
struct LabColor {
    double L = 0;
    double A = 0;
    double B = 0;

    // The CIELAB colour of a screen colour (R + 256 x G + 65536 x B), read as sRGB.
    static LabColor FromScreenColor(std::int32_t Color);
};

}  // namespace tessarine
