// Reads arbitrary bytes as an ICN tile file into a set that already holds tiles: a refused file
// must leave those tiles as they were, and a read one must give tiles the file format can hold.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "TileFuzzChecks.h"
#include "tiles/TilesClass.h"

using tessarine::Check;
using tessarine::TilesClass;
using tessarine::TilesOf;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    TilesClass tiles;
    tiles.Count(2);
    tiles.SetPixel(2, 16, 16, 77);
    const std::vector<std::string> before = TilesOf(tiles);
    try {
        tiles.Decompress(input);
    } catch (const std::runtime_error&) {
        Check(TilesOf(tiles) == before);
        return 0;
    }
    for (std::int16_t i = 1; i <= tiles.Count(); ++i) {
        Check(tiles.Tile(i).size() == 256);
        Check(tiles.ColorCount(i) <= 16);
    }
    return 0;
}
