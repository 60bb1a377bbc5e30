// Reads arbitrary bytes as a tile map file and, where that works and the writer's limits allow,
// writes the maps and reads them again: titles, sizes, frames and cells must come back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tilemaps/TileMapClass.h"

namespace {

using tessarine::TileMapClass;
using tessarine::TileMapError;

// The writer always emits 26 maps. After reading back, map 27 must be the end mark.
constexpr std::int16_t kMapsWritten = 26;

std::int16_t Int16(int value) {
    return static_cast<std::int16_t>(value);
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The read count plus the end mark must reach 26 entries. The output is 26 + 2 header words plus
// frames × width × height for each map, and the total must fit in 32767 words. For example, the
// "largest" seed gives 28 + 32739 = 32767.
bool WriterCanWrite(const TileMapClass& maps) {
    if (maps.Count() + 1 < kMapsWritten) {
        return false;
    }
    std::int64_t words = kMapsWritten + 2;
    for (std::int16_t i = 1; i <= kMapsWritten; ++i) {
        // int64 keeps the product of three int16 values from overflowing.
        words += std::int64_t{maps.Frames(i)} * maps.Width(i) * maps.Height(i);
    }
    return words <= 32767;
}

void CheckSameMap(const TileMapClass& read, const TileMapClass& again, std::int16_t i) {
    Check(again.Title(i) == read.Title(i));
    Check(again.Width(i) == read.Width(i));
    Check(again.Height(i) == read.Height(i));
    Check(again.Frames(i) == read.Frames(i));
    for (int frame = 1; frame <= read.Frames(i); ++frame) {
        for (int y = 1; y <= read.Height(i); ++y) {
            for (int x = 1; x <= read.Width(i); ++x) {
                Check(again.Tile(i, Int16(frame), Int16(x), Int16(y)) ==
                      read.Tile(i, Int16(frame), Int16(x), Int16(y)));
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    TileMapClass read;
    try {
        read.Decompress(input);
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (!WriterCanWrite(read)) {
        // Past the limits, Compress must refuse with TileMapError. Any other exception escapes as
        // a crash.
        try {
            read.Compress();
        } catch (const TileMapError&) {
            return 0;
        }
        std::abort();  // the writer wrote what its limits forbid
    }
    const std::string written = read.Compress();
    TileMapClass again;
    // This is not guarded, because the writer's own output must always read back.
    again.Decompress(written);
    Check(again.Count() == kMapsWritten);
    Check(again.Title(kMapsWritten + 1) == "End of file");
    for (std::int16_t i = 1; i <= kMapsWritten; ++i) {
        CheckSameMap(read, again, i);
    }
    // Writing again must give the same bytes, so the output is stable after one round.
    Check(again.Compress() == written);
    return 0;
}
