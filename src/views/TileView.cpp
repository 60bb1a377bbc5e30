#include "views/TileView.h"

#include <algorithm>
#include <cmath>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/CheckedInt.h"
#include "platform/MenuItem.h"
#include "platform/Platform.h"
#include "platform/ScrollBar.h"
#include "platform/Surface.h"
#include "platform/SystemColors.h"
#include "platform/Timer.h"
#include "views/KeepInView.h"
#include "views/ScrollSettings.h"
#include "views/TilePainter.h"

namespace tessarine {

namespace {

constexpr int kPitch = 17;  // 16 pixels of tile and one of gap
constexpr int kColumns = 8;
constexpr std::int16_t kViewerWidth = kColumns * kPitch + 1;
constexpr std::int32_t kHighlightInterval = 125;
constexpr std::int16_t kPhases = 6;

// The top-left pixel of a tile's cell; tile 1 sits at (1, 1).
struct CellOrigin {
    int X0;
    int Y0;
};

CellOrigin OriginOf(std::int16_t TileIndex) {
    const int n = TileIndex - 1;
    return {kPitch * (n % kColumns) + 1, kPitch * (n / kColumns) + 1};
}

int RowsFor(std::int16_t Count) {
    return (std::max<int>(Count, 0) + kColumns - 1) / kColumns;
}

}  // namespace

void TileView::RefreshTileView() {
    const TilesClass& tiles = *VariableModule::Tiles;
    const int rows = RowsFor(tiles.Count());
    const std::int16_t height = ToInt16(kPitch * rows + 1, "tile view height");

    Surface& viewer = Form_.TileViewer();
    const std::int32_t face = Form_.Services().TheSystemColors().ButtonFace();
    viewer.BackColor(face);
    viewer.Width(kViewerWidth);
    viewer.Height(height);
    // The view is cleared a band of 17 rows at a time, right before the band's tiles are drawn
    // over it: the same pixels as clearing the whole view first, but each part of the image is
    // cleared and painted while it is still in the cache.
    const TilePainter& painter = Painter();
    const int innerWidth = viewer.InnerWidth();
    for (int band = 0; band * kPitch < viewer.InnerHeight(); ++band) {
        const int top = band * kPitch;
        viewer.FilledRectangle(0, top, innerWidth - 1, top + kPitch - 1, face);
        const int first = band * kColumns + 1;
        for (int t = first; t < first + kColumns && t <= tiles.Count(); ++t) {
            DrawTile(painter, static_cast<std::int16_t>(t));
        }
    }

    SetScrollRange(0);
    viewer.Visible(true);
}

void TileView::DrawViewerTile(std::int16_t TileIndex) {
    DrawTile(Painter(), TileIndex);
}

const TilePainter& TileView::Painter() {
    const PaletteClass& palette = *VariableModule::Palette;
    const std::int32_t face = Form_.Services().TheSystemColors().ButtonFace();
    if (!Painter_ || PainterRevision_ != palette.Revision() || PainterFace_ != face) {
        Painter_.emplace(palette, face);
        PainterRevision_ = palette.Revision();
        PainterFace_ = face;
    }
    return *Painter_;
}

void TileView::DrawTile(const TilePainter& Painter, std::int16_t TileIndex) {
    if (TileIndex < 1) {
        return;
    }
    const TilesClass& tiles = *VariableModule::Tiles;
    const CellOrigin cell = OriginOf(TileIndex);
    Painter.Draw(Form_.TileViewer(), cell.X0, cell.Y0, tiles.Tile(TileIndex),
                 tiles.ColorCount(TileIndex) > 16);
}

void TileView::DrawHighlightFrame(std::int16_t TileIndex, bool Erase) {
    if (TileIndex < 1) {
        return;
    }
    Surface& viewer = Form_.TileViewer();
    const auto [x0, y0] = OriginOf(TileIndex);
    if (Erase) {
        viewer.Rectangle(x0 - 1, y0 - 1, x0 + 16, y0 + 16,
                         Form_.Services().TheSystemColors().ButtonFace());
        return;
    }
    // Clockwise from the top-left corner; the bottom-right corner is set twice, by the right
    // edge and again by the bottom edge, so that each outline moves the phase by 69 steps.
    for (int x = x0 - 1; x <= x0 + 16; ++x) {
        SetOutlinePixel(viewer, x, y0 - 1);
    }
    for (int y = y0; y <= y0 + 16; ++y) {
        SetOutlinePixel(viewer, x0 + 16, y);
    }
    for (int x = x0 + 16; x >= x0; --x) {
        SetOutlinePixel(viewer, x, y0 + 16);
    }
    for (int y = y0 + 16; y >= y0; --y) {
        SetOutlinePixel(viewer, x0 - 1, y);
    }
}

void TileView::SetOutlinePixel(Surface& Viewer, int X, int Y) {
    Form_.HighlightPhase = static_cast<std::int16_t>(Form_.HighlightPhase % kPhases + 1);
    Viewer.SetPixel(X, Y, Form_.HighlightColors[Form_.HighlightPhase]);
}

void TileView::ClearHighlight() {
    Form_.HighlightTimer().Interval(0);
    for (std::int16_t tile : Form_.HighlightTiles) {
        DrawHighlightFrame(tile, true);
    }
    Form_.HighlightCount = 0;
    Form_.HighlightTiles.clear();
}

void TileView::AddHighlight(std::int16_t TileIndex) {
    Form_.HighlightCount = ToInt16(Form_.HighlightCount + 1, "highlighted tile count");
    Form_.HighlightTiles.push_back(TileIndex);
}

void TileView::StartHighlight() {
    if (Form_.HighlightCount < 1) {
        return;
    }
    Form_.HighlightPhase = 0;
    Form_.HighlightTimer().Interval(kHighlightInterval);
}

void TileView::AnimateHighlight() {
    const std::int16_t before = Form_.HighlightPhase;
    for (std::int16_t tile : Form_.HighlightTiles) {
        DrawHighlightFrame(tile, false);
    }
    // Outlines that moved the phase a whole cycle would stand still: one more step.
    if (Form_.HighlightPhase == before) {
        Form_.HighlightPhase = static_cast<std::int16_t>(Form_.HighlightPhase % kPhases + 1);
    }
}

std::int16_t TileView::TileAt(float X, float Y) const {
    // Left of the view there is no cell (the row arithmetic alone would give the row's last tile
    // of the row above); NaN fails the test too. A button pressed on the view and released far
    // right of it still reports to the view, but the pointer is over no tile then.
    if (!(X >= 0) || !(Y >= 0) || X >= Form_.TileViewer().Width()) {
        return 0;
    }
    const double column =
        std::min(std::floor(static_cast<double>(X) / kPitch) + 1, double{kColumns});
    const double row = std::floor(static_cast<double>(Y) / kPitch) + 1;
    const double t = kColumns * (row - 1) + column;
    if (t < 1 || t > VariableModule::Tiles->Count()) {
        return 0;
    }
    return static_cast<std::int16_t>(t);
}

void TileView::TileViewer_MouseUp(std::int16_t Button, std::int16_t, float X, float Y) {
    if (Button != 1) {
        return;
    }
    const std::int16_t t = TileAt(X, Y);
    if (t != 0) {
        SelectTile(t, true);
    }
}

void TileView::SelectTile(std::int16_t TileIndex, bool OutlineAndMenu) {
    Form_.SelectedTile = TileIndex;
    if (Form_.SelectedTileMap != 0) {
        Form_.SelectedTileMap = 0;
        ClearHighlight();
        Form_.DrawFrameView(0, false);
    }
    Form_.DrawEditView(false);
    if (!OutlineAndMenu) {
        return;
    }
    ClearHighlight();
    AddHighlight(TileIndex);
    StartHighlight();
    Form_.TileMapMenu().Enabled(false);
}

std::int16_t TileView::VisibleRows() const {
    return static_cast<std::int16_t>(std::max(Form_.TileViewContainer().InnerHeight() / kPitch, 1));
}

void TileView::FitScrollRange() {
    if (VariableModule::Tiles->Count() < 1) {
        // The view is hidden and its bar disabled: the range waits for the next tile set.
        TileViewScroll_Change();
        return;
    }
    SetScrollRange(Form_.TileViewScroll().Value());
}

void TileView::SetScrollRange(int FirstRow) {
    ScrollSettings::ForList(RowsFor(VariableModule::Tiles->Count()), VisibleRows(), FirstRow)
        .ApplyTo(Form_.TileViewScroll());
    TileViewScroll_Change();
}

void TileView::RevealTile(std::int16_t TileIndex) {
    KeepInView(Form_.TileViewScroll(), (TileIndex - 1) / kColumns, VisibleRows());
}

void TileView::TileViewScroll_Change() {
    Form_.TileViewer().Top(ToInt16(-kPitch * Form_.TileViewScroll().Value(), "tile view position"));
}

void TileView::HighlightTimer_Timer() {
    if (Form_.HighlightTimer().Interval() >= 1) {
        AnimateHighlight();
    }
}

}  // namespace tessarine
