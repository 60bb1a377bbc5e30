#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "platform/KeyCode.h"

namespace tessarine::testing {
namespace {

// 40 tiles of four colours; tile 37 has twelve (140 to 151) and tile 40 one. The palette gives
// index i the colour RGB(i, 100, 50).
class StatusLineTest : public InputFixture {
  protected:
    StatusLineTest() {
        std::vector<std::string> tiles = PatternTiles(40);
        tiles[36] = TileOfColors(12, 140);
        tiles[39] = SolidTile(7);
        UseData(tiles);
    }

    std::string Status() { return Window().StatusText(); }
};

// Pixel (5, 8) of tile 37 is its pixel 16 * 7 + 4 = 116 from 0: colour 140 + 116 % 12.
constexpr const char* kPixel58 = "pixel (5, 8), index 148 = RGB(148, 100, 50)";

// Elsewhere it gives the last command's report again (here the open's), so the user keeps
// seeing which folder is open.
TEST_F(StatusLineTest, TellsWhatIsUnderThePointerAndTheLastReportElsewhere) {
    const std::string report = Status();
    ASSERT_EQ(report.rfind("Opened 40 tiles and 26 tile maps from ", 0), 0U) << report;
    struct Case {
        std::string name;
        std::function<void()> move;
        std::string text;
    };
    MemorySurface& tiles = At(form.TileViewer());
    MemorySurface& maps = At(form.TileMapViewer());
    const std::vector<Case> cases = {
        {"a tile", [&] { tiles.MouseMove(0, 0, TileX(37) + 3, TileY(37) + 3); },
         "Tile 37 of 40, 12 colors"},
        {"a tile of one colour", [&] { tiles.MouseMove(0, 0, TileX(40), TileY(40)); },
         "Tile 40 of 40, 1 color"},
        {"below the last tile", [&] { tiles.MouseMove(0, 0, TileX(3), TileY(43)); }, report},
        {"a swatch", [&] { MoveOverWindow(Swatch(37)); }, "Index 37 = RGB(37, 100, 50)"},
        {"a row of the tile map list", [&] { maps.MouseMove(0, 0, 30, 64 * 10 + 50); },
         "House Palace, 3x3, 4 frames"},
        {"the first row", [&] { maps.MouseMove(0, 0, 30, 3); }, "Rock craters, 1x1, 6 frames"},
        {"the edit view", [&] { MoveOverWindow(EditPixel(1, 5, 8)); },
         "Tile 37, " + std::string(kPixel58)},
        {"the tile view's frame", [&] { At(form.TileViewContainer()).MouseMove(0, 0, 1, 1); },
         report},
        {"the window beside the edit view",
         [&] {
             MoveOverWindow({static_cast<float>(form.EditLeft - 3), 5});
         },
         report},
        {"the frame view", [&] { At(form.FrameViewContainer()).MouseMove(0, 0, 20, 20); }, report},
        {"the tool strip",
         [&] {
             MoveOverWindow({static_cast<float>(Panel().XPos() + 5), 5});
         },
         "Pen (B)"},
        {"out of the tile view", [&] { tiles.MouseLeave(); }, report},
        {"out of the list", [&] { maps.MouseLeave(); }, report},
        {"out of the window", [&] { At(form.FormSurface()).MouseLeave(); }, report},
    };
    GameFolderTest::Click(tiles, TileX(37), TileY(37));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        tiles.MouseMove(0, 0, TileX(1), TileY(1));  // something on the line before
        ASSERT_EQ(Status(), "Tile 1 of 40, 4 colors");
        row.move();
        EXPECT_EQ(Status(), row.text);
    }
}

TEST_F(StatusLineTest, OverTheEditViewInTileMapModeNamesTheMapFrameCellAndTile) {
    // Frame 2 of the palace: cell (2, 1) shows tile 37, cell (3, 1) names no tile of the set.
    VariableModule::TileMaps->Tile(11, 2, 2, 1, 36);
    VariableModule::TileMaps->Tile(11, 2, 3, 1, 900);
    ClickMap(11);
    Window().KeyDown(KeyCode::Right);
    ASSERT_EQ(form.EditCellCount, 9);

    MoveOverWindow(EditPixel(2, 5, 8));
    EXPECT_EQ(Status(),
              "House Palace, Frame 1 of 3, cell (2, 1), tile 37, " + std::string(kPixel58));
    MoveOverWindow(EditPixel(3, 16, 1));
    EXPECT_EQ(Status(), "House Palace, Frame 1 of 3, cell (3, 1), no tile");
    MoveOverWindow(EditPixel(8, 1, 1));
    EXPECT_TRUE(Status().starts_with("House Palace, Frame 1 of 3, cell (2, 3), tile ")) << Status();

    // The pen paints under the pointer: the text tells the new colour.
    VariableModule::Palette->MouseColor1(200);
    At(form.FormSurface()).MouseMove(1, 0, EditPixel(2, 5, 8).first, EditPixel(2, 5, 8).second);
    EXPECT_EQ(Status(),
              "House Palace, Frame 1 of 3, cell (2, 1), tile 37, pixel (5, 8), index 200 "
              "= RGB(200, 100, 50)");
}

}  // namespace
}  // namespace tessarine::testing
