// Feeds arbitrary bytes to TileMapClass::Decompress. A refused file must leave the maps held
// before; a read file must answer every getter within its cells and neutrally outside them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "TileMapSeedFiles.h"
#include "tilemaps/TileMapClass.h"

namespace {

using tessarine::TileMapClass;

// The getters take int16, while the loops count in int so they cannot overflow at 32767.
std::int16_t Int16(int value) {
    return static_cast<std::int16_t>(value);
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Indices run from 0 to Count() + 2, covering one below the first map and two beyond the last.
// Every index, inside or outside, must give a title, a non-negative frame count and non-negative
// cells.
void CheckEveryCell(const TileMapClass& maps) {
    const std::int16_t entries = static_cast<std::int16_t>(maps.Count() + 1);
    for (std::int16_t i = 0; i <= entries + 1; ++i) {
        const std::int16_t width = maps.Width(i);
        const std::int16_t height = maps.Height(i);
        const std::int16_t frames = maps.Frames(i);
        Check(!maps.Title(i).empty());
        Check(frames >= 0);
        for (int frame = 1; frame <= frames; ++frame) {
            for (int y = 1; y <= height; ++y) {
                for (int x = 1; x <= width; ++x) {
                    Check(maps.Tile(i, Int16(frame), Int16(x), Int16(y)) >= 0);
                }
            }
        }
        // The guard keeps frames + 1 within int16. The first frame past the last must read as tile
        // 0.
        if (frames < 32767) {
            Check(maps.Tile(i, Int16(frames + 1), 1, 1) == 0);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    TileMapClass maps;
    // A well-formed file of one frame per map gives a non-empty state that a refused input must
    // leave intact.
    maps.Decompress(tessarine::TileMapFileWithCounts(tessarine::WholeFrames(1)));
    const std::string held = maps.Compress();
    try {
        maps.Decompress(input);
    } catch (const std::runtime_error&) {
        // Comparing the compressed bytes checks titles, sizes, frames and cells at once.
        Check(maps.Compress() == held);
        return 0;
    }
    CheckEveryCell(maps);
    return 0;
}
