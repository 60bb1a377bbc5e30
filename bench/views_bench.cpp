// Drawing the tile view, the tile map list and one step of the moving outline, on the main
// window of the in-memory platform. The tile view runs at several sizes up to 15 000 tiles so
// that the fitted complexity shows whether the time grows linearly with the tile count; beside
// it, std::fill of as many pixels as the view holds at 511 and 15 000 tiles: the limit that
// drawing the view can approach. On a shared machine run with --benchmark_repetitions=N and
// read the medians.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PixelFill.h"
#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/MemoryPlatform.h"
#include "tilemaps/TileMapTable.h"

namespace {

using tessarine::MainForm;
using tessarine::MemoryPlatform;
namespace VariableModule = tessarine::VariableModule;

// Tiles of 16 colours each, every tenth one with a 17th so that the red shades are drawn too.
void FillTiles(std::int64_t count) {
    auto& tiles = *VariableModule::Tiles;
    tiles.Count(static_cast<std::int16_t>(count));
    for (std::int64_t t = 1; t <= count; ++t) {
        std::string tile(256, '\0');
        for (int i = 0; i < 256; ++i) {
            tile[static_cast<std::size_t>(i)] =
                static_cast<char>((t + (i * 3 + i / 16) % 16) % 256);
        }
        if (t % 10 == 0) {
            tile[0] = static_cast<char>((t + 16) % 256);
        }
        tiles.Tile(static_cast<std::int16_t>(t), tile);
    }
}

// Every map with 14 frames, which covers every frame a preview names.
void FillMaps() {
    std::vector<int> words = {27};
    std::vector<int> body;
    for (int m = 0; m < 26; ++m) {
        words.push_back(28 + static_cast<int>(body.size()));
        const auto& row = tessarine::kTileMapTable[static_cast<std::size_t>(m)];
        for (int i = 0; i < 14 * row.Width * row.Height; ++i) {
            body.push_back((m * 37 + i) % 511);
        }
    }
    words.push_back(0);
    words.insert(words.end(), body.begin(), body.end());
    std::string bytes;
    for (int word : words) {
        bytes.push_back(static_cast<char>(word & 0xFF));
        bytes.push_back(static_cast<char>(word >> 8 & 0xFF));
    }
    VariableModule::TileMaps->Decompress(bytes);
}

void BM_RefreshTileView(benchmark::State& state) {
    MemoryPlatform platform;
    MainForm form{platform};
    form.Show();
    FillTiles(state.range(0));
    for (auto _ : state) {
        form.RefreshTileView();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefreshTileView)
    ->Arg(511)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(15000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The pixels of the tile view for that many tiles: 137 wide, 17 a row of eight and one more.
void BM_FillTileViewPixels(benchmark::State& state) {
    const std::int64_t rows = (state.range(0) + 7) / 8;
    tessarine::bench::FillPixels(state, 137 * (17 * rows + 1));
}
BENCHMARK(BM_FillTileViewPixels)->Arg(511)->Arg(15000)->Unit(benchmark::kMillisecond);

void BM_DrawTileMapList(benchmark::State& state) {
    MemoryPlatform platform;
    MainForm form{platform};
    form.Show();
    FillTiles(511);
    FillMaps();
    for (auto _ : state) {
        form.DrawTileMapList();
    }
}
BENCHMARK(BM_DrawTileMapList)->Unit(benchmark::kMicrosecond);

// One tick of the outline around the nine tiles of a 3 x 3 frame.
void BM_AnimateHighlight(benchmark::State& state) {
    MemoryPlatform platform;
    MainForm form{platform};
    form.Show();
    FillTiles(511);
    form.RefreshTileView();
    for (std::int16_t t : {1, 2, 3, 9, 10, 11, 17, 18, 19}) {
        form.AddHighlight(t);
    }
    form.StartHighlight();
    for (auto _ : state) {
        form.AnimateHighlight();
    }
}
BENCHMARK(BM_AnimateHighlight)->Unit(benchmark::kMicrosecond);

}  // namespace
