#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

// What an artwork import did to the picture's colours, told to the user afterwards.
struct ArtworkSummary {
    std::int32_t Tiles = 0;
    std::int32_t SeeThroughPixels = 0;  // became colour 0
    std::int32_t NearestPixels = 0;     // took the nearest palette colour
    double MeanDifference = 0;          // CIEDE2000, over the nearest pixels
    double LargestDifference = 0;
    std::int32_t LargestX = 0;  // the sheet pixel of the largest difference
    std::int32_t LargestY = 0;
    std::int32_t TilesReduced = 0;  // had more than 16 colours
    std::int32_t ColorSets = 0;     // different sets of colours among the tiles made

    // The summary in words, one fact to a line.
    std::string Text() const;
};

}  // namespace tessarine
