#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "platform/KeyCode.h"
#include "views/TileView.h"

namespace tessarine::testing {
namespace {

class KeyCommandsTest : public InputFixture {
  protected:
    // Clicks tile Tile in the tile view, scrolled to Scroll, then presses Key.
    void PressOnTile(int Tile, int Scroll, KeyCode Key) {
        // Scrolls to the top first, so that TileX and TileY, which measure from row 1, hit the
        // wanted tile; the scroll under test is set only after the click.
        dynamic_cast<MemoryScrollBar&>(form.TileViewScroll()).Drag(0);
        GameFolderTest::Click(form.TileViewer(), TileX(Tile), TileY(Tile));
        dynamic_cast<MemoryScrollBar&>(form.TileViewScroll())
            .Drag(static_cast<std::int16_t>(Scroll));
        EXPECT_TRUE(Window().KeyDown(Key));
    }
};

struct TileKeyCase {
    std::string name;
    int from;
    int scroll;  // the tile view's first row in sight before the key
    KeyCode key;
    int to;
    int scrollAfter;
};

// 400 tiles make 50 rows of eight; the maximized window shows 24 rows, so the bar runs from 0
// to 26.
TEST_F(KeyCommandsTest, InTileModeTheKeysMoveTheSelectionAsClicksDoAndKeepItInSight) {
    UseData(PatternTiles(400));
    ASSERT_EQ(form.TheTileView().VisibleRows(), 24);
    // Tile 192 ends row 24, the last in sight at scroll 0, so Right to 193 on row 25 scrolls one
    // row. The page keys move 24 rows, 192 tiles: 3 becomes 195 on row 25 (scroll 1), and 240
    // becomes 48 on row 6 (scroll 5).
    const std::vector<TileKeyCase> cases = {
        {"left", 10, 0, KeyCode::Left, 9, 0},
        {"right", 10, 0, KeyCode::Right, 11, 0},
        {"left at the first tile", 1, 0, KeyCode::Left, 1, 0},
        {"right at the last tile", 400, 26, KeyCode::Right, 400, 26},
        {"right into the row below the view", 192, 0, KeyCode::Right, 193, 1},
        {"left into the row above the view", 209, 26, KeyCode::Left, 208, 25},
        {"up", 10, 0, KeyCode::Up, 2, 0},
        {"up in the first row", 3, 0, KeyCode::Up, 3, 0},
        {"down", 10, 0, KeyCode::Down, 18, 0},
        {"down in the last row", 395, 26, KeyCode::Down, 395, 26},
        {"home", 300, 26, KeyCode::Home, 1, 0},
        {"end", 5, 0, KeyCode::End, 400, 26},
        {"page down", 3, 0, KeyCode::PageDown, 195, 1},
        {"page down near the end", 350, 26, KeyCode::PageDown, 400, 26},
        {"page up", 240, 26, KeyCode::PageUp, 48, 5},
        {"page up near the start", 20, 0, KeyCode::PageUp, 1, 0},
        {"the selection scrolled out of sight comes back", 4, 26, KeyCode::Right, 5, 0},
    };
    for (const TileKeyCase& row : cases) {
        SCOPED_TRACE(row.name);
        PressOnTile(row.from, row.scroll, row.key);
        EXPECT_EQ(form.SelectedTile, row.to);
        EXPECT_EQ(form.TileViewScroll().Value(), row.scrollAfter);
        // The viewer surface moves up 17 pixels, the tile pitch, per scrolled row.
        EXPECT_EQ(form.TileViewer().Top(), -17 * row.scrollAfter);
        // As a click on the tile: the edit view shows it and it is outlined.
        ASSERT_EQ(form.EditCellCount, 1);
        EXPECT_EQ(form.EditCells[0].Tile, row.to);
        EXPECT_EQ(Outlined(), std::vector<std::int16_t>{static_cast<std::int16_t>(row.to)});
    }
    ExpectNoMessages();
}

TEST_F(KeyCommandsTest, DownAboveAShortLastRowWithNoTileBelowGoesToTheLastTile) {
    // Down from 14 would land on 22, which does not exist, so the selection goes to the last tile,
    // 19.
    UseData(PatternTiles(19));  // rows 1-8, 9-16, 17-19
    PressOnTile(14, 0, KeyCode::Down);
    EXPECT_EQ(form.SelectedTile, 19);
}

TEST_F(KeyCommandsTest, InTileMapModeLeftAndRightStepTheFrameAndUpAndDownTheMap) {
    UseData(PatternTiles(40));
    ClickMap(11);  // four frames
    MemoryWindow& window = Window();
    EXPECT_TRUE(window.KeyDown(KeyCode::Right));
    EXPECT_TRUE(window.KeyDown(KeyCode::Right));
    EXPECT_EQ(form.FrameViewScroll().Value(), 3);
    EXPECT_EQ(At(form.FrameViewContainer()).Printed().back().Text, "Frame 2 of 3");
    EXPECT_TRUE(window.KeyDown(KeyCode::Left));
    EXPECT_EQ(form.FrameViewScroll().Value(), 2);
    window.KeyDown(KeyCode::Left);
    window.KeyDown(KeyCode::Left);
    // Stepping stops at 1 rather than wrapping round as the player does.
    EXPECT_EQ(form.FrameViewScroll().Value(), 1);
    EXPECT_EQ(form.SelectedTile, 0);

    // Three rows of the list are in sight; the selected map's row is kept among them.
    EXPECT_TRUE(window.KeyDown(KeyCode::Down));
    EXPECT_EQ(form.SelectedTileMap, 12);
    EXPECT_EQ(form.FrameViewScroll().Value(), 1);  // a new map starts at its first frame
    // Map 12 is kept in sight as the last of three 64-pixel rows, so map 10 is at the top; Up to
    // 10 keeps this, and Up to 9 scrolls one row back.
    EXPECT_EQ(form.TileMapViewScroll().Value(), 9);
    EXPECT_EQ(form.TileMapViewer().Top(), -64 * 9);
    window.KeyDown(KeyCode::Up);
    window.KeyDown(KeyCode::Up);
    EXPECT_EQ(form.SelectedTileMap, 10);
    EXPECT_EQ(form.TileMapViewScroll().Value(), 9);
    window.KeyDown(KeyCode::Up);
    EXPECT_EQ(form.SelectedTileMap, 9);
    EXPECT_EQ(form.TileMapViewScroll().Value(), 8);
    EXPECT_TRUE(form.TileMapMenu().Enabled());

    ClickMap(1);
    window.KeyDown(KeyCode::Up);
    EXPECT_EQ(form.SelectedTileMap, 1);
    // Scroll 23 brings maps 24 to 26 into sight, so the click hits map 26, and Down goes no
    // further.
    dynamic_cast<MemoryScrollBar&>(form.TileMapViewScroll()).Drag(23);
    GameFolderTest::Click(form.TileMapViewer(), 20, 64 * 25 + 10);  // the last map
    window.KeyDown(KeyCode::Down);
    EXPECT_EQ(form.SelectedTileMap, 26);
    ExpectNoMessages();
}

TEST_F(KeyCommandsTest, BRAndIPickTheToolsAndXSwapsTheButtonsColours) {
    UseData(PatternTiles(8));
    MemoryWindow& window = Window();
    const std::vector<std::uint32_t> penStrip = PixelsOf(form.FormSurface());
    EXPECT_TRUE(window.KeyDown(KeyCode::R));
    EXPECT_EQ(form.ActiveTool, 2);
    EXPECT_NE(PixelsOf(form.FormSurface()), penStrip);  // the strip shows it
    EXPECT_TRUE(window.KeyDown(KeyCode::I));
    EXPECT_EQ(form.ActiveTool, 3);
    EXPECT_TRUE(window.KeyDown(KeyCode::B));
    EXPECT_EQ(form.ActiveTool, 1);
    EXPECT_EQ(PixelsOf(form.FormSurface()), penStrip);

    // Left 255, right 0 at start; the selection ring follows the left button's colour.
    const Raster& image = At(form.FormSurface()).Image();
    const PalettePanel& panel = Panel();
    const int ringX = panel.XPos();
    // With the left colour 255 the ring at swatch 0 is not in the frame colour; once X makes the
    // left colour 0, it is.
    const int ringY = panel.YPos() + panel.GridTop() + 1;  // swatch 0's ring, top-left
    EXPECT_NE(image.Pixel(ringX, ringY), panel.FrameColor());
    EXPECT_TRUE(window.KeyDown(KeyCode::X));
    EXPECT_EQ(VariableModule::Palette->MouseColor1(), 0);
    EXPECT_EQ(VariableModule::Palette->MouseColor2(), 255);
    EXPECT_EQ(image.Pixel(ringX, ringY), panel.FrameColor());
    window.KeyDown(KeyCode::X);
    EXPECT_EQ(VariableModule::Palette->MouseColor1(), 255);
    EXPECT_EQ(PixelsOf(form.FormSurface()), penStrip);  // the indicator and ring as before
}

TEST_F(KeyCommandsTest, KeysWithShiftCtrlOrAltAndOtherKeysAreLeftAlone) {
    UseData(PatternTiles(40));
    GameFolderTest::Click(form.TileViewer(), TileX(10), TileY(10));
    const Views before = ViewsNow();
    MemoryWindow& window = Window();
    // Modifier values 1, 2 and 4 each leave the key unhandled, with the selection, the tool and
    // every view as before.
    for (const std::int16_t shift : {1, 2, 4}) {
        for (const KeyCode key :
             {KeyCode::Left, KeyCode::Right, KeyCode::Down, KeyCode::R, KeyCode::X}) {
            EXPECT_FALSE(window.KeyDown(key, shift));
        }
    }
    EXPECT_FALSE(window.KeyDown(KeyCode::Q));
    EXPECT_FALSE(window.KeyDown(KeyCode::None));
    EXPECT_EQ(form.SelectedTile, 10);
    EXPECT_EQ(form.ActiveTool, 1);
    EXPECT_TRUE(ViewsNow() == before);
}

TEST(KeyCommandsWithoutDataTest, TheArrowsMoveNothingBeforeAFolderIsOpened) {
    MemoryPlatform platform;
    MainForm form{platform};
    form.Show();
    // With no data the arrows and End go unhandled, but the tool keys work.
    EXPECT_FALSE(platform.Form().KeyDown(KeyCode::Right));
    EXPECT_FALSE(platform.Form().KeyDown(KeyCode::End));
    EXPECT_EQ(form.SelectedTile, 0);
    EXPECT_TRUE(platform.Form().KeyDown(KeyCode::R));  // the tools are there from the start
    EXPECT_EQ(form.ActiveTool, 2);
    EXPECT_TRUE(platform.Script().Messages().empty());
}

}  // namespace
}  // namespace tessarine::testing
