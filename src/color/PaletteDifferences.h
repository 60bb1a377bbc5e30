#pragma once

#include <cstdint>
#include <vector>

namespace tessarine {

class PaletteClass;

// The CIEDE2000 difference between every two palette colours, worked out once, so that the
// choices among a tile's colours look up differences instead of computing them.
class PaletteDifferences {
  public:
    explicit PaletteDifferences(const PaletteClass& Palette);

    double Between(std::uint8_t First, std::uint8_t Second) const {
        return Table_[static_cast<std::size_t>(First) * 256 + Second];
    }

  private:
    std::vector<double> Table_;  // 256 x 256, the same both ways round
};

}  // namespace tessarine
