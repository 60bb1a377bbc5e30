#pragma once

// The main window on the in-memory platform with a game folder open, and the places on it that
// the pointer goes to: a tile's cell, a pixel of the edit view, a swatch of the palette panel,
// a row of the tile map list.

#include <cstdint>
#include <string>
#include <vector>

#include "EditingFixture.h"
#include "palette/PaletteClass.h"
#include "platform/MemoryScrollBar.h"
#include "platform/MemoryWindow.h"

namespace tessarine::testing {

class InputFixture : public EditingFixture {
  protected:
    static MemorySurface& At(Surface& Where) { return dynamic_cast<MemorySurface&>(Where); }
    MemoryWindow& Window() { return platform.Form(); }
    const PalettePanel& Panel() { return VariableModule::Palette->Panel(); }

    // The middle of swatch Index while the panel shows its column.
    std::pair<float, float> Swatch(int Index) {
        const PalettePanel& panel = Panel();
        const int column = Index / 16 + 1 - (panel.FirstColumn() - 1);
        const int row = Index % 16 + 1;
        return {static_cast<float>(panel.XPos() + (panel.CellWidth() + 1) * (column - 1) + 1 +
                                   panel.CellWidth() / 2),
                static_cast<float>(panel.YPos() + panel.GridTop() + 2 +
                                   (panel.CellHeight() + 1) * (row - 1) + panel.CellHeight() / 2)};
    }
    // The middle of tile pixel (X, Y) in cell Cell (1-based) of the edit view.
    std::pair<float, float> EditPixel(int Cell, int X, int Y) {
        const EditCell& cell = form.EditCells.at(static_cast<std::size_t>(Cell - 1));
        const int zoom = form.EditZoom;
        return {static_cast<float>(cell.X + (X - 1) * zoom + zoom / 2),
                static_cast<float>(cell.Y + (Y - 1) * zoom + zoom / 2)};
    }
    // A pointer move over the window surface without a button.
    void MoveOverWindow(std::pair<float, float> Point) {
        At(form.FormSurface()).MouseMove(0, 0, Point.first, Point.second);
    }
    // A left click on the row of map Map in the tile map list as it is scrolled now.
    void ClickMap(int Map) {
        GameFolderTest::Click(form.TileMapViewer(), 20, static_cast<float>(64 * (Map - 1) + 10));
    }
};

}  // namespace tessarine::testing
