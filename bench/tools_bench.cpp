// One step of a pen stroke on a 3840 x 2160 window showing one tile: the pixel changed in the
// tile, the tile redrawn in the tile view, the enlarged pixel and the preview redrawn, and the
// regions the two surfaces then repaint. The stroke runs back and forth along the rows and up
// and down the tile, so each step moves the pointer one enlarged pixel on (or stays, between
// passes) and changes the pixel it reaches.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/MemoryPlatform.h"
#include "platform/MemorySurface.h"
#include "platform/Raster.h"

namespace {

using namespace tessarine;

std::int64_t Area(const PixelRect& Rect) {
    return Rect.Empty()
               ? 0
               : static_cast<std::int64_t>(Rect.Right - Rect.Left) * (Rect.Bottom - Rect.Top);
}

void BM_PenStep(benchmark::State& state) {
    MemoryPlatform platform(3840, 2160);
    MainForm form(platform);
    form.Show();
    VariableModule::Tiles->Count(8);
    form.SelectedTile = 3;
    form.RefreshTileView();
    form.DrawEditView(false);
    if (form.EditZoom < 1) {
        state.SkipWithError("the edit view laid out no tile");
        return;
    }
    auto& window = dynamic_cast<MemorySurface&>(form.FormSurface());
    auto& viewer = dynamic_cast<MemorySurface&>(form.TileViewer());
    const EditCell cell = form.EditCells[0];
    const int zoom = form.EditZoom;
    PaletteClass& palette = *VariableModule::Palette;

    int step = 0;
    std::int64_t windowArea = 0;
    std::int64_t viewerArea = 0;
    std::int64_t steps = 0;
    window.TakeDrawn();
    viewer.TakeDrawn();
    for (auto _ : state) {
        const int rowsDone = step / 16;
        const int pass = rowsDone / 16;
        const int row = pass % 2 == 0 ? rowsDone % 16 : 15 - rowsDone % 16;
        const int column = rowsDone % 2 == 0 ? step % 16 : 15 - step % 16;
        // Every pass over the tile paints the other colour, so every step changes a pixel. The
        // colour is chosen between passes, as the user does, outside the measured step.
        if (step % 256 == 0) {
            state.PauseTiming();
            palette.MouseColor1(static_cast<std::int16_t>((step / 256) % 2 == 0 ? 5 : 6));
            window.TakeDrawn();
            state.ResumeTiming();
        }
        const auto x = static_cast<std::int16_t>(cell.X + column * zoom + zoom / 2);
        const auto y = static_cast<std::int16_t>(cell.Y + row * zoom + zoom / 2);
        form.ApplyTool(1, x, y, false);
        windowArea += Area(window.TakeDrawn());
        viewerArea += Area(viewer.TakeDrawn());
        ++steps;
        ++step;
    }
    state.counters["zoom"] = zoom;
    state.counters["cell_px"] = static_cast<double>(zoom) * zoom;
    state.counters["window_px"] = static_cast<double>(windowArea) / static_cast<double>(steps);
    state.counters["viewer_px"] = static_cast<double>(viewerArea) / static_cast<double>(steps);
}
BENCHMARK(BM_PenStep)->Unit(benchmark::kMicrosecond);

}  // namespace
