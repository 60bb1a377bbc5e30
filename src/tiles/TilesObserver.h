#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

// Hears of every change to a tile set right after it is made, with what was there before, so
// that the change can be taken back. Calls that change nothing are not reported.
class TilesObserver {
  public:
    virtual ~TilesObserver() = default;

    virtual void PixelChanged(std::int16_t Index, std::int16_t X, std::int16_t Y, std::int16_t Old,
                              std::int16_t New) = 0;
    virtual void TileReplaced(std::int16_t Index, const std::string& Old,
                              const std::string& New) = 0;
    // Pixels now stand at Index; the tiles from Index on moved up by one number.
    virtual void TileInserted(std::int16_t Index, const std::string& Pixels) = 0;
    // Pixels stood at Index; the tiles after it moved down by one number.
    virtual void TileRemoved(std::int16_t Index, const std::string& Pixels) = 0;
    // The whole set was replaced (decoded, cleared or assigned): no earlier change applies.
    virtual void TilesReset() = 0;
};

}  // namespace tessarine
