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
    form.SelectedTile = 5;
    const std::string maps = TileMaps->Compress();
    RemoveTile();
    EXPECT_EQ(Tiles->Count(), 9);
    EXPECT_EQ(Tiles->Tile(4), SolidTile(4));
    EXPECT_EQ(Tiles->Tile(5), SolidTile(6));
    EXPECT_EQ(Tiles->Tile(9), SolidTile(10));
    EXPECT_EQ(form.SelectedTile, 1);
    EXPECT_EQ(form.SelectedTileMap, 0);
    EXPECT_EQ(TileMaps->Compress(), maps);  // the tile maps keep their tile numbers
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(std::vector(Pointers().end() - 2, Pointers().end()),
              (std::vector{PointerShape::Hourglass, PointerShape::Default}));
}

TEST_F(TileCommandsTest, RemovingInTileMapModeIsRefusedWithAMessage) {
    form.SelectedTile = 0;
    form.SelectedTileMap = 3;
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
    for (const auto& [tile, map] : {std::pair{3, 0}, std::pair{0, 7}}) {
        SCOPED_TRACE(tile);
        form.SelectedTile = static_cast<std::int16_t>(tile);
        form.SelectedTileMap = static_cast<std::int16_t>(map);
        const std::int16_t count = Tiles->Count();
        AddTile();
        EXPECT_EQ(Tiles->Count(), count + 1);
        EXPECT_EQ(Tiles->Tile(Tiles->Count()), SolidTile(1));
        EXPECT_EQ(form.SelectedTile, tile);
        EXPECT_EQ(form.SelectedTileMap, map);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TileCommandsTest, RemovingTheOnlyTileLeavesAnEmptySetWithNothingOutlined) {
    Tiles->Count(1);
    form.SelectedTile = 1;
    RemoveTile();
    EXPECT_EQ(Tiles->Count(), 0);
    EXPECT_EQ(form.SelectedTile, 1);
    EXPECT_EQ(form.HighlightCount, 0);
    EXPECT_TRUE(form.HighlightTiles.empty());
    RemoveTile();  // nothing left to remove, and nothing fails
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TileCommandsTest, TheBusyPointerIsRestoredWhenAddingFails) {
    Tiles->Count(32767);
    AddTile();
    EXPECT_EQ(Tiles->Count(), 32767);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(Pointers().back(), PointerShape::Default);
}

}  // namespace
}  // namespace tessarine::testing
