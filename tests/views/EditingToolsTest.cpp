#include "views/EditingTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EditLayoutFixture.h"
#include "platform/CursorPictures.h"
#include "platform/MemorySystemColors.h"
#include "platform/ScreenColor.h"

namespace tessarine {
namespace {

using VariableModule::Palette;
using VariableModule::Tiles;

constexpr std::int16_t kLeft = 5;   // MouseColor1 in these tests
constexpr std::int16_t kRight = 9;  // MouseColor2

// One tile (tile 3, all colour 0) at zoom 10 with the picture at (300, 50), the pen active.
class EditingToolsTest : public EditLayoutFixture {
  protected:
    EditingToolsTest() {
        form.SelectedTile = 3;
        LayOut(300, 50, 10, 1, 1, {3});
        Palette->MouseColor1(kLeft);
        Palette->MouseColor2(kRight);
    }

    // The window point in the middle of tile pixel (X, Y) of edit cell Cell.
    float AtX(int X, int Cell = 1) const {
        return form.EditCells[Cell - 1].X + form.EditZoom * (X - 0.5f);
    }
    float AtY(int Y, int Cell = 1) const {
        return form.EditCells[Cell - 1].Y + form.EditZoom * (Y - 0.5f);
    }

    // The top-left window pixel of the square of tile pixel (X, Y) in cell Cell: a square's
    // colour, free of the marks and crosses drawn inside it.
    int CornerX(int X, int Cell = 1) const {
        return form.EditCells[Cell - 1].X + form.EditZoom * (X - 1);
    }
    int CornerY(int Y, int Cell = 1) const {
        return form.EditCells[Cell - 1].Y + form.EditZoom * (Y - 1);
    }
    std::int32_t Shown(int X, int Y, int Cell = 1) {
        return WindowPixel(CornerX(X, Cell), CornerY(Y, Cell));
    }

    void Press(std::int16_t Button, float X, float Y) { Window().MouseDown(Button, 0, X, Y); }
    void Move(std::int16_t Button, float X, float Y) { Window().MouseMove(Button, 0, X, Y); }
    void Release(std::int16_t Button, float X, float Y) { Window().MouseUp(Button, 0, X, Y); }

    // The row of pixels Y of tile Tile as colour indexes.
    static std::vector<int> Row(std::int16_t Tile, std::int16_t Y) {
        std::vector<int> row;
        for (std::int16_t x = 1; x <= 16; ++x) {
            row.push_back(Tiles->GetPixel(Tile, x, Y));
        }
        return row;
    }
};

TEST_F(EditingToolsTest, EachToolActsOnThePixelByButton) {
    struct Case {
        const char* name;
        std::int16_t tool;
        std::int16_t button;
        std::int16_t before;  // the pixel's colour
        std::int16_t after;
        std::int16_t left;  // MouseColor1 and MouseColor2 afterwards
        std::int16_t right;
    };
    const Case cases[] = {
        {"pen, left", 1, 1, 0, kLeft, kLeft, kRight},
        {"pen, right", 1, 2, 0, kRight, kLeft, kRight},
        {"pen, middle", 1, 4, 0, 0, kLeft, kRight},
        {"replacer, left on MouseColor1", 2, 1, kLeft, kRight, kLeft, kRight},
        {"replacer, left on another colour", 2, 1, 6, 6, kLeft, kRight},
        {"replacer, right on MouseColor2", 2, 2, kRight, kLeft, kLeft, kRight},
        {"replacer, right on another colour", 2, 2, kLeft, kLeft, kLeft, kRight},
        {"colour pick, left", 3, 1, 7, 7, 7, kRight},
        {"colour pick, right", 3, 2, 7, 7, kLeft, 7},
        {"no tool", 0, 1, 0, 0, kLeft, kRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Palette->MouseColor1(kLeft);
        Palette->MouseColor2(kRight);
        form.ActiveTool = c.tool;
        Tiles->SetPixel(3, 4, 2, c.before);
        Release(c.button, AtX(4), AtY(2));
        EXPECT_EQ(Tiles->GetPixel(3, 4, 2), c.after);
        EXPECT_EQ(Palette->MouseColor1(), c.left);
        EXPECT_EQ(Palette->MouseColor2(), c.right);
        EXPECT_EQ(Tiles->GetPixel(3, 5, 2), 0);  // the neighbour stays
    }
}

TEST_F(EditingToolsTest, AClickPaintsOnceOnTheRelease) {
    Move(0, AtX(2), AtY(2));
    EXPECT_EQ(Tiles->GetPixel(3, 2, 2), 0);
    Release(1, AtX(2), AtY(2));
    EXPECT_EQ(Tiles->GetPixel(3, 2, 2), kLeft);
}

TEST_F(EditingToolsTest, APenDragPaintsEveryPixelPassedOverEvenBetweenSparseMoves) {
    Move(1, AtX(1), AtY(1));
    Move(1, AtX(16), AtY(1));  // fifteen pixels on in one move
    Move(1, AtX(1), AtY(16));  // the diagonal back
    Release(1, AtX(1), AtY(16));
    EXPECT_EQ(Row(3, 1), std::vector<int>(16, kLeft));
    int painted = 0;
    for (std::int16_t y = 1; y <= 16; ++y) {
        for (std::int16_t x = 1; x <= 16; ++x) {
            painted += Tiles->GetPixel(3, x, y) == kLeft ? 1 : 0;
        }
        EXPECT_EQ(Tiles->GetPixel(3, static_cast<std::int16_t>(17 - y), y), kLeft) << y;
    }
    EXPECT_EQ(painted, 16 + 15);  // the row and the diagonal, nothing beside them
    EXPECT_EQ(form.PreviewX, 1);  // the preview follows the pointer, not the filled line
    EXPECT_EQ(form.PreviewY, 16);
}

// The window system reports the first move of a quick flick far from the press: the stroke
// still runs from the press point, and a press and release in one place paints that pixel.
TEST_F(EditingToolsTest, AStrokeRunsFromWhereTheButtonWentDown) {
    struct Case {
        const char* name;
        std::int16_t tool;
        int before;   // the tile's colour before the stroke
        int after;    // the colour the stroke leaves
        int movedTo;  // the pixel column of the only move, 0 for none
    };
    const Case cases[] = {
        {"pen flick", 1, 0, kLeft, 8},
        {"replacer flick", 2, kLeft, kRight, 8},
        {"pen press and release", 1, 0, kLeft, 0},
        {"replacer press and release", 2, kLeft, kRight, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.ActiveTool = c.tool;
        for (std::int16_t y = 1; y <= 16; ++y) {
            for (std::int16_t x = 1; x <= 16; ++x) {
                Tiles->SetPixel(3, x, y, static_cast<std::int16_t>(c.before));
            }
        }
        Press(1, AtX(1), AtY(1));
        EXPECT_EQ(Tiles->GetPixel(3, 1, 1), c.after);  // at once, as the button goes down
        const int last = c.movedTo == 0 ? 1 : c.movedTo;
        if (c.movedTo != 0) {
            Move(1, AtX(last), AtY(1));
        }
        Release(1, AtX(last), AtY(1));
        std::vector<int> expected(16, c.before);
        std::fill(expected.begin(), expected.begin() + last, c.after);
        EXPECT_EQ(Row(3, 1), expected);
        EXPECT_EQ(Row(3, 2), std::vector<int>(16, c.before));
    }
}

TEST_F(EditingToolsTest, TheColourPickActsOnTheReleaseNotOnThePress) {
    form.ActiveTool = 3;
    Tiles->SetPixel(3, 2, 2, 7);
    Press(1, AtX(2), AtY(2));
    EXPECT_EQ(Palette->MouseColor1(), kLeft);
    EXPECT_EQ(form.ActiveTool, 3);
    Release(1, AtX(2), AtY(2));
    EXPECT_EQ(Palette->MouseColor1(), 7);
    EXPECT_EQ(form.ActiveTool, 1);
}

TEST_F(EditingToolsTest, APixelThatHasTheColourIsNotWrittenAgainAndItsTileNotRedrawn) {
    form.RefreshTileView();
    Tiles->SetPixel(3, 2, 2, kLeft);
    const std::int32_t marker = ScreenColor(1, 2, 3);
    Viewer().SetPixel(35, 1, marker);  // tile 3's first pixel in the tile view
    Move(1, AtX(2), AtY(2));
    EXPECT_EQ(Viewer().Image().Pixel(35, 1), marker);
    Move(1, AtX(3), AtY(2));
    EXPECT_EQ(Tiles->GetPixel(3, 3, 2), kLeft);
    EXPECT_EQ(Viewer().Image().Pixel(35, 1), MemorySystemColors::Face);  // colour 0 there
}

TEST_F(EditingToolsTest, TheFilledLineRunsOnlyBetweenTwoMovesHoldingTheSameButton) {
    struct Case {
        const char* name;
        std::int16_t tool;
        std::int16_t firstButton;
        bool releaseBetween;
        bool releaseOnly;      // the left button comes up at pixel 6 with no move there first
        std::vector<int> row;  // row 2 after moves at pixel 2 and pixel 6 of row 2
    };
    const int l = kLeft;
    const Case cases[] = {
        {"pen drag", 1, 1, false, false, {0, l, l, l, l, l, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a hover, then a drag",
         1,
         0,
         false,
         false,
         {0, 0, 0, 0, 0, l, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"another button first",
         1,
         2,
         false,
         false,
         {0, kRight, 0, 0, 0, l, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a release between", 1, 1, true, false, {0, l, 0, 0, 0, l, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"colour pick drag", 3, 1, false, false, std::vector<int>(16, 0)},
        {"a quick stroke released away from its last move",
         1,
         1,
         false,
         true,
         {0, l, l, l, l, l, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a release of another button",
         1,
         2,
         false,
         true,
         {0, kRight, 0, 0, 0, l, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tiles->Tile(3, std::string(256, '\0'));
        Palette->MouseColor1(kLeft);
        Palette->MouseColor2(kRight);
        form.ActiveTool = c.tool;
        Move(c.firstButton, AtX(2), AtY(2));
        if (c.releaseBetween) {
            Release(c.firstButton, AtX(2), AtY(2));
        }
        if (!c.releaseOnly) {
            Move(1, AtX(6), AtY(2));
        }
        Release(1, AtX(6), AtY(2));
        EXPECT_EQ(Row(3, 2), c.row);
    }
}

TEST_F(EditingToolsTest, TheReplacerStrokeChangesOnlyPixelsOfMouseColor1) {
    form.ActiveTool = 2;
    for (std::int16_t x = 1; x <= 16; x += 2) {
        Tiles->SetPixel(3, x, 1, kLeft);
        Tiles->SetPixel(3, static_cast<std::int16_t>(x + 1), 1, 6);
    }
    Move(1, AtX(1), AtY(1));
    Move(1, AtX(16), AtY(1));
    std::vector<int> expected;
    for (int i = 0; i < 8; ++i) {
        expected.insert(expected.end(), {kRight, 6});
    }
    EXPECT_EQ(Row(3, 1), expected);
}

TEST_F(EditingToolsTest, BothButtonsHeldOnlyMoveThePreview) {
    Move(3, AtX(2), AtY(2));
    Move(3, AtX(9), AtY(2));
    EXPECT_EQ(Row(3, 2), std::vector<int>(16, 0));
    EXPECT_EQ(form.PreviewX, 9);
    EXPECT_EQ(Shown(9, 2), Palette->GetRGB(kLeft));
}

TEST_F(EditingToolsTest, TheRightButtonPaintsMouseColor2UnderAPreviewOfMouseColor1) {
    Move(2, AtX(3), AtY(3));
    EXPECT_EQ(Tiles->GetPixel(3, 3, 3), kRight);
    EXPECT_EQ(Shown(3, 3), Palette->GetRGB(kLeft));
    Move(0, AtX(4), AtY(3));  // moving on shows the real colour
    EXPECT_EQ(Shown(3, 3), Palette->GetRGB(kRight));
    EXPECT_EQ(Shown(4, 3), Palette->GetRGB(kLeft));
    EXPECT_EQ(form.PreviewCell, 1);
    EXPECT_EQ(form.PreviewX, 4);
    EXPECT_EQ(form.PreviewY, 3);

    Move(0, 200, 60);  // out of the picture: the preview goes
    EXPECT_EQ(form.PreviewCell, 0);
    EXPECT_EQ(Shown(4, 3), MemorySystemColors::Face);  // colour 0 is a button-face square
}

TEST_F(EditingToolsTest, TheColourPickReturnsToThePenOnReleaseButNotWhileDragging) {
    form.ActiveTool = 3;
    Tiles->SetPixel(3, 2, 2, 7);
    Tiles->SetPixel(3, 3, 2, 8);
    Move(1, AtX(2), AtY(2));
    EXPECT_EQ(Palette->MouseColor1(), 7);
    Move(1, AtX(3), AtY(2));
    EXPECT_EQ(Palette->MouseColor1(), 8);
    EXPECT_EQ(form.ActiveTool, 3);
    EXPECT_NE(Shown(3, 2), Palette->GetRGB(8));  // no preview with the colour pick

    Release(1, AtX(2), AtY(2));
    EXPECT_EQ(Palette->MouseColor1(), 7);
    EXPECT_EQ(form.ActiveTool, 1);
    EXPECT_EQ(Shown(2, 2), Palette->GetRGB(7));  // the pen's preview is back at once
}

TEST_F(EditingToolsTest, ThePointerShowsTheToolOverThePictureOnly) {
    const float panelX = Window().InnerWidth() - Palette->Width() + 50.0f;
    struct Case {
        const char* name;
        std::int16_t tool;
        float x;
        float y;
        PointerShape pointer;
        CursorPicture icon;
    };
    // Each case starts from the replacer's icon shown.
    const Case cases[] = {
        {"pen", 1, 305, 55, PointerShape::Custom, CursorPictures::Pen()},
        {"replacer", 2, 305, 55, PointerShape::Custom, CursorPictures::Replacer()},
        {"colour pick", 3, 305, 55, PointerShape::Custom, CursorPictures::ColorPick()},
        {"no tool keeps the icon", 0, 305, 55, PointerShape::Custom, CursorPictures::Replacer()},
        {"left of the panel", 1, 200, 55, PointerShape::Default, CursorPictures::Replacer()},
        {"over the panel it decides", 1, panelX, 335, PointerShape::Custom,
         CursorPictures::Replacer()},
        {"below the panel", 1, panelX, 336, PointerShape::Default, CursorPictures::Replacer()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window().MouseIcon(CursorPictures::Replacer());
        Window().MousePointer(PointerShape::Custom);
        form.ActiveTool = c.tool;
        form.ApplyTool(0, static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y), false);
        EXPECT_EQ(Window().MousePointer(), c.pointer);
        EXPECT_EQ(Window().MouseIcon(), c.icon);
    }
}

TEST_F(EditingToolsTest, APointOnTheGapActsOnTheLastPixelOfTheCellBeforeIt) {
    LayOut(300, 50, 10, 2, 2, {31, 32, 33, 34});
    form.SelectedTile = 0;
    struct Case {
        std::int16_t x;
        std::int16_t y;
        std::int16_t cell;
        std::int16_t px;
        std::int16_t py;
    };
    const Case cases[] = {
        {460, 60, 1, 16, 2},                          // the gap column
        {461, 60, 2, 1, 2},                           // the next cell starts one pixel on
        {305, 210, 1, 1, 16},                         // the gap row
        {305, 211, 3, 1, 1},  {621, 371, 4, 16, 16},  // the picture's far edges count as inside
        {300, 50, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        const std::int16_t tile = form.EditCells[c.cell - 1].Tile;
        Tiles->Tile(tile, std::string(256, '\0'));
        form.ApplyTool(1, c.x, c.y, true);
        EXPECT_EQ(form.HoverCell, c.cell);
        EXPECT_EQ(form.HoverX, c.px);
        EXPECT_EQ(form.HoverY, c.py);
        EXPECT_EQ(Tiles->GetPixel(tile, c.px, c.py), kLeft);
    }
}

TEST_F(EditingToolsTest, NoCellIsHitAtZoomZero) {
    LayOut(300, 50, 0, 1, 1, {3});
    form.ApplyTool(1, 300, 50, true);
    EXPECT_EQ(form.HoverCell, 0);
    EXPECT_EQ(form.PreviewCell, 0);
    EXPECT_EQ(Tiles->GetPixel(3, 1, 1), 0);
    EXPECT_TRUE(platform.Script().Messages().empty());
}

TEST_F(EditingToolsTest, APreviewOfACellThatIsGoneIsDroppedNotLookedUp) {
    for (const float x : {AtX(2), 200.0f}) {  // moving within the picture, and out of it
        form.PreviewCell = 4;
        form.PreviewX = 3;
        form.PreviewY = 3;
        Move(0, x, AtY(2));
        EXPECT_TRUE(platform.Script().Messages().empty());
        EXPECT_NE(form.PreviewCell, 4);
    }
}

TEST_F(EditingToolsTest, APaintedPixelShowsInEveryCellOfItsTileAndNowhereElse) {
    LayOut(300, 50, 10, 2, 2, {5, 6, 5, 7});
    form.SelectedTile = 0;
    const std::int32_t marker = ScreenColor(1, 2, 3);
    Window().SetPixel(CornerX(9, 2), CornerY(9, 2), marker);
    Window().SetPixel(CornerX(9, 1), CornerY(9, 1), marker);
    Move(2, AtX(4, 1), AtY(3, 1));
    EXPECT_EQ(Tiles->GetPixel(5, 4, 3), kRight);
    EXPECT_EQ(Shown(4, 3, 3), Palette->GetRGB(kRight));
    EXPECT_EQ(Shown(4, 3, 1), Palette->GetRGB(kLeft));  // under the preview
    EXPECT_EQ(Shown(9, 9, 2), marker);                  // nothing else is redrawn
    EXPECT_EQ(Shown(9, 9, 1), marker);
}

TEST_F(EditingToolsTest, The17thColourBringsTheMarksToTheWholeViewAndThe16thTakesThemAway) {
    std::string tile(256, '\0');
    for (std::size_t i = 0; i < tile.size(); ++i) {
        tile[i] = static_cast<char>(i % 16);  // every row uses colours 0 to 15
    }
    Tiles->Tile(3, tile);
    form.DrawEditView(false);
    ASSERT_GE(form.EditZoom, 3);
    const EditCell cell = form.EditCells[0];
    // The middle of the top edge of pixel (2, 1)'s inner rectangle, far from the pixel painted.
    const int markX = cell.X + form.EditZoom + form.EditZoom / 2;
    const int markY = cell.Y + 1;
    const std::int32_t red = ScreenColor(255, 0, 0);
    EXPECT_NE(WindowPixel(markX, markY), red);

    Palette->MouseColor1(200);
    Release(1, AtX(16), AtY(16));
    EXPECT_EQ(Tiles->ColorCount(3), 17);
    EXPECT_EQ(WindowPixel(markX, markY), red);
    // The preview stays on the painted pixel over the rebuilt view, covering its marks.
    EXPECT_EQ(WindowPixel(CornerX(16) + form.EditZoom / 2, CornerY(16) + 1), Palette->GetRGB(200));

    Palette->MouseColor1(15);
    Release(1, AtX(16), AtY(16));
    EXPECT_EQ(Tiles->ColorCount(3), 16);
    EXPECT_EQ(WindowPixel(markX, markY), Palette->GetRGB(1));
}

TEST_F(EditingToolsTest, TheToolStripRuleComesBeforeTheTools) {
    const float right = Window().InnerWidth();
    struct Case {
        float x;
        float y;
        std::int16_t tool;
    };
    const Case cases[] = {
        {right - 105, 10, 0},  // the strip's leftmost column: no tool
        {right - 104, 30, 1},  // y 30 is the strip's last row
        {right - 104, 31, 0},  // y 31 is the palette panel's
        {right - 60, 0, 2},   {right, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        form.ActiveTool = 0;
        Release(1, c.x, c.y);
        EXPECT_EQ(form.ActiveTool, c.tool);
    }
    // With no tool the picture ignores clicks, and the pointer keeps the last tool's icon.
    form.ActiveTool = 1;
    Move(0, AtX(1), AtY(1));
    Release(1, right - 105, 10);
    ASSERT_EQ(form.ActiveTool, 0);
    Release(1, AtX(1), AtY(1));
    EXPECT_EQ(Tiles->GetPixel(3, 1, 1), 0);
    EXPECT_EQ(Window().MouseIcon(), CursorPictures::Pen());
    EXPECT_EQ(Window().MousePointer(), PointerShape::Custom);
}

}  // namespace
}  // namespace tessarine
