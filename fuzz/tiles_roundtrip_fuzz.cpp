// Reads arbitrary bytes as an ICN tile file and, where that works and the file format can hold
// the tiles, writes them and reads them again: the tiles must come back equal.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TileFuzzChecks.h"
#include "tiles/TilesClass.h"

namespace {

using tessarine::Check;
using tessarine::TilesClass;
using tessarine::TilesOf;

// Decoded tiles have at most 16 colours each; the writer holds 511 tiles over 256 colour sets.
bool WriterCanWrite(const std::vector<std::string>& tiles) {
    std::set<std::array<bool, 256>> colourSets;
    for (const std::string& tile : tiles) {
        std::array<bool, 256> used{};
        for (const char pixel : tile) {
            used[static_cast<unsigned char>(pixel)] = true;
        }
        colourSets.insert(used);
    }
    return tiles.size() <= 511 && colourSets.size() <= 256;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    TilesClass read;
    try {
        read.Decompress(input);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::vector<std::string> tiles = TilesOf(read);
    if (!WriterCanWrite(tiles)) {
        try {
            read.Compress();
        } catch (const std::runtime_error&) {
            return 0;
        }
        std::abort();  // the writer wrote what the file format cannot hold
    }
    const std::string written = read.Compress();
    Check(written.empty() == tiles.empty());
    TilesClass again;
    again.Decompress(written);
    Check(TilesOf(again) == tiles);
    Check(again.Compress() == written);
    return 0;
}
