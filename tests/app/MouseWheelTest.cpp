/*
 * Checks how the mouse wheel scrolls each view of the main window: the tile and tile map lists,
 * the frame view and the palette panel. InputFixture supplies the form, the platform and helpers
 * such as At, which reaches a surface's in-memory kind to send wheel events, and UseData, which
 * loads tiles before each test. A table of WheelCase rows turns one or more wheel deltas over a
 * surface into the scroll bar value expected afterwards, so whole notches, partial notches and
 * changes of direction share one loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "platform/MemoryScreen.h"

namespace tessarine::testing {
namespace {

// Wheel deltas are given in these units; the cases use whole multiples of a notch as well as
// smaller raw steps.
constexpr int kNotch = Surface::WheelDeltaPerNotch;

class MouseWheelTest : public InputFixture {
  protected:
    // 50 rows of tiles, 24 of them in sight in the maximized window: the bar goes to 26.
    MouseWheelTest() { UseData(PatternTiles(400)); }
};

// Turns of the wheel over a view: Deltas in wheel units, the bar's value afterwards.
struct WheelCase {
    std::string name;
    // where picks the surface that receives the wheel and bar the scroll bar that is checked; both
    // take the form because the table is built before the form's views are reached.
    std::function<Surface&(MainForm&)> where;
    std::function<ScrollBar&(MainForm&)> bar;
    std::vector<int> deltas;
    // The bar's value after all the deltas, starting from 0.
    int value;
};

TEST_F(MouseWheelTest, ANotchScrollsTheListsByThreeArrowClicksAndSmallStepsAddUp) {
    const auto tileViewer = [](MainForm& f) -> Surface& { return f.TileViewer(); };
    const auto tileContainer = [](MainForm& f) -> Surface& { return f.TileViewContainer(); };
    const auto tileBar = [](MainForm& f) -> ScrollBar& { return f.TileViewScroll(); };
    const auto mapViewer = [](MainForm& f) -> Surface& { return f.TileMapViewer(); };
    const auto mapContainer = [](MainForm& f) -> Surface& { return f.TileMapViewContainer(); };
    const auto mapBar = [](MainForm& f) -> ScrollBar& { return f.TileMapViewScroll(); };
    // With 50 rows and 24 in sight, the bar tops out at 50 - 24 = 26, so nine notches (27 clicks)
    // stop at 26. Partial notches are kept until they add up: four -30 steps give 3 and three give
    // 0. A +30 after -90 drops the remainder, so the last -90 starts afresh and gives 0 again.
    const std::vector<WheelCase> cases = {
        {"one notch down the tiles", tileViewer, tileBar, {-kNotch}, 3},
        {"two notches", tileViewer, tileBar, {-kNotch, -kNotch}, 6},
        {"a notch of two at once", tileViewer, tileBar, {-2 * kNotch}, 6},
        {"down and back up", tileViewer, tileBar, {-kNotch, -kNotch, kNotch}, 3},
        {"up at the top", tileViewer, tileBar, {kNotch}, 0},
        {"past the end stops there", tileViewer, tileBar, {-9 * kNotch}, 26},
        {"beside the tiles", tileContainer, tileBar, {-kNotch}, 3},
        {"quarter notches make one", tileViewer, tileBar, {-30, -30, -30, -30}, 3},
        {"three quarters make none", tileViewer, tileBar, {-30, -30, -30}, 0},
        {"a turn back starts afresh", tileViewer, tileBar, {-90, 30, -90}, 0},
        {"one notch down the maps", mapViewer, mapBar, {-kNotch}, 3},
        {"beside the maps", mapContainer, mapBar, {-kNotch}, 3},
        {"small steps over the maps", mapViewer, mapBar, {-60, -60}, 3},
    };
    for (const WheelCase& row : cases) {
        SCOPED_TRACE(row.name);
        ScrollBar& bar = row.bar(form);
        // Drag(0) puts the bar back at the top, so each row starts from 0 whatever the previous
        // row left.
        dynamic_cast<MemoryScrollBar&>(bar).Drag(0);
        MemorySurface& where = At(row.where(form));
        for (const int delta : row.deltas) {
            where.MouseWheel(delta, 0, 5, 5);
        }
        EXPECT_EQ(bar.Value(), row.value);
        where.MouseWheel(1, 0, 5, 5);  // a turn back drops what is left of a notch
    }
    // The bar's own handler moved the view.
    EXPECT_EQ(form.TileViewer().Top(), -17 * form.TileViewScroll().Value());
    EXPECT_EQ(form.TileMapViewer().Top(), -64 * form.TileMapViewScroll().Value());
}

TEST_F(MouseWheelTest, TheUsersWheelSettingSetsTheArrowClicksOfANotch) {
    // With one line per notch configured, a notch becomes one arrow click instead of three.
    platform.ScreenState().WheelScrollLines(1);
    At(form.TileViewer()).MouseWheel(-kNotch, 0, 5, 5);
    EXPECT_EQ(form.TileViewScroll().Value(), 1);
}

TEST_F(MouseWheelTest, ANotchOverTheFrameViewStepsOneFrame) {
    ClickMap(11);  // a map of four frames
    MemorySurface& frames = At(form.FrameViewContainer());
    // Over the frame view a notch is one step, not three: one notch down gives 2, two more give 4,
    // a further one stays at 4 as the end, and one up returns to 3.
    frames.MouseWheel(-kNotch, 0, 50, 30);
    EXPECT_EQ(form.FrameViewScroll().Value(), 2);
    frames.MouseWheel(-2 * kNotch, 0, 50, 30);
    EXPECT_EQ(form.FrameViewScroll().Value(), 4);
    frames.MouseWheel(-kNotch, 0, 50, 30);
    EXPECT_EQ(form.FrameViewScroll().Value(), 4);
    frames.MouseWheel(kNotch, 0, 50, 30);
    EXPECT_EQ(form.FrameViewScroll().Value(), 3);
    // Drawn as the scroll bar draws it.
    const std::vector<PrintedText>& printed = frames.Printed();
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back().Text, "Frame 2 of 3");
}

TEST_F(MouseWheelTest, ANotchOverThePalettePanelScrollsOneColumnAndElsewhereOnTheWindowNothing) {
    // One notch moves the panel one column: from 1 to 2, three notches to 5, one back to 4, and
    // ten back stop at column 1.
    const auto [x, y] = Swatch(20);
    MemorySurface& window = At(form.FormSurface());
    window.MouseWheel(-kNotch, 0, x, y);
    EXPECT_EQ(Panel().FirstColumn(), 2);
    window.MouseWheel(-3 * kNotch, 0, x, y);
    EXPECT_EQ(Panel().FirstColumn(), 5);
    window.MouseWheel(kNotch, 0, x, y);
    EXPECT_EQ(Panel().FirstColumn(), 4);
    window.MouseWheel(10 * kNotch, 0, x, y);
    EXPECT_EQ(Panel().FirstColumn(), 1);

    // Over the edit view the wheel does nothing: neither the panel's first column nor any view
    // changes.
    const auto [ex, ey] = EditPixel(1, 8, 8);
    const Views before = ViewsNow();
    window.MouseWheel(-kNotch, 0, ex, ey);
    EXPECT_EQ(Panel().FirstColumn(), 1);
    EXPECT_TRUE(ViewsNow() == before);
}

TEST(MouseWheelWithoutDataTest, TheWheelMovesNothingBeforeAFolderIsOpened) {
    MemoryPlatform platform;
    MainForm form{platform};
    form.Show();
    // With no data loaded, the wheel over the tile viewer and the frame view leaves both bars at 0
    // and raises no message.
    dynamic_cast<MemorySurface&>(form.TileViewer()).MouseWheel(-kNotch, 0, 5, 5);
    dynamic_cast<MemorySurface&>(form.FrameViewContainer()).MouseWheel(-kNotch, 0, 5, 5);
    EXPECT_EQ(form.TileViewScroll().Value(), 0);
    EXPECT_EQ(form.FrameViewScroll().Value(), 0);
    EXPECT_TRUE(platform.Script().Messages().empty());
}

}  // namespace
}  // namespace tessarine::testing
