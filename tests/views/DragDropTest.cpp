#include "views/DragDrop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditLayoutFixture.h"
#include "platform/MemorySystemColors.h"
#include "platform/MenuItem.h"
#include "platform/ScreenColor.h"
#include "platform/Timer.h"

namespace tessarine {
namespace {

using VariableModule::TileMaps;
using VariableModule::Tiles;

constexpr std::int32_t kGreen = ScreenColor(0, 192, 0);
constexpr std::int32_t kFace = MemorySystemColors::Face;

// The 2 x 2 frame at zoom 10 with the picture at (300, 50): cells at (300, 50), (461, 50),
// (300, 211) and (461, 211), each 160 pixels square.
class DragDropTest : public EditLayoutFixture {
  protected:
    DragDropTest() {
        SelectTwoByTwoMap(4, 3);
        LayOut(300, 50, 10, 2, 2, {32, 33, 34, 35});
    }

    // The four cells of each frame of the 2 x 2 map, frame after frame.
    static std::vector<int> MapCells() {
        std::vector<int> cells;
        for (std::int16_t frame = 1; frame <= 4; ++frame) {
            for (std::int16_t y = 1; y <= 2; ++y) {
                for (std::int16_t x = 1; x <= 2; ++x) {
                    cells.push_back(TileMaps->Tile(kTwoByTwoMap, frame, x, y));
                }
            }
        }
        return cells;
    }
};

TEST_F(DragDropTest, ADropStoresTheDraggedTileInTheCellUnderThePointerOfTheCurrentFrameOnly) {
    struct Case {
        float x;
        float y;
        int changedCell;  // 1..4 in frame 3, 0 for none
    };
    const Case cases[] = {
        {461, 60, 2},                                   // TileX 2, TileY 1
        {460, 60, 0},                                   // the gap between the cells
        {460.5f, 60, 0},                                // rounds to the gap (halves to even)
        {461.5f, 60, 2}, {300, 211, 3}, {620, 370, 4},  // the last pixel of the last cell
        {621, 371, 0},                                  // inside the picture's bounds, on no cell
        {299, 60, 0},                                   // left of the picture
        {400, 372, 0},                                  // below it
    };
    const std::vector<int> before = MapCells();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        TileMaps->Decompress(MapFileWithTwoByTwoFrames(4));
        LayOut(300, 50, 10, 2, 2, {32, 33, 34, 35});
        form.DragTile = 37;
        Window().Drop(c.x, c.y);
        std::vector<int> expected = before;
        if (c.changedCell != 0) {
            expected[static_cast<std::size_t>(8 + c.changedCell - 1)] = 36;  // tile 37 is 36
        }
        EXPECT_EQ(MapCells(), expected);
        EXPECT_EQ(form.DropCell, 0);
    }
}

TEST_F(DragDropTest, TheGreenOutlineFollowsTheCellUnderThePointerAndStaysOutsideThePicture) {
    Window().DragOver(305, 60);
    EXPECT_EQ(form.DropCell, 1);
    EXPECT_EQ(WindowPixel(299, 49), kGreen);  // (X - 1, Y - 1) to (X + 160, Y + 160)
    EXPECT_EQ(WindowPixel(460, 210), kGreen);
    EXPECT_NE(WindowPixel(300, 50), kGreen);

    Window().DragOver(470, 60);  // the next cell: the first outline goes, in button face
    EXPECT_EQ(form.DropCell, 2);
    EXPECT_EQ(WindowPixel(299, 100), kFace);
    EXPECT_EQ(WindowPixel(460, 100), kGreen);  // the gap line both outlines share
    EXPECT_EQ(WindowPixel(621, 100), kGreen);

    Window().DragOver(700, 60);  // outside the picture: the outline stays
    EXPECT_EQ(form.DropCell, 2);
    EXPECT_EQ(WindowPixel(621, 100), kGreen);

    Window().DragOver(460, 300);  // a gap line inside the picture: no outline
    EXPECT_EQ(form.DropCell, 0);
    EXPECT_EQ(WindowPixel(621, 100), kFace);
    EXPECT_EQ(WindowPixel(460, 100), kFace);
}

TEST_F(DragDropTest, AnOutlineLeftByAnEarlierPictureWithMoreCellsIsDroppedNotLookedUp) {
    Window().DragOver(470, 230);
    ASSERT_EQ(form.DropCell, 4);
    LayOut(300, 50, 10, 1, 1, {5});  // the edit view shows one tile now
    Window().DragOver(305, 60);
    EXPECT_EQ(form.DropCell, 1);
    EXPECT_EQ(WindowPixel(299, 49), kGreen);
}

TEST_F(DragDropTest, ADragStartsOnlyWithTheLeftButtonOnATileInTileMapMode) {
    struct Case {
        const char* name;
        std::int16_t selectedMap;
        std::int16_t button;
        float x;
        float y;
        std::int16_t dragged;  // 0: no drag
    };
    const Case cases[] = {
        {"tile 10 (column 2, row 2)", kTwoByTwoMap, 1, 22, 22, 10},
        {"on the last gap column: tile 8", kTwoByTwoMap, 1, 136, 5, 8},
        {"right of the view: no tile", kTwoByTwoMap, 1, 140, 5, 0},
        {"tile 40, the last", kTwoByTwoMap, 1, 136, 84, 40},
        {"below the last tile", kTwoByTwoMap, 1, 5, 90, 0},
        {"the right button", kTwoByTwoMap, 2, 22, 22, 0},
        {"both buttons", kTwoByTwoMap, 3, 22, 22, 0},
        {"no button", kTwoByTwoMap, 0, 22, 22, 0},
        {"tile mode", 0, 1, 22, 22, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.SelectedTileMap = c.selectedMap;
        form.SelectedTile = c.selectedMap == 0 ? 1 : 0;
        form.DragTile = 0;
        const int dragsBefore = Viewer().DragsStarted();
        Viewer().MouseMove(c.button, 0, c.x, c.y);
        EXPECT_EQ(Viewer().DragsStarted() - dragsBefore, c.dragged == 0 ? 0 : 1);
        EXPECT_EQ(form.DragTile, c.dragged);
    }
}

// A quick flick reaches its first move beyond the pressed tile: the press decides what goes.
TEST_F(DragDropTest, ADragTakesTheTileUnderThePress) {
    struct Case {
        const char* name;
        float pressX, pressY;  // no press when negative
        float moveX, moveY;
        std::int16_t dragged;  // 0: no drag
    };
    const Case cases[] = {
        {"pressed on tile 10, first move over tile 11", 22, 22, 40, 22, 10},
        {"pressed on tile 10, first move below the tiles", 33, 33, 33, 95, 10},
        {"pressed below the tiles, moved onto tile 10", 5, 90, 22, 22, 0},
        {"no press seen: the tile under the move", -1, -1, 40, 22, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.SelectedTileMap = kTwoByTwoMap;  // the last case's release selected a tile
        form.SelectedTile = 0;
        form.DragTile = 0;
        const int dragsBefore = Viewer().DragsStarted();
        if (c.pressX >= 0) {
            Viewer().MouseDown(1, 0, c.pressX, c.pressY);
        }
        Viewer().MouseMove(1, 0, c.moveX, c.moveY);
        EXPECT_EQ(Viewer().DragsStarted() - dragsBefore, c.dragged == 0 ? 0 : 1);
        EXPECT_EQ(form.DragTile, c.dragged);
        Viewer().MouseUp(1, 0, c.moveX, c.moveY);
    }
}

// The frame view shows the frame's 2 x 2 cells of 16 pixels centred in its image band (rows 16
// to 63): a drop on one acts as a drop on the same cell of the edit view.
TEST_F(DragDropTest, ADropOnACellOfTheFrameViewActsAsOnTheSameCellOfTheEditView) {
    const float left = static_cast<float>((FrameView().InnerWidth() - 32) / 2);
    const float top = 16 + 8;
    struct Case {
        float x, y;
        int changedCell;  // 1..4 in frame 3, 0 for none
    };
    const Case cases[] = {
        {left, top, 1},     {left + 16, top, 2}, {left + 15, top + 16, 3}, {left + 31, top + 31, 4},
        {left - 1, top, 0}, {left + 32, top, 0}, {left, top + 32, 0},      {left + 20, top - 1, 0},
    };
    const std::vector<int> before = MapCells();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        TileMaps->Decompress(MapFileWithTwoByTwoFrames(4));
        LayOut(300, 50, 10, 2, 2, {32, 33, 34, 35});
        form.DragTile = 37;
        FrameView().DragOver(c.x, c.y);
        EXPECT_EQ(form.DropCell, c.changedCell);  // outlined in the edit view
        FrameView().Drop(c.x, c.y);
        std::vector<int> expected = before;
        if (c.changedCell != 0) {
            expected[static_cast<std::size_t>(8 + c.changedCell - 1)] = 36;  // tile 37 is 36
        }
        EXPECT_EQ(MapCells(), expected);
        EXPECT_EQ(form.DropCell, 0);
    }
}

TEST_F(DragDropTest, ADropOnTheTileViewSelectsThatTileWithoutOutliningIt) {
    form.TileMapMenu().Enabled(true);
    form.AddHighlight(33);
    form.StartHighlight();
    Viewer().Drop(22, 22);
    EXPECT_EQ(form.SelectedTile, 10);
    EXPECT_EQ(form.SelectedTileMap, 0);
    EXPECT_EQ(form.HighlightCount, 0);
    EXPECT_EQ(form.HighlightTimer().Interval(), 0);
    EXPECT_TRUE(form.TileMapMenu().Enabled());  // left as it was

    Viewer().Drop(5, 90);  // below the last tile: nothing
    EXPECT_EQ(form.SelectedTile, 10);
}

TEST_F(DragDropTest, TheEditViewShowsTheDroppedTileAtOnce) {
    Tiles->Tile(37, std::string(256, '\x09'));
    form.DragTile = 37;
    Window().Drop(461, 60);
    ASSERT_GE(form.EditCellCount, 2);
    const EditCell& cell = form.EditCells[1];
    EXPECT_EQ(cell.Tile, 37);
    EXPECT_EQ(WindowPixel(cell.X + 1, cell.Y + 1), VariableModule::Palette->GetRGB(9));
}

}  // namespace
}  // namespace tessarine
