#pragma once

#include <cstdint>
#include <vector>

namespace tessarine {

// Hears of every change to the tile maps right after it is made, with the value it replaced.
// Stores that change nothing are not reported.
class TileMapsObserver {
  public:
    virtual ~TileMapsObserver() = default;

    virtual void CellChanged(std::int16_t Index, std::int16_t Frame, std::int16_t TileX,
                             std::int16_t TileY, std::int16_t Old, std::int16_t New) = 0;
    // Frame Frame of map Index came with these cells, or went with them; the frames after it
    // moved one on or one back.
    virtual void FrameInserted(std::int16_t Index, std::int16_t Frame,
                               const std::vector<std::int16_t>& Cells) = 0;
    virtual void FrameRemoved(std::int16_t Index, std::int16_t Frame,
                              const std::vector<std::int16_t>& Cells) = 0;
    // Frames First and Second of map Index exchanged their cells.
    virtual void FramesSwapped(std::int16_t Index, std::int16_t First, std::int16_t Second) = 0;
    // All maps were replaced (decoded or assigned): no earlier change applies.
    virtual void MapsReset() = 0;
};

}  // namespace tessarine
