#include "color/NearestPaletteColor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "color/ColorDifference.h"
#include "palette/PaletteClass.h"

namespace tessarine {
namespace {

// Rounding in the bounds must never drop a candidate that is in truth as near as the best.
constexpr double kSlack = 1e-9;

}  // namespace

NearestPaletteColor::NearestPaletteColor(const PaletteClass& Palette) {
    for (std::int16_t i = 1; i < PaletteClass::kEntryCount; ++i) {
        Entries_.push_back(
            {LabColor::FromScreenColor(Palette.GetRGB(i)), static_cast<std::uint8_t>(i)});
    }
    std::stable_sort(Entries_.begin(), Entries_.end(),
                     [](const Entry& x, const Entry& y) { return x.Lab.L < y.Lab.L; });
}

NearestPaletteColor::Match NearestPaletteColor::Find(std::int32_t Color) {
    const auto known = Found_.find(Color);
    if (known != Found_.end()) {
        return known->second;
    }
    const Match match = Search(LabColor::FromScreenColor(Color));
    Found_.emplace(Color, match);
    return match;
}

// Walks outward in lightness from the colour's own, both ways, until the lightness difference
// alone rules out every entry that is left.
NearestPaletteColor::Match NearestPaletteColor::Search(const LabColor& Lab) const {
    Match best{0, std::numeric_limits<double>::infinity()};
    const auto start = std::lower_bound(Entries_.begin(), Entries_.end(), Lab.L,
                                        [](const Entry& e, double l) { return e.Lab.L < l; }) -
                       Entries_.begin();
    auto up = static_cast<std::size_t>(start);
    auto down = static_cast<std::size_t>(start);
    bool upOpen = up < Entries_.size();
    bool downOpen = down > 0;
    while (upOpen || downOpen) {
        if (upOpen) {
            upOpen = Consider(up, Lab, best) && ++up < Entries_.size();
        }
        if (downOpen) {
            downOpen = Consider(down - 1, Lab, best) && --down > 0;
        }
    }
    return best;
}

bool NearestPaletteColor::Consider(std::size_t Position, const LabColor& Lab, Match& Best) const {
    const Entry& entry = Entries_[Position];
    const double lightness = std::abs(entry.Lab.L - Lab.L);
    if (lightness > (Best.Difference + kSlack) * ColorDifference::kMaxLightnessWeight) {
        return false;
    }
    if (ColorDifference::LightnessTerm(Lab.L, entry.Lab.L) > Best.Difference + kSlack) {
        return true;
    }
    const double difference = ColorDifference::Ciede2000(Lab, entry.Lab);
    if (difference < Best.Difference ||
        (difference == Best.Difference && entry.Index < Best.Index)) {
        Best = {entry.Index, difference};
    }
    return true;
}

}  // namespace tessarine
