/*
 * Converts every palette entry to CIELAB once, then computes CIEDE2000 for each unordered pair and
 * writes it both ways round in the flat 256 x 256 table; the diagonal keeps its zero.
 */
#include "color/PaletteDifferences.h"

#include <array>

#include "color/ColorDifference.h"
#include "color/LabColor.h"
#include "palette/PaletteClass.h"

namespace tessarine {

PaletteDifferences::PaletteDifferences(const PaletteClass& Palette) : Table_(256 * 256, 0.0) {
    std::array<LabColor, 256> lab{};
    for (std::int16_t i = 0; i < PaletteClass::kEntryCount; ++i) {
        lab[static_cast<std::size_t>(i)] = LabColor::FromScreenColor(Palette.GetRGB(i));
    }
    for (std::size_t i = 0; i < lab.size(); ++i) {
        for (std::size_t j = i + 1; j < lab.size(); ++j) {
            const double difference = ColorDifference::Ciede2000(lab[i], lab[j]);
            Table_[i * 256 + j] = difference;
            Table_[j * 256 + i] = difference;
        }
    }
}

}  // namespace tessarine
