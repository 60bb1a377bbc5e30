#pragma once

#include <cstdint>

namespace tessarine {

// The 26 tile maps of the tile map file: titled groups of frames of tile cells.
class TileMapClass {
  public:
    TileMapClass();
};

}  // namespace tessarine
