#pragma once

#include <array>
#include <cstdint>

namespace tessarine {

// The colours a block of palette indices is drawn in: one pixel word for each of the 256
// indices, turned from its screen colour once, so that drawing a block only looks words up.
class BlockColors {
  public:
    // Every index black.
    BlockColors();
    // Index p in Colors[p] (screen colours).
    explicit BlockColors(const std::array<std::int32_t, 256>& Colors);

    std::int32_t Color(unsigned char Index) const;
    void Color(unsigned char Index, std::int32_t vData);

    const std::array<std::uint32_t, 256>& Words() const { return Words_; }

  private:
    std::array<std::uint32_t, 256> Words_;
};

}  // namespace tessarine
