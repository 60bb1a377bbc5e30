/*
 * Checks how MainForm lays out its window. A left column stacks the tile view, the frame view and
 * the map list. The palette sits at the right edge, and the edit view lies between them. The
 * fixture shows a form on an in-memory platform. ScrambleControls moves the controls to wrong
 * places first, so each test proves that the layout itself put them back. Further tests cover
 * scroll positions across resizes, which controls are enabled, the minimum window size and how
 * spare height is shared between the tile view and the map list.
 */
#include "app/WindowLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "demo/DemoGameFolder.h"
#include "platform/MemoryPlatform.h"
#include "platform/MemoryScrollBar.h"
#include "platform/MemorySystemColors.h"
#include "platform/MemoryWindow.h"
#include "platform/ScreenColor.h"
#include "platform/ScrollBar.h"
#include "platform/Window.h"
#include "tilemaps/TileMapClass.h"
#include "views/TileMapView.h"
#include "views/TileView.h"

namespace tessarine {
namespace {

using VariableModule::Palette;
using VariableModule::Tiles;

// Top, left, width and height of a control; -1 where the layout leaves it alone.
struct Place {
    int top, left, width, height;
    // The defaulted comparison lets EXPECT_EQ compare whole columns, and operator<< prints a Place
    // in a failure message.
    friend bool operator==(const Place&, const Place&) = default;
};

std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << p.top << ' ' << p.left << ' ' << p.width << ' ' << p.height;
}

template <typename Control>
Place PlaceOf(const Control& c, bool WithHeight = true) {
    // With WithHeight false the height is stored as -1, so the comparison ignores it; this is used
    // for the tile viewer.
    return {c.Top(), c.Left(), c.Width(), WithHeight ? c.Height() : -1};
}

void Scramble(Surface& s) {
    // The values 3, 5, 7 and 9 match no expected place, so any control the layout skips fails the
    // comparison.
    s.Top(3);
    s.Left(5);
    s.Width(7);
    s.Height(9);
}

// A scroll bar keeps its thickness, which the layout reads.
void Scramble(ScrollBar& Bar, bool Vertical) {
    Bar.Top(3);
    Bar.Left(5);
    // A vertical bar keeps its width and a horizontal one keeps its height; those thicknesses are
    // left untouched.
    if (Vertical) {
        Bar.Height(9);
    } else {
        Bar.Width(7);
    }
}

class WindowLayoutTest : public ::testing::Test {
  protected:
    WindowLayoutTest() { form.Show(); }

    MemorySurface& Client() { return platform.Form().ClientSurface(); }

    void ScrambleControls() {
        Scramble(form.TileViewContainer());
        Scramble(form.TileViewer());
        Scramble(form.TileViewScroll(), true);
        Scramble(form.FrameViewContainer());
        Scramble(form.FrameViewScroll(), false);
        Scramble(form.TileMapViewContainer());
        Scramble(form.TileMapViewer());
        Scramble(form.TileMapViewScroll(), true);
    }

    static void SetGuarded(ScrollBar& Bar, std::int16_t Value) {
        // The tag is "!" only while the maximum and value are being set and is empty afterwards;
        // the layout tests expect every bar's tag to be empty once layout has run.
        Bar.Tag("!");
        Bar.Max(20);
        Bar.Value(Value);
        Bar.Tag("");
    }

    MemoryPlatform platform;
    // The form is declared after platform, so platform is already constructed when the form
    // receives it.
    MainForm form{platform};
};

TEST_F(WindowLayoutTest, StacksTheColumnAtTheLeftAndMovesThePanelsToTheRightEdge) {
    // The column with a 17-pixel scroll bar and 2-pixel container borders, in a window of 621
    // inner rows (normal) and of 717 (maximized): the tile view and the map list take whole
    // rows of what the window leaves below the column's 510 rows.
    using Column = std::vector<std::pair<const char*, Place>>;
    // Worked example for 621 rows: the spare height is 621 - 510 = 111. The tile view's two
    // thirds, 74, gives 4 whole rows of 17 (68), so 277 + 68 = 345. The map list's third, 37, is
    // less than a 64-pixel row, so the list stays at 132.
    const Column normal = {
        {"TileViewContainer", {0, 0, 159, 345}}, {"TileViewer", {0, 0, 137, -1}},
        {"TileViewScroll", {0, 139, 17, 341}},   {"FrameViewContainer", {345, 0, 159, 101}},
        {"FrameViewScroll", {80, 0, 155, 17}},   {"TileMapViewContainer", {446, 0, 159, 132}},
        {"TileMapViewer", {0, 0, 137, 1664}},    {"TileMapViewScroll", {0, 138, 17, 128}},
    };
    // For 717 rows the spare height is 207. The tile view's 138 gives 8 rows (136), so 277 + 136 =
    // 413. The map list's 69 gives one row of 64, so 132 + 64 = 196.
    const Column maximized = {
        {"TileViewContainer", {0, 0, 159, 413}}, {"TileViewer", {0, 0, 137, -1}},
        {"TileViewScroll", {0, 139, 17, 409}},   {"FrameViewContainer", {413, 0, 159, 101}},
        {"FrameViewScroll", {80, 0, 155, 17}},   {"TileMapViewContainer", {514, 0, 159, 196}},
        {"TileMapViewer", {0, 0, 137, 1664}},    {"TileMapViewScroll", {0, 138, 17, 192}},
    };
    const auto actual = [&] {
        return Column{
            {"TileViewContainer", PlaceOf(form.TileViewContainer())},
            {"TileViewer", PlaceOf(form.TileViewer(), false)},
            {"TileViewScroll", PlaceOf(form.TileViewScroll())},
            {"FrameViewContainer", PlaceOf(form.FrameViewContainer())},
            {"FrameViewScroll", PlaceOf(form.FrameViewScroll())},
            {"TileMapViewContainer", PlaceOf(form.TileMapViewContainer())},
            {"TileMapViewer", PlaceOf(form.TileMapViewer())},
            {"TileMapViewScroll", PlaceOf(form.TileMapViewScroll())},
        };
    };
    const auto resizes = std::vector<std::pair<std::function<void()>, const Column*>>{
        {[&] { form.Form().WindowState(FormState::Normal); }, &normal},
        {[&] { form.Form().Width(700); }, &normal},
        {[&] { form.Form().WindowState(FormState::Maximized); }, &maximized},
    };
    for (const auto& [resize, column] : resizes) {
        ScrambleControls();
        resize();
        // The width is read after the resize, so the palette checks follow the new right edge.
        const int w = Client().Image().Width();
        SCOPED_TRACE(w);
        EXPECT_EQ(actual(), *column);
        EXPECT_EQ(Palette->XPos(), w - 105);
        // The palette starts 105 pixels from the right edge. The pixel just left of it has the
        // face colour.
        EXPECT_EQ(Client().Image().Pixel(w - 105, 30), ScreenColor(255, 255, 255));
        EXPECT_EQ(Client().Image().Pixel(w - 106, 30), MemorySystemColors::Face);
        for (ScrollBar* bar :
             {&form.TileViewScroll(), &form.FrameViewScroll(), &form.TileMapViewScroll()}) {
            EXPECT_EQ(bar->Tag(), "");
        }
    }
}

TEST_F(WindowLayoutTest, ListsStayWhereTheirScrollBarsHaveScrolledThem) {
    // 400 tiles make 50 rows, more than the view can show, so a scrolled position can be kept.
    Tiles->Count(400);  // more rows than are in sight, so the tile view has a place to keep
    form.RefreshTileView();
    SetGuarded(form.TileViewScroll(), 3);
    SetGuarded(form.TileMapViewScroll(), 2);
    form.Form().WindowState(FormState::Normal);
    // Tile rows are 17 pixels and map rows 64, so a viewer's top is minus the scroll value times
    // its row height.
    EXPECT_EQ(form.TileViewer().Top(), -17 * 3);
    EXPECT_EQ(form.TileMapViewer().Top(), -64 * 2);
    EXPECT_EQ(form.TileViewScroll().Value(), 3);
    EXPECT_EQ(form.TileMapViewScroll().Value(), 2);
}

TEST_F(WindowLayoutTest, OffersTheViewsOnlyWithTilesAndTheFramesOnlyWithAMap) {
    struct Case {
        std::int16_t tiles;
        std::int16_t map;
        bool frames;
    };
    // The views need at least one tile; the frame scroll bar also needs a selected map.
    for (const Case& c :
         {Case{0, 0, false}, Case{0, 11, false}, Case{3, 0, false}, Case{3, 11, true}}) {
        SCOPED_TRACE(c.tiles);
        SCOPED_TRACE(c.map);
        Tiles->Count(c.tiles);
        form.SelectedTile = 0;
        form.SelectedTileMap = c.map;
        const bool views = c.tiles > 0;
        // Each control is first set to on and then to off, so the layout must be able to change it
        // in both directions.
        for (bool state : {true, false}) {
            form.TileViewScroll().Enabled(state);
            form.FrameViewScroll().Enabled(state);
            form.TileMapViewScroll().Enabled(state);
            form.TileViewer().Visible(state);
            form.TileMapViewer().Visible(state);
            form.LayoutWindow();
            EXPECT_EQ(form.TileViewScroll().Enabled(), views);
            EXPECT_EQ(form.TileViewer().Visible(), views);
            EXPECT_EQ(form.FrameViewScroll().Enabled(), c.frames);
            EXPECT_EQ(form.TileMapViewer().Visible(), views);
            EXPECT_EQ(form.TileMapViewScroll().Enabled(), views);
            EXPECT_TRUE(form.TileViewContainer().Visible());
        }
    }
}

TEST_F(WindowLayoutTest, RedrawsTheEditViewOnAClearedSurface) {
    Tiles->Count(1);
    Tiles->SetPixel(1, 1, 1, 40);
    form.SelectedTile = 1;
    const int x = Client().Image().Width() / 2;
    // A stray pixel in the middle of the client area must be painted over by the face colour when
    // the window is laid out again.
    Client().SetPixel(x, 1, ScreenColor(1, 2, 3));
    form.Form().WindowState(FormState::Normal);
    EXPECT_EQ(Client().Image().Pixel(x, 1), MemorySystemColors::Face);
    EXPECT_EQ(form.EditCellCount, 1);
    // Tile 1's pixel (1, 1) was given palette colour 40, and it appears at the edit view's
    // top-left corner.
    EXPECT_EQ(Client().Image().Pixel(form.EditLeft, form.EditTop), Palette->GetRGB(40));
}

// At the minimum the window may be sized to, the largest map (3 x 3 tiles) shows at zoom 1
// between the column and the panel, and the column and the panel fit its height; one pixel
// narrower would leave no zoom step.
TEST_F(WindowLayoutTest, AtItsMinimumSizeTheWindowFitsEveryViewUncut) {
    // The demo maps make map 11 selectable, the largest map the minimum size must fit.
    VariableModule::TileMaps->Decompress(DemoGameFolder(20).TileMapFile());
    Tiles->Count(20);
    form.SelectedTile = 0;
    form.SelectedTileMap = 11;
    form.Form().WindowState(FormState::Normal);
    const auto [width, height] = platform.Form().MinimumClientSize();
    // The minimum height is the larger of the column at its smallest (277 + 101 + 132 = 510) and
    // 31 plus the palette's height.
    EXPECT_EQ(height, std::max(277 + 101 + 132, 31 + Palette->Height()));  // the column's
    // The frame around the client area is measured, so the window can be sized to give the client
    // exactly the minimum.
    const double outerX = form.Form().Width() - Client().InnerWidth();
    const double outerY = form.Form().Height() - Client().InnerHeight();
    form.Form().Height(height + outerY);
    form.Form().Width(width + outerX);
    ASSERT_EQ(Client().InnerWidth(), width);
    const int columnHeight = form.TileViewContainer().Height() +
                             form.FrameViewContainer().Height() +
                             form.TileMapViewContainer().Height();
    EXPECT_EQ(columnHeight, height);  // the column at its smallest, nothing cut off
    EXPECT_EQ(form.EditZoom, 1);
    EXPECT_GE(form.EditLeft, form.TileViewContainer().Width());
    EXPECT_LE(form.EditRight, width - Palette->Width());
    EXPECT_LE(form.EditBottom, height);
    EXPECT_LE(form.TileMapViewContainer().Top() + form.TileMapViewContainer().Height(), height);

    // One pixel narrower than the minimum leaves no room for zoom 1.
    form.Form().Width(width - 1 + outerX);
    EXPECT_EQ(form.EditZoom, 0);
}

TEST_F(WindowLayoutTest, AWindowNarrowerThanTheColumnAndThePanelStillLaysOut) {
    Tiles->Count(1);
    form.SelectedTile = 1;
    form.Form().WindowState(FormState::Normal);
    // Widths down to zero must lay out without a message, with zoom 0 and the column keeping its
    // width of 159.
    for (double width : {250.0, 200.0, 100.0, 0.0}) {
        form.Form().Width(width);
        EXPECT_EQ(form.EditZoom, 0) << width;
        EXPECT_EQ(form.TileViewContainer().Width(), 159);
    }
    EXPECT_TRUE(platform.Script().Messages().empty());
}

// A window taller than the column at its smallest grows the tile view by two parts of the
// spare height and the map list by one, each in whole rows; on a 1920 x 1200 screen.
class ColumnHeightTest : public ::testing::Test {
  protected:
    ColumnHeightTest() {
        form.Show();
        // With 8 tiles to a row, 400 tiles fill 50 rows.
        Tiles->Count(400);  // 50 rows of tiles
        form.RefreshTileView();
        form.Form().WindowState(FormState::Normal);
    }

    // Gives the window's inner area ClientHeight rows.
    void SizeClient(int ClientHeight) {
        // The memory window's frame constants are added, so the inner height comes out as asked;
        // the assert checks this.
        form.Form().Height(ClientHeight + MemoryWindow::FrameTop + MemoryWindow::FrameSide);
        ASSERT_EQ(platform.Form().ClientSurface().InnerHeight(), ClientHeight);
    }

    MemoryPlatform platform{1920, 1200};
    // Declared after platform, so the 1920 x 1200 platform exists before the form receives it.
    MainForm form{platform};
};

TEST_F(ColumnHeightTest, SharesTheSpareHeightInWholeRowsAndFitsTheScrollRanges) {
    struct Case {
        const char* name;
        int client;
        int tileHeight;  // outer heights of the tile view and of the map list
        int mapHeight;
        int tileRows;  // rows in sight, scroll bar maximum and page
        int tileMax;
        int tilePage;
        int maps;
        int mapMax;
        int mapPage;
    };
    // With 600 rows the spare height is 90: two thirds (60) gives 3 tile rows, so 277 + 51 = 328,
    // and the third (30) adds no map row. The tile view's inner height of 324 shows 19 rows, so
    // the maximum is 50 - 19 = 31 and the page is 18. The list's inner height of 128 shows 2 of
    // the 26 maps in 1664 pixels, so the maximum is 24 and the page is 1.
    const Case cases[] = {
        {"lower than the column", 400, 277, 132, 16, 34, 15, 2, 24, 1},
        {"the column's own height", 510, 277, 132, 16, 34, 15, 2, 24, 1},
        {"a spare height of no whole map row", 600, 328, 132, 19, 31, 18, 2, 24, 1},
        {"one pixel short of a map row", 701, 396, 132, 23, 27, 22, 2, 24, 1},
        {"a map row", 702, 396, 196, 23, 27, 22, 3, 23, 2},
        {"a 1024 x 768 screen, maximized", 717, 413, 196, 24, 26, 23, 3, 23, 2},
        {"a 1920 x 1200 screen, maximized", 1149, 702, 324, 41, 9, 40, 5, 21, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A height of 1149 is only reached by maximizing on this screen. The spare height of 639
        // gives 25 tile rows and 3 map rows.
        if (c.client == 1149) {
            form.Form().WindowState(FormState::Maximized);
            ASSERT_EQ(platform.Form().ClientSurface().InnerHeight(), c.client);
        } else {
            form.Form().WindowState(FormState::Normal);
            SizeClient(c.client);
        }
        EXPECT_EQ(form.TileViewContainer().Height(), c.tileHeight);
        // Each scroll bar is 4 pixels shorter than its container, the two 2-pixel borders.
        EXPECT_EQ(form.TileViewScroll().Height(), c.tileHeight - 4);
        EXPECT_EQ(form.FrameViewContainer().Top(), c.tileHeight);
        EXPECT_EQ(form.FrameViewContainer().Height(), 101);
        EXPECT_EQ(form.TileMapViewContainer().Top(), c.tileHeight + 101);
        EXPECT_EQ(form.TileMapViewContainer().Height(), c.mapHeight);
        EXPECT_EQ(form.TileMapViewScroll().Height(), c.mapHeight - 4);
        EXPECT_EQ(form.TileMapViewer().Height(), 1664);

        EXPECT_EQ(form.TheTileView().VisibleRows(), c.tileRows);
        EXPECT_EQ(form.TileViewScroll().Max(), c.tileMax);
        EXPECT_EQ(form.TileViewScroll().LargeChange(), c.tilePage);
        EXPECT_EQ(form.TheTileMapView().VisibleMaps(), c.maps);
        EXPECT_EQ(form.TileMapViewScroll().Max(), c.mapMax);
        EXPECT_EQ(form.TileMapViewScroll().LargeChange(), c.mapPage);
    }
}

TEST_F(ColumnHeightTest, AResizeKeepsTheScrolledPlacesWithinTheNewRangesWithoutEvents) {
    SizeClient(510);
    auto& tileBar = dynamic_cast<MemoryScrollBar&>(form.TileViewScroll());
    auto& mapBar = dynamic_cast<MemoryScrollBar&>(form.TileMapViewScroll());
    // At 510 rows the maximums are 34 and 24, so both bars are dragged to their ends.
    tileBar.Drag(34);
    mapBar.Drag(24);
    int events = 0;
    for (MemoryScrollBar* bar : {&tileBar, &mapBar}) {
        bar->OnChange([&] { ++events; });
        bar->OnScroll([&] { ++events; });
    }

    // The maximums drop to 50 - 41 = 9 and 26 - 5 = 21, so the values are clamped down to them.
    form.Form().WindowState(FormState::Maximized);  // 41 rows of tiles and 5 maps in sight
    EXPECT_EQ(tileBar.Value(), 9);
    EXPECT_EQ(form.TileViewer().Top(), -17 * 9);
    EXPECT_EQ(mapBar.Value(), 21);
    EXPECT_EQ(form.TileMapViewer().Top(), -64 * 21);

    // The maximums rise again, and the clamped values stay within range, so they are kept.
    form.Form().WindowState(FormState::Normal);  // back to 510: the places stay
    EXPECT_EQ(tileBar.Max(), 34);
    EXPECT_EQ(tileBar.Value(), 9);
    EXPECT_EQ(form.TileViewer().Top(), -17 * 9);
    EXPECT_EQ(mapBar.Max(), 24);
    EXPECT_EQ(mapBar.Value(), 21);
    // Layout changes the bars without firing any change or scroll handler.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(tileBar.Tag(), "");
    EXPECT_EQ(mapBar.Tag(), "");
}

}  // namespace
}  // namespace tessarine
