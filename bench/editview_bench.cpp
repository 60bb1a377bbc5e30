// A full redraw of the edit view on a 3840 x 2160 window surface: one tile and a 3 x 3 frame,
// each with plain tiles and with tiles of more than 16 colours (every square then carries its
// frame and cross). Beside them, std::fill of as many 32-bit pixels as each picture covers: the
// limit that drawing the picture can approach.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "PixelFill.h"
#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/MemoryPlatform.h"
#include "views/EditView.h"

namespace {

using namespace tessarine;

constexpr int kSurfaceWidth = 3840;
constexpr int kSurfaceHeight = 2160;
// The pictures on that surface: the free area is 3576 x 2160 beside the view column and the
// palette panel; one tile at zoom 135 is 2160 pixels square, a 3 x 3 frame at zoom 44 is 2114.
constexpr std::int64_t kTilePixels = 2160LL * 2160;
constexpr std::int64_t kFramePixels = 2114LL * 2114;

// A tile map file whose map 11 (3 x 3 cells) shows tiles 1 to 9; every other map is empty.
std::string MapFileWithOneFrame() {
    constexpr int kIndexWords = 28;
    std::vector<int> words(kIndexWords, kIndexWords + 9);
    words[0] = 27;
    for (int map = 1; map <= 11; ++map) {
        words[static_cast<std::size_t>(map)] = kIndexWords;
    }
    words[27] = 0;
    for (int cell = 0; cell < 9; ++cell) {
        words.push_back(cell);
    }
    std::string bytes;
    for (int word : words) {
        bytes += static_cast<char>(word & 0xFF);
        bytes += static_cast<char>(word >> 8);
    }
    return bytes;
}

// The main window maximized on a screen whose window surface is 3840 x 2160, with nine tiles:
// of 16 colours each, or of 17 when TooMany.
class EditViewBench {
  public:
    explicit EditViewBench(bool TooMany)
        : platform(kSurfaceWidth + 2 * MemoryWindow::FrameSide,
                   kSurfaceHeight + MemoryWindow::FrameTop + MemoryWindow::FrameSide) {
        form.Show();
        const int colours = TooMany ? 17 : 16;
        VariableModule::Tiles->Count(9);
        for (std::int16_t t = 1; t <= 9; ++t) {
            std::string tile;
            for (int i = 0; i < 256; ++i) {
                tile += static_cast<char>((t * 20 + i % colours) % 256);
            }
            VariableModule::Tiles->Tile(t, tile);
        }
        VariableModule::TileMaps->Decompress(MapFileWithOneFrame());
    }

    MemoryPlatform platform;
    MainForm form{platform};
};

// On a machine shared with other work the least time of several repetitions is the steadiest
// figure; run with --benchmark_repetitions=N.
double Least(const std::vector<double>& Times) {
    return *std::min_element(Times.begin(), Times.end());
}

void Draw(benchmark::State& state, bool Frame, std::int64_t Pixels) {
    EditViewBench bench(state.range(0) != 0);
    MainForm& form = bench.form;
    if (Frame) {
        form.SelectedTile = 0;
        form.SelectedTileMap = 11;
        form.FrameViewScroll().Tag("!");
        form.FrameViewScroll().Value(1);
        form.FrameViewScroll().Tag("");
    } else {
        form.SelectedTile = 1;
    }
    form.TheEditView().DrawEditView(false);
    const std::int64_t area =
        std::int64_t{form.EditRight - form.EditLeft} * (form.EditBottom - form.EditTop);
    if (area != Pixels) {
        state.SkipWithError("the picture does not have the expected size");
        return;
    }
    for (auto _ : state) {
        form.TheEditView().DrawEditView(false);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Pixels);
}

void BM_DrawEditView_OneTile(benchmark::State& state) {
    Draw(state, false, kTilePixels);
}
BENCHMARK(BM_DrawEditView_OneTile)
    ->ArgName("too_many")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", Least)
    ->Unit(benchmark::kMillisecond);

void BM_DrawEditView_Frame3x3(benchmark::State& state) {
    Draw(state, true, kFramePixels);
}
BENCHMARK(BM_DrawEditView_Frame3x3)
    ->ArgName("too_many")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", Least)
    ->Unit(benchmark::kMillisecond);

void BM_FillPixels(benchmark::State& state) {
    bench::FillPixels(state, state.range(0));
}
BENCHMARK(BM_FillPixels)
    ->Arg(kTilePixels)
    ->Arg(kFramePixels)
    ->ComputeStatistics("min", Least)
    ->Unit(benchmark::kMillisecond);

}  // namespace
