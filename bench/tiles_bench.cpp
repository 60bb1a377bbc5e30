// Reading and writing tile files: the largest set the writer holds (511 tiles over 256 remap
// palettes), a read-only file of 15 000 tiles, and the colour count of every tile. Each runs at
// several sizes so that the fitted complexity shows whether the time grows linearly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "tiles/TilesClass.h"

namespace {

using tessarine::TilesClass;

// Tile t uses the 16 colours t, t + 1, ..., t + 15 (mod 256): at most 256 colour sets.
TilesClass SetOfSixteenColourTiles(std::int64_t count) {
    TilesClass tiles;
    tiles.Count(static_cast<std::int16_t>(count));
    for (std::int16_t t = 1; t <= count; ++t) {
        for (std::int16_t i = 0; i < 256; ++i) {
            const int colour = (t + (i * 3 + i / 16) % 16) % 256;
            tiles.SetPixel(t, static_cast<std::int16_t>(i % 16 + 1),
                           static_cast<std::int16_t>(i / 16 + 1),
                           static_cast<std::int16_t>(colour));
        }
    }
    return tiles;
}

std::string BigEndian32(std::size_t n) {
    return {static_cast<char>(n >> 24 & 0xFF), static_cast<char>(n >> 16 & 0xFF),
            static_cast<char>(n >> 8 & 0xFF), static_cast<char>(n & 0xFF)};
}

// A file of more tiles than the writer allows, built directly: 256 remap palettes, tile t using
// palette t mod 256 and packed bytes that vary from tile to tile.
std::string LargeTileFile(std::int64_t count) {
    const auto tiles = static_cast<std::size_t>(count);
    std::string sset(8, '\0');
    sset.reserve(8 + 128 * tiles);
    for (std::size_t t = 0; t < tiles; ++t) {
        for (std::size_t j = 0; j < 128; ++j) {
            sset.push_back(static_cast<char>((t + 37 * j) & 0xFF));
        }
    }
    std::string rpal;
    for (std::size_t k = 0; k < 256 * 16; ++k) {
        rpal.push_back(static_cast<char>((k * 7) & 0xFF));
    }
    std::string rtbl;
    for (std::size_t t = 0; t < tiles; ++t) {
        rtbl.push_back(static_cast<char>(t & 0xFF));
    }
    std::string chunks = "SINF" + BigEndian32(4) + std::string("\x02\x02\x03\x04", 4);
    chunks += "SSET" + BigEndian32(sset.size()) + sset;
    chunks += "RPAL" + BigEndian32(rpal.size()) + rpal;
    chunks += "RTBL" + BigEndian32(rtbl.size()) + rtbl;
    return "FORM" + BigEndian32(4 + chunks.size()) + "ICON" + chunks;
}

void CountTiles(benchmark::State& state, std::int64_t tiles) {
    state.SetItemsProcessed(state.iterations() * tiles);
    state.SetComplexityN(tiles);
    // Seconds per tile, shown with an SI prefix: "60n" is 60 ns per tile.
    state.counters["per_tile"] = benchmark::Counter(
        static_cast<double>(tiles),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TilesDecompressWritable(benchmark::State& state) {
    const std::string file = SetOfSixteenColourTiles(state.range(0)).Compress();
    TilesClass tiles;
    for (auto _ : state) {
        tiles.Decompress(file);
        benchmark::DoNotOptimize(tiles);
    }
    CountTiles(state, state.range(0));
}
BENCHMARK(BM_TilesDecompressWritable)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Arg(511)
    ->Complexity(benchmark::oN);

void BM_TilesCompressWritable(benchmark::State& state) {
    const TilesClass tiles = SetOfSixteenColourTiles(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tiles.Compress());
    }
    CountTiles(state, state.range(0));
}
BENCHMARK(BM_TilesCompressWritable)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Arg(511)
    ->Complexity(benchmark::oN);

void BM_TilesDecompressLarge(benchmark::State& state) {
    const std::string file = LargeTileFile(state.range(0));
    TilesClass tiles;
    for (auto _ : state) {
        tiles.Decompress(file);
        benchmark::DoNotOptimize(tiles);
    }
    CountTiles(state, state.range(0));
}
BENCHMARK(BM_TilesDecompressLarge)->Arg(1000)->Arg(4000)->Arg(15000)->Complexity(benchmark::oN);

void BM_TilesColorCountEveryTile(benchmark::State& state) {
    TilesClass tiles;
    tiles.Decompress(LargeTileFile(state.range(0)));
    for (auto _ : state) {
        std::int64_t total = 0;
        for (std::int16_t t = 1; t <= tiles.Count(); ++t) {
            total += tiles.ColorCount(t);
        }
        benchmark::DoNotOptimize(total);
    }
    CountTiles(state, state.range(0));
}
BENCHMARK(BM_TilesColorCountEveryTile)->Arg(1000)->Arg(4000)->Arg(15000)->Complexity(benchmark::oN);

}  // namespace
