#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tiles/TilesClass.h"

namespace tessarine {

// What the two tile fuzzers check with: a failed check aborts, which libFuzzer reports.

inline void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

inline std::vector<std::string> TilesOf(const TilesClass& tiles) {
    std::vector<std::string> all;
    for (std::int16_t i = 1; i <= tiles.Count(); ++i) {
        all.push_back(tiles.Tile(i));
    }
    return all;
}

}  // namespace tessarine
