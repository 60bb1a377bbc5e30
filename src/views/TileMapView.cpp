#include "views/TileMapView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/CheckedInt.h"
#include "platform/MenuItem.h"
#include "platform/Platform.h"
#include "platform/ScrollBar.h"
#include "platform/ScrollGuard.h"
#include "platform/Surface.h"
#include "platform/SystemColors.h"
#include "views/Centring.h"
#include "views/KeepInView.h"
#include "views/MapCell.h"
#include "views/ScrollSettings.h"
#include "views/TilePainter.h"

namespace tessarine {

namespace {

constexpr std::int16_t kMaps = TileMapView::ListedMaps;
constexpr int kRowHeight = 64;
constexpr int kPreviewWidth = 136;
constexpr int kPreviewHeight = 48;
constexpr int kTitleHeight = 16;
constexpr int kTileSide = 16;
constexpr std::int16_t kListWidth = 137;
constexpr std::int16_t kListHeight = kMaps * kRowHeight;
constexpr std::int16_t kWholeFrame = 0;  // Across of a preview of one whole frame

// How a map is previewed: a grid of the top-left tiles of the listed frames, row by row, or
// (Across 0) the whole of one frame at the map's own size.
struct PreviewRule {
    std::int16_t Across;
    std::int16_t Down;
    std::vector<std::int16_t> Frames;
};

PreviewRule RuleFor(std::int16_t MapIndex) {
    const PreviewRule craters{3, 2, {1, 2, 3, 4, 5, 6}};
    const PreviewRule turrets{3, 3, {10, 3, 4, 9, 1, 5, 8, 7, 6}};
    switch (MapIndex) {
        case 1:  // rock craters
        case 2:  // sand craters
        case 3:  // crashes
            return craters;
        case 4:  // bodies
            return {3, 2, {5, 1, 3, 6, 2, 4}};
        case 5:  // vehicle tracks
            return {3, 2, {2, 3, 4, 6, 7, 8}};
        case 6:  // wall parts
            return {3, 3, {6, 12, 10, 7, 13, 11, 4, 9, 8}};
        case 7:  // fog of war
            return {3, 3, {10, 2, 4, 9, 1, 3, 13, 5, 7}};
        case 9:  // landscape parts
            return {3, 3, {11, 3, 5, 10, 2, 4, 14, 6, 8}};
        case 10:  // spice blooms
            return {kWholeFrame, 0, {1}};
        case 23:  // the two turrets
        case 24:
            return turrets;
        default:  // the concrete slab and the buildings
            return {kWholeFrame, 0, {3}};
    }
}

}  // namespace

TileMapView::Preview TileMapView::PreviewOf(std::int16_t MapIndex) {
    const TileMapClass& maps = *VariableModule::TileMaps;
    const PreviewRule rule = RuleFor(MapIndex);
    Preview preview;
    if (rule.Across != kWholeFrame) {
        preview.Across = rule.Across;
        preview.Down = rule.Down;
        for (std::int16_t frame : rule.Frames) {
            preview.Cells.push_back(MapCellEntry(maps, MapIndex, frame, 1, 1));
        }
        return preview;
    }
    preview.Across = maps.Width(MapIndex);
    preview.Down = maps.Height(MapIndex);
    for (std::int16_t ty = 1; ty <= preview.Down; ++ty) {
        for (std::int16_t tx = 1; tx <= preview.Across; ++tx) {
            preview.Cells.push_back(MapCellEntry(maps, MapIndex, rule.Frames.front(), tx, ty));
        }
    }
    return preview;
}

void TileMapView::DrawTileMapList() {
    Surface& viewer = Form_.TileMapViewer();
    viewer.BackColor(Form_.Services().TheSystemColors().ButtonFace());
    viewer.Clear();
    viewer.Top(0);
    viewer.Left(0);
    viewer.Width(kListWidth);
    // Sized before the rows are drawn: the surface keeps only what falls inside it.
    viewer.Height(kListHeight);
    const TilePainter painter(*VariableModule::Palette,
                              Form_.Services().TheSystemColors().ButtonFace());
    for (std::int16_t m = 1; m <= kMaps; ++m) {
        DrawRow(painter, m, 1 + kRowHeight * (m - 1));
    }
    MarkedMap_ = Form_.SelectedTileMap;
    // The list stays where it was scrolled to: a new tile set redraws it, and the user's place
    // in it stays.
    FitScrollRange();
}

void TileMapView::RedrawRow(std::int16_t MapIndex) {
    if (MapIndex < 1 || MapIndex > kMaps) {
        return;
    }
    const int top = kRowHeight * (MapIndex - 1);
    const std::int32_t face = Form_.Services().TheSystemColors().ButtonFace();
    Form_.TileMapViewer().FilledRectangle(0, top, kListWidth - 1, top + kRowHeight - 1, face);
    DrawRow(TilePainter(*VariableModule::Palette, face), MapIndex, top + 1);
}

void TileMapView::MarkSelectedMap() {
    if (MarkedMap_ == Form_.SelectedTileMap) {
        return;
    }
    const std::int16_t before = std::exchange(MarkedMap_, Form_.SelectedTileMap);
    RedrawRow(before);
    RedrawRow(MarkedMap_);
}

void TileMapView::ShowMapChange(std::int16_t MapIndex, std::int16_t Frame) {
    if (MapIndex < 1 || MapIndex > kMaps) {
        return;
    }
    const bool newSelection = Form_.SelectedTileMap != MapIndex;
    if (newSelection) {
        Form_.ClearHighlight();
        Form_.SelectedTile = 0;
        Form_.SelectedTileMap = MapIndex;
        Form_.TileMapMenu().Enabled(true);
        ScrollSettings{.Min = 1,
                       .Max = VariableModule::TileMaps->Frames(MapIndex),
                       .SmallChange = 1,
                       .LargeChange = 1,
                       .Value = 1}
            .ApplyTo(Form_.FrameViewScroll());
    }
    ScrollBar& frames = Form_.FrameViewScroll();
    if (Frame >= frames.Min() && Frame <= frames.Max()) {
        const ScrollGuard guard(frames);
        frames.Value(Frame);
    }
    Form_.DrawFrameView(MapIndex, false);  // also the edit view and the highlight
    RedrawRow(MapIndex);
}

// The preview centred in the upper 48 pixels of the row, the title centred below it.
void TileMapView::DrawRow(const TilePainter& Painter, std::int16_t MapIndex, int RowTop) {
    Surface& viewer = Form_.TileMapViewer();
    const SystemColors& colors = Form_.Services().TheSystemColors();
    const TilesClass& tiles = *VariableModule::Tiles;
    const Preview preview = PreviewOf(MapIndex);
    const int left = CentredStart(kPreviewWidth, kTileSide * preview.Across);
    const int top = RowTop + CentredStart(kPreviewHeight, kTileSide * preview.Down);
    for (std::size_t i = 0; i < preview.Cells.size(); ++i) {
        const int cx = static_cast<int>(i) % preview.Across;
        const int cy = static_cast<int>(i) / preview.Across;
        Painter.Draw(viewer, left + kTileSide * cx, top + kTileSide * cy,
                     tiles.Tile(TileOfEntry(tiles, preview.Cells[i])));
    }
    const std::string title = VariableModule::TileMaps->Title(MapIndex);
    viewer.ForeColor(colors.ButtonText());
    viewer.Print(CentredStart(kPreviewWidth, viewer.TextWidth(title)),
                 RowTop + kPreviewHeight + CentredStart(kTitleHeight, viewer.TextHeight(title)),
                 title);
    if (MapIndex == Form_.SelectedTileMap) {
        // Two pixels wide along the row's edges, clear of the preview.
        const int top = RowTop - 1;
        const int bottom = top + kRowHeight - 1;
        viewer.Rectangle(0, top, kListWidth - 1, bottom, colors.Highlight());
        viewer.Rectangle(1, top + 1, kListWidth - 2, bottom - 1, colors.Highlight());
    }
}

std::int16_t TileMapView::MapAt(float Y) {
    const double row = std::floor(static_cast<double>(Y) / kRowHeight) + 1;
    return static_cast<std::int16_t>(row >= kMaps ? kMaps : (row >= 1 ? row : 1));
}

void TileMapView::TileMapViewer_MouseUp(std::int16_t Button, std::int16_t, float, float Y) {
    if (Button != 1) {
        return;
    }
    SelectTileMap(MapAt(Y));
}

void TileMapView::SelectTileMap(std::int16_t MapIndex) {
    Form_.SelectedTile = 0;
    Form_.SelectedTileMap = MapIndex;
    Form_.DrawFrameView(MapIndex, true);
    Form_.TileMapMenu().Enabled(true);
}

void TileMapView::RevealTileMap(std::int16_t MapIndex) {
    KeepInView(Form_.TileMapViewScroll(), MapIndex - 1, VisibleMaps());
}

int TileMapView::VisibleMaps() const {
    return std::max(Form_.TileMapViewContainer().InnerHeight() / kRowHeight, 1);
}

void TileMapView::FitScrollRange() {
    ScrollBar& bar = Form_.TileMapViewScroll();
    if (VariableModule::Tiles->Count() < 1) {
        // The list is hidden and its bar disabled: the range waits for the list to be drawn.
        TileMapViewScroll_Change();
        return;
    }
    ScrollSettings::ForList(kMaps, VisibleMaps(), bar.Value()).ApplyTo(bar);
    TileMapViewScroll_Change();
}

void TileMapView::TileMapViewScroll_Change() {
    Form_.TileMapViewer().Top(
        ToInt16(-kRowHeight * Form_.TileMapViewScroll().Value(), "tile map list position"));
}

}  // namespace tessarine
