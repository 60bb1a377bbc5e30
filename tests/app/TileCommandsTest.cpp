/*
 * Exercises the add-tile and remove-tile commands on a freshly opened folder of ten solid-coloured
 * tiles. Removing a tile moves the later tiles down one and renumbers the map cells that named
 * them. The removal is refused with a message when any map cell names the tile, or when a tile map
 * rather than a tile is selected. Adding appends a copy of tile 1 unless the set already holds the
 * 511 tiles the tile file can take. Each test checks the data, the views, the selection, the
 * messages and the pointer shapes together, since one command touches all of them.
 */
#include "app/TileCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFolderTestSupport.h"
#include "tilemaps/TileMapCells.h"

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

TEST_F(TileCommandsTest, RemovingTileFiveOfTenMovesTheLaterTilesAndTheirCellsDown) {
    WriteGame("unused five", SolidTiles(10), TileMapFileSkipping(10, 5));
    Open(root / "unused five");
    Click(form.TileViewer(), TileX(5), TileY(5));
    ASSERT_EQ(form.SelectedTile, 5);
    RemoveTile();
    EXPECT_EQ(Tiles->Count(), 9);
    EXPECT_EQ(Tiles->Tile(4), SolidTile(4));
    EXPECT_EQ(Tiles->Tile(5), SolidTile(6));
    EXPECT_EQ(Tiles->Tile(9), SolidTile(10));
    // Every cell shows the picture it showed before, under the tile's new number.
    EXPECT_EQ(TileMaps->Compress(), TileMapFileFor(9));
    // After the removal the selection falls back to tile 1, with no tile map selected.
    EXPECT_EQ(form.SelectedTile, 1);
    EXPECT_EQ(form.SelectedTileMap, 0);
    // Slot 5 of the tile view now draws tile 6's colour and slot 9 tile 10's, while slot 10 shows
    // only the background because the set ends at 9.
    EXPECT_EQ(TileViewPixel(5), VariableModule::Palette->GetRGB(6));
    EXPECT_EQ(TileViewPixel(9), VariableModule::Palette->GetRGB(10));
    EXPECT_EQ(TileViewPixel(10), form.TileViewer().BackColor());
    EXPECT_EQ(Outlined(), std::vector<std::int16_t>{1});
    EXPECT_EQ(form.EditCells[0].Tile, 1);
    EXPECT_TRUE(Messages().empty());
    // The last two pointer shapes, hourglass and then default, show that the removal set the busy
    // pointer and put it back.
    EXPECT_EQ(std::vector(Pointers().end() - 2, Pointers().end()),
              (std::vector{PointerShape::Hourglass, PointerShape::Default}));
}

TEST_F(TileCommandsTest, CellsNamingNoTileKeepTheirNumbersWhenATileGoes) {
    WriteGame("unused five", SolidTiles(10), TileMapFileSkipping(10, 5));
    Open(root / "unused five");
    TileMaps->Tile(1, 1, 1, 1, 10);  // one past the last tile
    TileMaps->Tile(1, 2, 1, 1, -3);
    TileMaps->Tile(1, 3, 1, 1, 9);  // the last tile
    // Cell entries count from 0, so removing tile 5 drops entry 4. Only entries above 4 that still
    // name a tile move down: 9 becomes 8. Entry 10 named no tile even before, and -3 is negative,
    // so both keep their numbers.
    Click(form.TileViewer(), TileX(5), TileY(5));
    RemoveTile();
    EXPECT_EQ(TileMaps->Tile(1, 1, 1, 1), 10);
    EXPECT_EQ(TileMaps->Tile(1, 2, 1, 1), -3);
    EXPECT_EQ(TileMaps->Tile(1, 3, 1, 1), 8);
}

// Every cell names tile 1 but these, which name tile 5: seven uses, the last two only counted.
TEST_F(TileCommandsTest, RemovingATileThatAMapUsesIsRefusedNamingTheUses) {
    // Every cell of every frame of every map is first set to entry 0 (tile 1), so that only the
    // seven places set next name tile 5.
    for (std::int16_t map = 1; map <= TileMaps->Count(); ++map) {
        for (std::int16_t frame = 1; frame <= TileMaps->Frames(map); ++frame) {
            for (std::int16_t y = 1; y <= TileMaps->Height(map); ++y) {
                for (std::int16_t x = 1; x <= TileMaps->Width(map); ++x) {
                    TileMaps->Tile(map, frame, x, y, 0);
                }
            }
        }
    }
    const TileMapCellPlace uses[] = {{3, 2, 1, 1},  {11, 1, 2, 3}, {11, 1, 3, 3}, {11, 4, 1, 1},
                                     {13, 1, 3, 2}, {25, 1, 1, 1}, {26, 2, 2, 2}};
    for (const TileMapCellPlace& use : uses) {
        // Entry 4 is tile 5. In the message each frame number comes out one lower, so frame 2 of
        // map 3 reads "frame 1" and frame 1 of map 11 reads "frame 0", while cell coordinates stay
        // as given.
        TileMaps->Tile(use.Map, use.Frame, use.TileX, use.TileY, 4);
    }
    Click(form.TileViewer(), TileX(5), TileY(5));
    const std::string before = Snapshot();
    const std::size_t pointers = Pointers().size();
    RemoveTile();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Pointers().size(), pointers);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Icon, MessageIcon::Information);
    EXPECT_EQ(Messages()[0].Title, "Unable to remove the tile");
    // The message lists five uses, in the order of the maps, and counts the other two as "and 2
    // more".
    EXPECT_EQ(Messages()[0].Text,
              "Tile 5 is used by 7 tile map cells:\n"
              "    Carryall/Thopter crashes, frame 1, cell (1, 1)\n"
              "    House Palace, frame 0, cell (2, 3)\n"
              "    House Palace, frame 0, cell (3, 3)\n"
              "    House Palace, frame 3, cell (1, 1)\n"
              "    Heavy Vehicle Factory, frame 0, cell (3, 2)\n"
              "    and 2 more\n"
              "\nNo tile was removed. Place other tiles in those cells first.");

    // Tile 6 (entry 5) lies above the cells' entry 4, so the cells that name tile 5 keep entry 4
    // after it goes.
    Click(form.TileViewer(), TileX(6), TileY(6));  // a tile no map uses goes
    RemoveTile();
    EXPECT_EQ(Tiles->Count(), 9);
    EXPECT_EQ(TileMaps->Tile(11, 1, 2, 3), 4);
    EXPECT_EQ(Messages().size(), 1u);

    // With a single use the wording turns singular: "1 tile map cell" and "another tile in that
    // cell". The count stays 9 because the removal is refused.
    TileMaps->Tile(2, 1, 1, 1, 6);  // the only use of tile 7
    Click(form.TileViewer(), TileX(7), TileY(7));
    RemoveTile();
    EXPECT_EQ(Tiles->Count(), 9);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].Text, "Tile 7 is used by 1 tile map cell:\n    " + TileMaps->Title(2) +
                                      ", frame 0, cell (1, 1)\n"
                                      "\nNo tile was removed. Place another tile in that cell "
                                      "first.");
}

TEST_F(TileCommandsTest, RemovingInTileMapModeIsRefusedWithAMessage) {
    // A y of 64 * 2 + 10 falls in the third 64-pixel row of the list, which selects map 3.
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

    // Adding also works with a tile map selected: the tile count grows, while the map selection
    // (row 7) stays and no tile becomes selected.
    Click(form.TileMapViewer(), 10, 64 * 6 + 10);  // in TileMap mode too
    AddTile();
    EXPECT_EQ(Tiles->Count(), 12);
    EXPECT_EQ(form.SelectedTile, 0);
    EXPECT_EQ(form.SelectedTileMap, 7);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TileCommandsTest, RemovingTheOnlyTileLeavesAnEmptySetWithNothingOutlined) {
    *TileMaps = TileMapClass();  // no map uses it
    Tiles->Count(1);
    form.SelectedTile = 1;
    RemoveTile();
    EXPECT_EQ(Tiles->Count(), 0);
    // In the empty set the selection keeps the number 1, yet nothing is outlined and the highlight
    // timer is stopped with an interval of 0.
    EXPECT_EQ(form.SelectedTile, 1);
    EXPECT_TRUE(Outlined().empty());
    EXPECT_EQ(form.HighlightTimer().Interval(), 0);
    EXPECT_EQ(form.EditCells[0].Tile, 1);  // the edit view shows the missing tile
    RemoveTile();                          // nothing left to remove, and nothing fails
    EXPECT_TRUE(Messages().empty());
}

// A set beyond what the tile file holds can still be read, and gets no further tile either.
TEST_F(TileCommandsTest, AddingIsRefusedOnceTheSetHoldsAllATileFileCan) {
    // Each count from the 511 limit upward is refused with the same message, naming the count the
    // set holds.
    for (const std::int16_t count : {std::int16_t{511}, std::int16_t{512}, std::int16_t{15416}}) {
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
                  "The tile set already holds " + std::to_string(count) +
                      " tiles; the tile file holds 511 at most.\n\nNo tile was added.");
    }
    // At 510 the add succeeds and brings the set to 511. The three refusals above are still the
    // only messages.
    Tiles->Count(510);
    AddTile();
    EXPECT_EQ(Tiles->Count(), 511);  // the last tile a save can write
    EXPECT_EQ(Messages().size(), 3u);
}

}  // namespace
}  // namespace tessarine::testing
