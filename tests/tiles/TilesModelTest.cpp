/*
 * Tests the tile set model: tiles numbered from 1, each a string of one palette-index byte per
 * pixel, 16 pixels wide and filled row by row. Each test builds its own TilesClass, mostly through
 * TilesWith, then changes it and compares single tiles, or the whole set read back with TilesOf,
 * against SolidTile strings. The cases pin the edge rules: bad tile numbers, pixels and colours
 * are ignored on write and read as neutral values, and the count stops at 32767.
 */
#include "tiles/TilesClass.h"

#include "IcnTestFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tessarine {
namespace {

using ::testing::HasSubstr;
using testing::SolidTile;
using testing::TilesOf;
using testing::TilesWith;

// The neutral tile that out-of-range reads return and that Count and AddTile use for new slots.
const std::string Blank = SolidTile(0);

TEST(TilesModelTest, ANewSetIsEmptyAndReadsNeutralValues) {
    const TilesClass tiles;
    EXPECT_EQ(tiles.Count(), 0);
    EXPECT_EQ(tiles.Tile(1), Blank);
    EXPECT_EQ(tiles.ColorCount(1), 0);
    EXPECT_EQ(tiles.GetPixel(1, 1, 1), 0);
}

TEST(TilesModelTest, TileNumbersOutsideTheSetReadNeutralAndChangeNothing) {
    const std::vector<std::string> before = {SolidTile(7), SolidTile(9)};
    // 0 and -1 lie below the first tile, 3 just past the two tiles, and 32767 at the top of the
    // int16 range; none may change the set.
    for (const std::int16_t index : {-1, 0, 3, 32767}) {
        TilesClass tiles = TilesWith(before);
        EXPECT_EQ(tiles.Tile(index), Blank) << index;
        EXPECT_EQ(tiles.ColorCount(index), 0) << index;
        EXPECT_EQ(tiles.GetPixel(index, 1, 1), 0) << index;
        tiles.Tile(index, SolidTile(4));
        tiles.SetPixel(index, 1, 1, 4);
        tiles.RemoveTile(index);
        EXPECT_EQ(TilesOf(tiles), before) << index;
    }
}

TEST(TilesModelTest, SetPixelAndGetPixelAddressRowByRow) {
    struct Case {
        std::int16_t x, y;
        std::size_t position;
    };
    // Position is (y - 1) * 16 + (x - 1): (3, 2) gives 16 + 2 = 18, and (16, 16) gives 255, the
    // last byte of a 256-byte tile.
    for (const Case c : {Case{1, 1, 0}, Case{16, 1, 15}, Case{3, 2, 18}, Case{16, 16, 255}}) {
        TilesClass tiles = TilesWith({SolidTile(9), SolidTile(9)});
        tiles.SetPixel(2, c.x, c.y, 200);
        std::string expected = SolidTile(9);
        expected[c.position] = static_cast<char>(200);
        EXPECT_EQ(tiles.Tile(2), expected) << c.x << "," << c.y;
        EXPECT_EQ(tiles.Tile(1), SolidTile(9));
        EXPECT_EQ(tiles.GetPixel(2, c.x, c.y), 200);
    }
}

TEST(TilesModelTest, PixelsOutsideTheTileOrColoursOutsideThePaletteAreIgnored) {
    struct Case {
        std::int16_t x, y, colour;
    };
    // Coordinates run 1 to 16 and colours 0 to 255; each case steps one past a bound, and -300
    // checks a far negative value.
    for (const Case c : {Case{0, 1, 5}, Case{17, 1, 5}, Case{1, 0, 5}, Case{1, 17, 5},
                         Case{-300, 4, 5}, Case{1, 1, -1}, Case{1, 1, 256}}) {
        TilesClass tiles = TilesWith({SolidTile(9)});
        tiles.SetPixel(1, c.x, c.y, c.colour);
        EXPECT_EQ(tiles.Tile(1), SolidTile(9)) << c.x << "," << c.y << "," << c.colour;
        // The colour cases use the valid pixel (1, 1), which still holds 9, so only the off-tile
        // cases read back 0.
        if (c.colour == 5) {
            EXPECT_EQ(tiles.GetPixel(1, c.x, c.y), 0) << c.x << "," << c.y;
        }
    }
}

TEST(TilesModelTest, ATileStringShorterThanATileHasNoMissingPixels) {
    TilesClass tiles = TilesWith({std::string("\x05\x06\x05", 3)});
    EXPECT_EQ(tiles.GetPixel(1, 3, 1), 5);
    // Pixel (4, 1) lies past the 3-byte string, so it reads 0, and ColorCount sees only the bytes
    // present: 5 and 6 make 2.
    EXPECT_EQ(tiles.GetPixel(1, 4, 1), 0);
    EXPECT_EQ(tiles.ColorCount(1), 2);
    // Pixel (1, 2) is byte 16, past the string, so the write is dropped and the tile is not
    // lengthened.
    tiles.SetPixel(1, 1, 2, 7);
    EXPECT_EQ(tiles.Tile(1), std::string("\x05\x06\x05", 3));
}

TEST(TilesModelTest, ColorCountCountsDifferentPaletteIndices) {
    std::string seventeen = SolidTile(0);
    std::string all(256, '\0');
    for (int i = 0; i < 256; ++i) {
        all[i] = static_cast<char>(255 - i);
        if (i < 16) {  // sixteen colours over the background colour 0
            // Bytes 0, 15, ..., 225 get 100 to 115; the remaining zero bytes keep colour 0, so the
            // count is 16 + 1 = 17.
            seventeen[i * 15] = static_cast<char>(i + 100);
        }
    }
    const TilesClass tiles = TilesWith({SolidTile(255), seventeen, all});
    EXPECT_EQ(tiles.ColorCount(1), 1);
    EXPECT_EQ(tiles.ColorCount(2), 17);
    // Tile 3 holds each byte value from 255 down to 0 exactly once.
    EXPECT_EQ(tiles.ColorCount(3), 256);
}

TEST(TilesModelTest, CountSetterGrowsWithBlankTilesAndShrinksFromTheEnd) {
    TilesClass tiles = TilesWith({SolidTile(1), SolidTile(2), SolidTile(3)});
    tiles.Count(5);
    EXPECT_EQ(TilesOf(tiles),
              (std::vector<std::string>{SolidTile(1), SolidTile(2), SolidTile(3), Blank, Blank}));
    tiles.Count(2);
    EXPECT_EQ(TilesOf(tiles), (std::vector<std::string>{SolidTile(1), SolidTile(2)}));
}

TEST(TilesModelTest, CountOfZeroOrLessEmptiesTheSet) {
    for (const std::int16_t count : {0, -1, -32768}) {
        TilesClass tiles = TilesWith({SolidTile(1), SolidTile(2)});
        tiles.Count(count);
        EXPECT_EQ(tiles.Count(), 0) << count;
        EXPECT_EQ(tiles.Tile(1), Blank) << count;
    }
}

// Tile 1 is copied, not the last tile.
TEST(TilesModelTest, AddTileAppendsACopyOfTileOne) {
    TilesClass tiles = TilesWith({SolidTile(8), SolidTile(2)});
    tiles.AddTile();
    EXPECT_EQ(TilesOf(tiles), (std::vector<std::string>{SolidTile(8), SolidTile(2), SolidTile(8)}));
}

TEST(TilesModelTest, AddTileToAnEmptySetAppendsABlankTile) {
    TilesClass tiles;
    tiles.AddTile();
    EXPECT_EQ(TilesOf(tiles), std::vector<std::string>{Blank});
}

// 32767 is the int16 maximum; the pixel on the last tile shows the refused AddTile leaves the set
// as it was.
TEST(TilesModelTest, AddTileBeyond32767TilesIsRefused) {
    TilesClass tiles;
    tiles.Count(32767);
    tiles.SetPixel(32767, 1, 1, 6);
    try {
        tiles.AddTile();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("tile count after adding a tile is 32768"));
    }
    EXPECT_EQ(tiles.Count(), 32767);
    EXPECT_EQ(tiles.GetPixel(32767, 1, 1), 6);
}

TEST(TilesModelTest, RemoveTileMovesLaterTilesDown) {
    TilesClass tiles = TilesWith({SolidTile(1), SolidTile(2), SolidTile(3)});
    tiles.RemoveTile(2);
    EXPECT_EQ(TilesOf(tiles), (std::vector<std::string>{SolidTile(1), SolidTile(3)}));
}

TEST(TilesModelTest, InsertTilePutsTheTileBeforeTheOneAtItsNumber) {
    const std::string n = SolidTile(9);
    struct Case {
        std::int16_t index;
        std::vector<std::string> expected;
    };
    // Valid positions run 1 to Count + 1, where 3 appends; 0 and 4 leave the set unchanged.
    const Case cases[] = {
        {1, {n, SolidTile(1), SolidTile(2)}}, {2, {SolidTile(1), n, SolidTile(2)}},
        {3, {SolidTile(1), SolidTile(2), n}}, {0, {SolidTile(1), SolidTile(2)}},
        {4, {SolidTile(1), SolidTile(2)}},
    };
    for (const Case& c : cases) {
        TilesClass tiles = TilesWith({SolidTile(1), SolidTile(2)});
        tiles.InsertTile(c.index, n);
        EXPECT_EQ(TilesOf(tiles), c.expected) << c.index;
    }
}

TEST(TilesModelTest, RemovingTheLastTileLeavesAnEmptySet) {
    TilesClass tiles = TilesWith({SolidTile(1)});
    tiles.RemoveTile(1);
    EXPECT_EQ(tiles.Count(), 0);
    EXPECT_EQ(tiles.Tile(1), Blank);
    // Removing from an empty set is a no-op, not an error.
    tiles.RemoveTile(1);
    EXPECT_EQ(tiles.Count(), 0);
}

TEST(TilesModelTest, ClearEmptiesTheSet) {
    TilesClass tiles = TilesWith({SolidTile(1), SolidTile(2)});
    tiles.Clear();
    EXPECT_EQ(tiles.Count(), 0);
}

}  // namespace
}  // namespace tessarine
