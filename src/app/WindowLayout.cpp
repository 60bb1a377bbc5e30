#include "app/WindowLayout.h"

#include <algorithm>
#include <cmath>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/CheckedInt.h"
#include "platform/ScrollBar.h"
#include "platform/ScrollGuard.h"
#include "platform/Surface.h"
#include "platform/Window.h"
#include "views/TileMapView.h"
#include "views/TileView.h"

namespace tessarine {
namespace {

constexpr std::int16_t kViewerWidth = 137;
constexpr std::int16_t kTileViewExtraWidth = 5;
constexpr std::int16_t kTileViewHeight = 277;
constexpr std::int16_t kFrameViewHeightBeyondBar = 84;
constexpr std::int16_t kTileMapViewHeight = 132;
constexpr std::int16_t kTileMapListHeight = 1664;
constexpr std::int16_t kPaletteTop = 31;
// The edit view of the largest maps (3 x 3 tiles) at zoom 1: the tiles and the gaps between them.
constexpr int kSmallestEditSide = 3 * 16 + 2;
// Rows of the tile view and of the tile map list: the column grows by whole rows only.
constexpr int kTileRowHeight = 17;
constexpr int kTileMapRowHeight = 64;

// Changes a scroll bar from code under its guard tag, so its handlers take no notice.
template <typename Change>
void Guarded(ScrollBar& Bar, Change Apply) {
    const ScrollGuard guard(Bar);
    Apply(Bar);
}

// The most whole rows of RowHeight pixels that fit in Pixels.
int WholeRows(int Pixels, int RowHeight) {
    return Pixels / RowHeight * RowHeight;
}

}  // namespace

WindowLayout::ColumnGrowth WindowLayout::GrowthFor(int Spare) {
    // Two parts to the tile view, one to the map list, each rounded down to whole rows; what
    // is left (less than a row of each) stays empty below the column, so that neither view
    // ever shrinks while the window grows.
    const int spare = std::max(Spare, 0);
    return {WholeRows(spare * 2 / 3, kTileRowHeight), WholeRows(spare / 3, kTileMapRowHeight)};
}

int WindowLayout::SmallestColumnHeight() const {
    return kTileViewHeight + Form_.FrameViewScroll().Height() + kFrameViewHeightBeyondBar +
           kTileMapViewHeight;
}

std::pair<int, int> WindowLayout::MinimumClientSize() const {
    const PaletteClass& palette = *VariableModule::Palette;
    const int column = Form_.TileViewScroll().Width() + kViewerWidth + kTileViewExtraWidth;
    return {column + kSmallestEditSide + palette.Width(),
            std::max({SmallestColumnHeight(), kPaletteTop + palette.Height(), kSmallestEditSide})};
}

void WindowLayout::LayoutWindow() {
    const auto [minimumWidth, minimumHeight] = MinimumClientSize();
    Form_.Form().MinimumClientSize(minimumWidth, minimumHeight);
    Surface& surface = Form_.FormSurface();
    surface.Clear();
    Form_.DrawToolStrip();
    PaletteClass& palette = *VariableModule::Palette;
    palette.SetPosition(ToInt16(static_cast<std::int64_t>(std::nearbyint(
                                    static_cast<double>(surface.InnerWidth()) - palette.Width())),
                                "palette panel left edge"),
                        kPaletteTop);
    palette.Show();
    Form_.DrawEditView(false);
    const ColumnGrowth growth = GrowthFor(surface.InnerHeight() - SmallestColumnHeight());
    PlaceTileView(growth.TileView);
    PlaceFrameView();
    PlaceTileMapView(growth.TileMapList);
    SetAvailability();
}

void WindowLayout::PlaceTileView(int Growth) {
    Surface& container = Form_.TileViewContainer();
    ScrollBar& bar = Form_.TileViewScroll();
    container.Top(0);
    container.Left(0);
    container.Width(ToInt16(bar.Width() + kViewerWidth + kTileViewExtraWidth, "tile view width"));
    container.Height(ToInt16(kTileViewHeight + Growth, "tile view height"));
    Surface& viewer = Form_.TileViewer();
    viewer.Left(0);
    viewer.Width(kViewerWidth);
    Guarded(bar, [&](ScrollBar& b) {
        b.Top(0);
        b.Left(ToInt16(container.InnerWidth() - b.Width() + 1, "tile view scroll bar left"));
        b.Height(container.InnerHeight());
    });
    Form_.TheTileView().FitScrollRange();
}

void WindowLayout::PlaceFrameView() {
    Surface& above = Form_.TileViewContainer();
    Surface& container = Form_.FrameViewContainer();
    ScrollBar& bar = Form_.FrameViewScroll();
    container.Top(above.Height());
    container.Left(0);
    container.Width(above.Width());
    container.Height(ToInt16(bar.Height() + kFrameViewHeightBeyondBar, "frame view height"));
    Guarded(bar, [&](ScrollBar& b) {
        b.Top(ToInt16(container.InnerHeight() - b.Height(), "frame view scroll bar top"));
        b.Left(0);
        b.Width(container.InnerWidth());
    });
}

void WindowLayout::PlaceTileMapView(int Growth) {
    Surface& above = Form_.FrameViewContainer();
    Surface& container = Form_.TileMapViewContainer();
    ScrollBar& bar = Form_.TileMapViewScroll();
    container.Top(ToInt16(above.Top() + above.Height(), "tile map view top"));
    container.Left(0);
    container.Width(above.Width());
    container.Height(ToInt16(kTileMapViewHeight + Growth, "tile map view height"));
    Surface& viewer = Form_.TileMapViewer();
    viewer.Left(0);
    viewer.Width(kViewerWidth);
    viewer.Height(kTileMapListHeight);
    // Unlike the tile view's bar, this one ends one pixel short of the container's right edge.
    Guarded(bar, [&](ScrollBar& b) {
        b.Top(0);
        b.Left(ToInt16(container.InnerWidth() - b.Width(), "tile map scroll bar left"));
        b.Height(container.InnerHeight());
    });
    Form_.TheTileMapView().FitScrollRange();
}

void WindowLayout::SetAvailability() {
    const bool haveTiles = VariableModule::Tiles->Count() >= 1;
    Guarded(Form_.TileViewScroll(), [&](ScrollBar& b) { b.Enabled(haveTiles); });
    Form_.TileViewer().Visible(haveTiles);
    Guarded(Form_.FrameViewScroll(),
            [&](ScrollBar& b) { b.Enabled(haveTiles && Form_.SelectedTileMap != 0); });
    Form_.TileMapViewer().Visible(haveTiles);
    Guarded(Form_.TileMapViewScroll(), [&](ScrollBar& b) { b.Enabled(haveTiles); });
}

}  // namespace tessarine
