#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ViewsTestData.h"
#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/MemorySurface.h"
#include "platform/ScrollBar.h"

namespace tessarine {

// The views' test window with a tile set, a 2 x 2 tile map and an edit layout laid out by
// hand, so the tools and drops are tested on their own.
class EditLayoutFixture : public views_test::ViewsTest {
  protected:
    static constexpr std::int16_t kTwoByTwoMap = 12;  // 2 x 2 in the map table

    EditLayoutFixture() { VariableModule::Tiles->Count(40); }

    MemorySurface& Window() { return platform.Form().ClientSurface(); }
    MemorySurface& Viewer() { return TileViewer(); }
    std::int32_t WindowPixel(int X, int Y) { return Window().Image().Pixel(X, Y); }

    // A map file whose map 12 (2 x 2) has Frames frames; cell c of frame f holds 10 * f + c.
    static std::string MapFileWithTwoByTwoFrames(int Frames) {
        std::vector<std::vector<int>> cells(kTwoByTwoMap);
        for (int frame = 1; frame <= Frames; ++frame) {
            for (int cell = 1; cell <= 4; ++cell) {
                cells.back().push_back(10 * frame + cell);
            }
        }
        return testing::MapFile(cells);
    }

    // Tile-map mode on the 2 x 2 map at Frame of Frames.
    void SelectTwoByTwoMap(int Frames, std::int16_t Frame) {
        VariableModule::TileMaps->Decompress(MapFileWithTwoByTwoFrames(Frames));
        form.SelectedTile = 0;
        form.SelectedTileMap = kTwoByTwoMap;
        ScrollBar& frames = form.FrameViewScroll();
        frames.Tag("!");
        frames.Min(1);
        frames.Max(static_cast<std::int16_t>(Frames));
        frames.Value(Frame);
        frames.Tag("");
    }

    // An edit layout as the edit view records it: Columns x Rows cells showing Tiles (row by
    // row) at Zoom, the picture's top-left corner at (Left, Top), a one-pixel gap between cells.
    void LayOut(std::int16_t Left, std::int16_t Top, std::int16_t Zoom, int Columns, int Rows,
                const std::vector<std::int16_t>& Tiles) {
        const int pitch = 16 * Zoom + 1;
        form.EditLeft = Left;
        form.EditTop = Top;
        form.EditRight = static_cast<std::int16_t>(Left + Columns * pitch - 1);
        form.EditBottom = static_cast<std::int16_t>(Top + Rows * pitch - 1);
        form.EditZoom = Zoom;
        form.EditCellCount = static_cast<std::int16_t>(Columns * Rows);
        form.EditCells.clear();
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                form.EditCells.push_back(
                    {Tiles.at(static_cast<std::size_t>(row * Columns + column)),
                     static_cast<std::int16_t>(Left + column * pitch),
                     static_cast<std::int16_t>(Top + row * pitch)});
            }
        }
    }
};

}  // namespace tessarine
