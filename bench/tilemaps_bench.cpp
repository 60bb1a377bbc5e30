// Reading and writing the largest tile map file the writer allows: 32767 words.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tilemaps/TileMapClass.h"
#include "tilemaps/TileMapTable.h"

namespace {

using tessarine::kTileMapTable;
using tessarine::TileMapClass;

// Size of the file in 16-bit words; the byte string built from it is twice as long.
constexpr int kLargestFileWords = 32767;
// Words before the first cell: the leading 27, the 26 map offsets and the closing 0.
constexpr int kIndexWords = 28;

// Every map gets an equal share of whole frames; map 1 (one tile per frame) takes the rest.
std::string LargestTileMapFile() {
    // 32767 - 28 = 32739 words are left for tile numbers.
    const int cellWords = kLargestFileWords - kIndexWords;
    std::vector<int> counts(26);
    int used = 0;
    for (int i = 0; i < 26; ++i) {
        const int cellsPerFrame = kTileMapTable[i].Width * kTileMapTable[i].Height;
        // Rounds each map's share down to whole frames: 32739 / 26 = 1259, so a map with 4 cells
        // per frame gets 1259 / 4 * 4 = 1256 words.
        counts[i] = cellWords / 26 / cellsPerFrame * cellsPerFrame;
        used += counts[i];
    }
    // Giving the rounding remainder to the first map makes the counts sum to cellWords, so the
    // file is exactly kLargestFileWords words long.
    counts[0] += cellWords - used;

    std::string file;
    file.reserve(2 * kLargestFileWords);
    // Writes low byte first. Every value written here is at most 32767, so the high byte never
    // needs masking.
    const auto word = [&](int value) {
        file.push_back(static_cast<char>(value & 0xFF));
        file.push_back(static_cast<char>(value >> 8));
    };
    word(27);
    // Offsets are word positions: the first map starts at 28 and each later one starts where the
    // previous map's counts[i] words end.
    for (int i = 0, offset = kIndexWords; i < 26; offset += counts[i], ++i) {
        word(offset);
    }
    word(0);
    for (int k = 0; k < cellWords; ++k) {
        // Tile numbers cycle through 0 to 999, so the cells are not all alike.
        word(k % 1000);
    }
    return file;
}

// Words are bytes / 2. Items processed count the words read or written over all iterations.
void CountWords(benchmark::State& state, std::size_t bytes) {
    const auto words = static_cast<double>(bytes / 2);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words));
    // Seconds per word, shown with an SI prefix: "2.5n" is 2.5 ns per word.
    state.counters["per_word"] = benchmark::Counter(
        words, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TileMapDecompressLargest(benchmark::State& state) {
    const std::string file = LargestTileMapFile();
    TileMapClass maps;
    for (auto _ : state) {
        // The same object is reused, so each iteration includes whatever Decompress does to
        // replace the previous contents.
        maps.Decompress(file);
        benchmark::DoNotOptimize(maps);
    }
    CountWords(state, file.size());
}
BENCHMARK(BM_TileMapDecompressLargest);

void BM_TileMapCompressLargest(benchmark::State& state) {
    const std::string file = LargestTileMapFile();
    TileMapClass maps;
    maps.Decompress(file);
    // The loop only runs if the writer reproduces the input byte for byte. Otherwise it would time
    // output that differs from the file being read.
    if (maps.Compress() != file) {
        state.SkipWithError("the largest file does not come back as written");
        return;
    }
    for (auto _ : state) {
        // Each iteration builds a fresh string, so the allocation is part of the measured time.
        std::string written = maps.Compress();
        benchmark::DoNotOptimize(written);
    }
    CountWords(state, file.size());
}
BENCHMARK(BM_TileMapCompressLargest);

}  // namespace
