#include "app/TileCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFolderTestSupport.h"

namespace tessarine::testing {
namespace {

using VariableModule::TileMaps;
using VariableModule::Tiles;

// A game folder of ten tiles of solid colours 1 to 10, opened.
class TileCommandsTest : public GameFolderTest {
  protected:
    TileCommandsTest() {
        WriteGame("game", SolidTiles(10));
        Open(root / "game");
    }
    void AddTile() { Memory(form.TileAddNew()).Click(); }
    void RemoveTile() { Memory(form.TileRemove()).Click(); }
};

TEST_F(TileCommandsTest, RemovingTileFiveOfTenMovesTheLaterTilesDownAndSelectsTileOne) {
    Click(form.TileViewer(), TileX(5), TileY(5));
    ASSERT_EQ(form.SelectedTile, 5);
    const std::string maps = TileMaps->Compress();
    RemoveTile();
    EXPECT_EQ(Tiles->Count(), 9);
    EXPECT_EQ(Tiles->Tile(4), SolidTile(4));
    EXPECT_EQ(Tiles->Tile(5), SolidTile(6));
    EXPECT_EQ(Tiles->Tile(9), SolidTile(10));
    EXPECT_EQ(form.SelectedTile, 1);
    EXPECT_EQ(form.SelectedTileMap, 0);
    EXPECT_EQ(TileMaps->Compress(), maps);  // the tile maps keep their tile numbers
    EXPECT_EQ(TileViewPixel(5), VariableModule::Palette->GetRGB(6));
    EXPECT_EQ(TileViewPixel(9), VariableModule::Palette->GetRGB(10));
    EXPECT_EQ(TileViewPixel(10), form.TileViewer().BackColor());
    EXPECT_EQ(Outlined(), std::vector<std::int16_t>{1});
    EXPECT_EQ(form.EditCells[0].Tile, 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(std::vector(Pointers().end() - 2, Pointers().end()),
              (std::vector{PointerShape::Hourglass, PointerShape::Default}));
}

TEST_F(TileCommandsTest, RemovingInTileMapModeIsRefusedWithAMessage) {
    Click(form.TileMapViewer(), 10, 64 * 2 + 10);  // the third tile map
    ASSERT_EQ(form.SelectedTileMap, 3);
    const std::string before = Snapshot();
    const std::size_t pointers = Pointers().size();
    RemoveTile();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Pointers().size(), pointers);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Icon, MessageIcon::Information);
    EXPECT_EQ(Messages()[0].Title, "Please select a tile.");
    EXPECT_EQ(Messages()[0].Text,
              "Tiles can not be remove while in TileMap mode.\n\n"
              "Please select a tile from the TileView and try again.");
}

TEST_F(TileCommandsTest, AddingAppendsACopyOfTileOneAndKeepsTheSelection) {
    Click(form.TileViewer(), TileX(3), TileY(3));
    AddTile();
    EXPECT_EQ(Tiles->Count(), 11);
    EXPECT_EQ(Tiles->Tile(11), SolidTile(1));
    EXPECT_EQ(TileViewPixel(11), VariableModule::Palette->GetRGB(1));
    EXPECT_EQ(form.SelectedTile, 3);
    EXPECT_EQ(Outlined(), std::vector<std::int16_t>{3});
    EXPECT_EQ(form.EditCells[0].Tile, 3);

    Click(form.TileMapViewer(), 10, 64 * 6 + 10);  // in TileMap mode too
    AddTile();
    EXPECT_EQ(Tiles->Count(), 12);
    EXPECT_EQ(form.SelectedTile, 0);
    EXPECT_EQ(form.SelectedTileMap, 7);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TileCommandsTest, RemovingTheOnlyTileLeavesAnEmptySetWithNothingOutlined) {
    Tiles->Count(1);
    form.SelectedTile = 1;
    RemoveTile();
    EXPECT_EQ(Tiles->Count(), 0);
    EXPECT_EQ(form.SelectedTile, 1);
    EXPECT_TRUE(Outlined().empty());
    EXPECT_EQ(form.HighlightTimer().Interval(), 0);
    EXPECT_EQ(form.EditCells[0].Tile, 1);  // the edit view shows the missing tile
    RemoveTile();                          // nothing left to remove, and nothing fails
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TileCommandsTest, AddingIsRefusedOnceTheTileViewHoldsAllItShows) {
    for (const std::int16_t count : {std::int16_t{15416}, std::int16_t{20000}}) {
        SCOPED_TRACE(count);
        Tiles->Count(count);
        const std::size_t messages = Messages().size();
        const std::string before = Snapshot();
        const std::size_t pointers = Pointers().size();
        AddTile();
        EXPECT_EQ(Tiles->Count(), count);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(Pointers().size(), pointers);
        ASSERT_EQ(Messages().size(), messages + 1);
        EXPECT_EQ(Messages().back().Icon, MessageIcon::Information);
        EXPECT_EQ(Messages().back().Title, "Unable to add a tile");
        EXPECT_EQ(Messages().back().Text,
                  "The tile set already holds 15416 tiles, the most the editor shows.\n\n"
                  "No tile was added.");
    }
    Tiles->Count(15415);
    AddTile();
    EXPECT_EQ(Tiles->Count(), 15416);  // the last tile the view shows
    EXPECT_EQ(Messages().size(), 2u);
}

}  // namespace
}  // namespace tessarine::testing
