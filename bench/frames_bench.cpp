// The frame commands of the tile map menu on a 3840 x 2160 window surface, each with every
// redraw it causes (the frame view, the highlight, the edit view and the map's row of the tile
// map list), on the 3 x 3 "House Palace" of the demo game data; one step of playing its frames;
// and, to compare a play step with, a full redraw of the edit view showing that frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "demo/DemoGameFolder.h"
#include "platform/MemoryMenuItem.h"
#include "platform/MemoryPlatform.h"
#include "platform/MemorySurface.h"
#include "platform/MemoryTimer.h"
#include "platform/ScrollBar.h"
#include "views/EditView.h"

namespace {

using namespace tessarine;

constexpr int kSurfaceWidth = 3840;
constexpr int kSurfaceHeight = 2160;
constexpr std::int16_t kPalace = 11;

// The main window maximized with a 3840 x 2160 window surface, the demo tiles and maps, and
// frame 2 of the palace shown.
class FramesBench {
  public:
    FramesBench()
        : platform(kSurfaceWidth + 2 * MemoryWindow::FrameSide,
                   kSurfaceHeight + MemoryWindow::FrameTop + MemoryWindow::FrameSide) {
        form.Show();
        const DemoGameFolder demo;
        VariableModule::Tiles->Decompress(demo.TileFile());
        VariableModule::TileMaps->Decompress(demo.TileMapFile());
        form.DrawTileMapList();
        dynamic_cast<MemorySurface&>(form.TileMapViewer()).MouseUp(1, 0, 68, 64 * kPalace - 40);
        form.FrameViewScroll().Value(2);
        form.EditMenu().Enabled(true);  // as opening a folder leaves it
    }

    static void Choose(MenuItem& Command) { dynamic_cast<MemoryMenuItem&>(Command).Click(); }

    MemoryPlatform platform;
    MainForm form{platform};
};

// On a machine shared with other work the least time of several repetitions is the steadiest
// figure; run with --benchmark_repetitions=N.
double Least(const std::vector<double>& Times) {
    return *std::min_element(Times.begin(), Times.end());
}

// The command, then (not timed) its undo, so that every round starts from the same maps.
void CommandThenUndo(benchmark::State& state, MenuItem& (MainForm::*Command)()) {
    FramesBench bench;
    MainForm& form = bench.form;
    for (auto _ : state) {
        FramesBench::Choose((form.*Command)());
        state.PauseTiming();
        FramesBench::Choose(form.EditUndo());
        state.ResumeTiming();
    }
    if (form.SelectedTileMap != kPalace || form.FrameViewScroll().Value() != 2) {
        state.SkipWithError("the palace's frame 2 is no longer shown");
    }
}

void BM_AddFrame(benchmark::State& state) {
    CommandThenUndo(state, &MainForm::TileMapAddNewFrame);
}
BENCHMARK(BM_AddFrame)->ComputeStatistics("min", Least)->Unit(benchmark::kMillisecond);

void BM_RemoveFrame(benchmark::State& state) {
    CommandThenUndo(state, &MainForm::TileMapRemoveFrame);
}
BENCHMARK(BM_RemoveFrame)->ComputeStatistics("min", Least)->Unit(benchmark::kMillisecond);

// Earlier, then later: the frame goes back and forth, each move one timed command.
void BM_MoveFrame(benchmark::State& state) {
    FramesBench bench;
    MainForm& form = bench.form;
    bool earlier = true;
    for (auto _ : state) {
        FramesBench::Choose(earlier ? form.TileMapMoveFrameEarlier()
                                    : form.TileMapMoveFrameLater());
        earlier = !earlier;
    }
}
BENCHMARK(BM_MoveFrame)->ComputeStatistics("min", Least)->Unit(benchmark::kMillisecond);

void BM_PlayStep(benchmark::State& state) {
    FramesBench bench;
    MainForm& form = bench.form;
    FramesBench::Choose(form.TileMapPlayFrames());
    auto& timer = dynamic_cast<MemoryTimer&>(form.PlayTimer());
    for (auto _ : state) {
        timer.Tick();
    }
}
BENCHMARK(BM_PlayStep)->ComputeStatistics("min", Least)->Unit(benchmark::kMillisecond);

// The edit view's full redraw of the frame shown, clearing its area first as a play step does
// (clear 1) or drawing over it (clear 0).
void BM_DrawEditViewFrame(benchmark::State& state) {
    FramesBench bench;
    for (auto _ : state) {
        bench.form.TheEditView().DrawEditView(state.range(0) != 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawEditViewFrame)
    ->ArgName("clear")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", Least)
    ->Unit(benchmark::kMillisecond);

}  // namespace
