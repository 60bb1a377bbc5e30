#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tessarine::bench {

// std::fill of Pixels 32-bit pixels on every iteration: the limit that drawing as many pixels
// can approach.
inline void FillPixels(benchmark::State& state, std::int64_t Pixels) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Pixels));
    std::uint32_t word = 0xFF000000u;
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), ++word);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Pixels);
}

}  // namespace tessarine::bench
