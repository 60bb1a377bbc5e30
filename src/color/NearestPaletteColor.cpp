/*
 * Matches screen colours to palette entries 1 and up by CIEDE2000. The constructor converts those
 * entries to CIELAB and sorts them by lightness. Find answers from Found_ when it can; otherwise
 * it converts the colour, picks a seed entry and walks outward in lightness from the colour's own,
 * pruning with the lightness term and two cheaper bounds before working out the full difference.
 * Each answer is stored in Found_ and becomes the seed for its coarse cell, so later nearby
 * colours start with a tight bound.
 */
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
// Screen colours keep this many bits of each component in the cell that remembers a seed.
constexpr int kCellBits = 5;

}  // namespace

NearestPaletteColor::NearestPaletteColor(const PaletteClass& Palette)
    : CellSeeds_(std::size_t{1} << (3 * kCellBits), kNoSeed) {
    for (std::int16_t i = 1; i < PaletteClass::kEntryCount; ++i) {
        const LabColor lab = LabColor::FromScreenColor(Palette.GetRGB(i));
        Entries_.push_back(
            {lab, std::sqrt(lab.A * lab.A + lab.B * lab.B), static_cast<std::uint8_t>(i)});
    }
    // Stable, so entries of equal lightness stay in ascending index order.
    std::stable_sort(Entries_.begin(), Entries_.end(),
                     [](const Entry& x, const Entry& y) { return x.Lab.L < y.Lab.L; });
    for (std::size_t p = 0; p < Entries_.size(); ++p) {
        // Lets Find turn a matched index back into the sorted position that seeds its cell.
        PositionOfIndex_[Entries_[p].Index] = static_cast<std::uint8_t>(p);
    }
}

NearestPaletteColor::Match NearestPaletteColor::Find(std::int32_t Color) {
    if (const Match* known = Found_.Find(Color)) {
        return *known;
    }
    const LabColor lab = LabColor::FromScreenColor(Color);
    const Match match = Search(lab, SeedFor(Color, lab));
    Found_.Add(Color, match);
    // The latest match in a cell replaces that cell's earlier seed.
    CellSeeds_[CellOf(Color)] = PositionOfIndex_[match.Index];
    return match;
}

std::size_t NearestPaletteColor::SeedFor(std::int32_t Color, const LabColor& Lab) const {
    const std::uint8_t seed = CellSeeds_[CellOf(Color)];
    return seed != kNoSeed ? seed : NearestInLab(Lab);
}

std::size_t NearestPaletteColor::CellOf(std::int32_t Color) {
    constexpr std::int32_t kDrop = 8 - kCellBits;
    const auto component = [](std::int32_t Value) {
        return static_cast<std::size_t>((Value & 0xFF) >> kDrop);
    };
    // For R 64, G 128, B 255 the components become 8, 16 and 31, so the cell is 8 + 16 x 32 + 31 x
    // 1024 = 32264.
    return component(Color) | component(Color >> 8) << kCellBits |
           component(Color >> 16) << (2 * kCellBits);
}

// Walks outward in lightness from the colour's own, both ways, until the lightness difference
// alone rules out every entry that is left.
NearestPaletteColor::Match NearestPaletteColor::Search(const LabColor& Lab,
                                                       std::size_t Seed) const {
    const double chroma = std::sqrt(Lab.A * Lab.A + Lab.B * Lab.B);
    const Entry& seed = Entries_[Seed];
    // The seed's exact difference is the first bound, so distant entries are pruned from the
    // start.
    Match best{seed.Index, ColorDifference::Ciede2000(Lab, seed.Lab)};
    // The first position whose lightness is not below the colour's: the upward walk starts there,
    // the downward one just below it.
    const auto start = std::lower_bound(Entries_.begin(), Entries_.end(), Lab.L,
                                        [](const Entry& e, double l) { return e.Lab.L < l; }) -
                       Entries_.begin();
    auto up = static_cast<std::size_t>(start);
    auto down = static_cast<std::size_t>(start);
    bool upOpen = up < Entries_.size();
    bool downOpen = down > 0;
    while (upOpen || downOpen) {
        if (upOpen) {
            // Each direction stops on its own once Consider rules it out or it runs off its end,
            // while the other keeps going.
            upOpen = Consider(up, Lab, chroma, best) && ++up < Entries_.size();
        }
        if (downOpen) {
            downOpen = Consider(down - 1, Lab, chroma, best) && --down > 0;
        }
    }
    return best;
}

std::size_t NearestPaletteColor::NearestInLab(const LabColor& Lab) const {
    std::size_t nearest = 0;
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < Entries_.size(); ++i) {
        // Squared plain CIELAB distance. The strict comparison keeps the earliest position on
        // ties, and the position is returned, not the index.
        const double dl = Entries_[i].Lab.L - Lab.L;
        const double da = Entries_[i].Lab.A - Lab.A;
        const double db = Entries_[i].Lab.B - Lab.B;
        const double distance = dl * dl + da * da + db * db;
        if (distance < least) {
            least = distance;
            nearest = i;
        }
    }
    return nearest;
}

bool NearestPaletteColor::Consider(std::size_t Position, const LabColor& Lab, double Chroma,
                                   Match& Best) const {
    const Entry& entry = Entries_[Position];
    // The reach is Best's difference at the moment this entry is reached, so it shrinks as nearer
    // entries turn up.
    const double reach = Best.Difference + kSlack;
    const double lightness = ColorDifference::LightnessTerm(Lab.L, entry.Lab.L);
    if (lightness > reach) {
        return false;
    }
    // The cheaper bound first: it rules out most entries, the dearer one most of the rest.
    const double reachSquared = reach * reach + kSlack;
    if (ColorDifference::LowerBoundSquared(Lab, Chroma, entry.Lab, entry.Chroma, lightness) >
            reachSquared ||
        ColorDifference::AngleFreeLowerBoundSquared(Lab, Chroma, entry.Lab, entry.Chroma,
                                                    lightness) > reachSquared) {
        // Ruled out by a bound, but entries further out in lightness may still be nearer, so the
        // walk goes on.
        return true;
    }
    const double difference = ColorDifference::Ciede2000(Lab, entry.Lab);
    // Equal differences go to the lower index, so the answer does not depend on the seed or the
    // walk order.
    if (difference < Best.Difference ||
        (difference == Best.Difference && entry.Index < Best.Index)) {
        Best = {entry.Index, difference};
    }
    return true;
}

}  // namespace tessarine
