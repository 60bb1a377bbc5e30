#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "color/LabColor.h"

namespace tessarine {

class PaletteClass;

// Finds, for any colour, the palette colour that looks nearest to it by CIEDE2000 among the
// palette indices 1 to 255 (index 0 is the background, which no colour is matched to); of
// equally near ones, the lowest index. Colours once matched are remembered.
class NearestPaletteColor {
  public:
    struct Match {
        std::uint8_t Index = 0;
        double Difference = 0;
    };

    explicit NearestPaletteColor(const PaletteClass& Palette);

    // The nearest palette colour to a screen colour (R + 256 x G + 65536 x B).
    Match Find(std::int32_t Color);

  private:
    struct Entry {
        LabColor Lab;
        double Chroma;
        std::uint8_t Index;
    };

    Match Search(const LabColor& Lab) const;
    // The entry nearest in plain CIELAB distance: quick to find, and seldom far from the
    // nearest by CIEDE2000, so the search starts with a tight bound.
    std::size_t NearestInLab(const LabColor& Lab) const;
    // Looks at Entries_[Position] and keeps it in Best when it is nearer, or as near with a
    // lower index. False when its lightness term alone puts it, and so every entry further out
    // in lightness, beyond Best.
    bool Consider(std::size_t Position, const LabColor& Lab, double Chroma, Match& Best) const;

    std::vector<Entry> Entries_;  // by lightness, so a search can stop where lightness differs
    std::unordered_map<std::int32_t, Match> Found_;
};

}  // namespace tessarine
