#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "color/LabColor.h"
#include "color/ScreenColorTable.h"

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

    // Where a search for Color starts: the entry found nearest to an earlier colour of the same
    // coarse cell of screen colours, else the one nearest in plain CIELAB distance. Either is
    // seldom far from the nearest by CIEDE2000, so the search starts with a tight bound; the
    // answer never depends on it.
    std::size_t SeedFor(std::int32_t Color, const LabColor& Lab) const;
    Match Search(const LabColor& Lab, std::size_t Seed) const;
    std::size_t NearestInLab(const LabColor& Lab) const;
    static std::size_t CellOf(std::int32_t Color);
    // Looks at Entries_[Position] and keeps it in Best when it is nearer, or as near with a
    // lower index. False when its lightness term alone puts it, and so every entry further out
    // in lightness, beyond Best.
    bool Consider(std::size_t Position, const LabColor& Lab, double Chroma, Match& Best) const;

    static constexpr std::uint8_t kNoSeed = 0xFF;  // no entry sits at this position

    std::vector<Entry> Entries_;  // by lightness, so a search can stop where lightness differs
    std::array<std::uint8_t, 256> PositionOfIndex_{};
    std::vector<std::uint8_t> CellSeeds_;  // the entry position per cell, or kNoSeed
    ScreenColorTable<Match> Found_;
};

}  // namespace tessarine
