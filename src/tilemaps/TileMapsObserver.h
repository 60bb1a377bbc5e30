#pragma once

#include <cstdint>

namespace tessarine {

// Hears of every change to the tile maps right after it is made, with the value it replaced.
// Stores that change nothing are not reported.
class TileMapsObserver {
  public:
    virtual ~TileMapsObserver() = default;

    virtual void CellChanged(std::int16_t Index, std::int16_t Frame, std::int16_t TileX,
                             std::int16_t TileY, std::int16_t Old, std::int16_t New) = 0;
    // All maps were replaced (decoded or assigned): no earlier change applies.
    virtual void MapsReset() = 0;
};

}  // namespace tessarine
