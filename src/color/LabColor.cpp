#include "color/LabColor.h"

#include <array>
#include <cmath>

namespace tessarine {
namespace {

// The sRGB transfer curve undone: linear light of one 8-bit component, as a table because each
// screen colour has only 256 values per component.
const std::array<double, 256>& LinearLight() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double c = static_cast<double>(i) / 255.0;
            values[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

// The CIELAB companding of a tristimulus ratio.
double Compand(double Ratio) {
    constexpr double kEpsilon = 216.0 / 24389.0;
    constexpr double kKappa = 24389.0 / 27.0;
    return Ratio > kEpsilon ? std::cbrt(Ratio) : (kKappa * Ratio + 16.0) / 116.0;
}

}  // namespace

LabColor LabColor::FromScreenColor(std::int32_t Color) {
    const auto& linear = LinearLight();
    const double r = linear[static_cast<std::size_t>(Color & 0xFF)];
    const double g = linear[static_cast<std::size_t>(Color >> 8 & 0xFF)];
    const double b = linear[static_cast<std::size_t>(Color >> 16 & 0xFF)];
    // sRGB primaries to XYZ, and the D65 white point (IEC 61966-2-1).
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = Compand(x / 0.95047);
    const double fy = Compand(y / 1.0);
    const double fz = Compand(z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

}  // namespace tessarine
