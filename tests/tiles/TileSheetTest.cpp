/*
 * Tests TileSheet, which lays a tile set out as an indexed 256-pixel-wide image with 16 tiles per
 * row and reads such an image back into tiles. Export writes the palette as the colour table and
 * the tile count as a text note. Import maps pixels to indices in one of two ways. When the
 * image's table is the palette or its beginning, it maps index for index. Otherwise it maps by
 * colour, asking the current tiles when a colour is held twice. Replace then puts the imported
 * tiles into a set. The fixture palette gives each index its own colour; tests change it to hold a
 * colour twice. Other tests cover the tile count, Import and CheckSize errors, and an empty set.
 */
#include "tiles/TileSheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "IcnTestFiles.h"
#include "palette/PaletteClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

using ::testing::HasSubstr;
using testing::SolidTile;
using testing::TilesOf;
using testing::TilesWith;

// Tile t of four colours: a different pattern and colour set for each t, so tiles that land
// in the wrong place show.
std::string PatternTile(int t) {
    // Each value is 1 + (5t mod 250) + (p+t) mod 4, so it lies between 1 and 249 and is never 0; a
    // blank place (all 0) is therefore never a pattern tile. Tile 1 runs 7, 8, 9, 6 from pixel 0.
    std::string tile(256, '\0');
    for (std::size_t p = 0; p < tile.size(); ++p) {
        tile[p] = static_cast<char>(1 + (t * 5) % 250 + (p + static_cast<std::size_t>(t)) % 4);
    }
    return tile;
}

std::vector<std::string> PatternTiles(int count) {
    std::vector<std::string> tiles;
    for (int t = 1; t <= count; ++t) {
        tiles.push_back(PatternTile(t));
    }
    return tiles;
}

// Reads the index at (x, y) of an indexed sheet whose rows are Width pixels apart.
std::uint8_t At(const PixelImage& sheet, int x, int y) {
    return sheet.Indices[static_cast<std::size_t>(y) * sheet.Width + x];
}

// A sheet of the layout given, as the palette's colours instead of indices.
PixelImage AsColours(const PixelImage& sheet, const PaletteClass& palette) {
    // The copy keeps Width, Height and Texts, so a tile-count note survives the conversion to
    // colours.
    PixelImage colours = sheet;
    colours.Indexed = false;
    colours.Indices.clear();
    colours.ColorTable.clear();
    // Each index becomes its palette colour, as an editor would save the sheet without its colour
    // table.
    for (const std::uint8_t index : sheet.Indices) {
        colours.Colors.push_back(palette.GetRGB(index));
    }
    return colours;
}

class TileSheetTest : public ::testing::Test {
  protected:
    // Every colour once, so that matching by colour finds the index it came from.
    TileSheetTest() {
        // R = i and G = 255 - i differ for every i, so no two entries share a colour until a test
        // changes one.
        for (std::int16_t i = 0; i < 256; ++i) {
            palette.R(i, i);
            palette.G(i, static_cast<std::int16_t>(255 - i));
            palette.B(i, 7);
        }
    }

    PaletteClass palette;
};

TEST_F(TileSheetTest, ExportsSixteenTilesToARowWithThePaletteAndTheTileCount) {
    // 18 tiles fill one row and two places of the next, so the sheet is two rows, or 32 pixels,
    // high.
    const TilesClass tiles = TilesWith(PatternTiles(18));
    const PixelImage sheet = TileSheet::Export(tiles, palette);

    EXPECT_EQ(sheet.Width, 256);
    EXPECT_EQ(sheet.Height, 32);
    ASSERT_TRUE(sheet.Indexed);
    ASSERT_EQ(sheet.ColorTable.size(), 256u);
    for (std::int16_t i = 0; i < 256; ++i) {
        EXPECT_EQ(sheet.ColorTable[i], palette.GetRGB(i)) << i;
    }
    struct Place {
        int tile, x, y;  // pixel (x, y) of the tile, from 0
        int sheetX, sheetY;
    };
    // Tile t sits at column (t-1)%16 and row (t-1)/16. For example, tile 18's pixel (5, 9) lands
    // at x 16+5 = 21, y 16+9 = 25.
    for (const Place p : {Place{1, 0, 0, 0, 0}, Place{2, 3, 1, 19, 1}, Place{16, 15, 15, 255, 15},
                          Place{17, 0, 0, 0, 16}, Place{18, 5, 9, 21, 25}}) {
        EXPECT_EQ(At(sheet, p.sheetX, p.sheetY),
                  static_cast<unsigned char>(PatternTile(p.tile)[16 * p.y + p.x]))
            << "tile " << p.tile;
    }
    EXPECT_EQ(At(sheet, 32, 16), 0);  // the first place after the last tile
    EXPECT_EQ(At(sheet, 255, 31), 0);
    // The note holds the exact count as text, so it covers places that look blank.
    EXPECT_EQ(sheet.Texts.at(TileSheet::kTileCountNote), "18");
}

TEST_F(TileSheetTest, ExportThenImportGivesTheSameTileFileByteForByte) {
    std::vector<std::string> withBlankLast = PatternTiles(18);
    withBlankLast.push_back(SolidTile(0));  // only the note brings it back
    // The sets cover a partial row (1), a full row (16), a blank last tile (19) and the largest
    // set (511: 32 rows with one place spare).
    for (const std::vector<std::string>& set :
         {PatternTiles(1), PatternTiles(16), withBlankLast, PatternTiles(511)}) {
        const TilesClass original = TilesWith(set);
        const PixelImage sheet = TileSheet::Export(original, palette);
        // The target set starts with two other tiles, so Replace must overwrite both the count and
        // the contents.
        TilesClass imported = TilesWith({SolidTile(3), SolidTile(4)});
        TileSheet::Replace(imported, TileSheet::Import(sheet, palette, imported));
        // The Compress output is compared, so the whole tile file must match byte for byte, not
        // just the pixels.
        EXPECT_EQ(imported.Compress(), original.Compress()) << set.size() << " tiles";
        // The same through the palette's colours, as an editor that drops the indices saves it.
        TilesClass fromColours;
        TileSheet::Replace(fromColours,
                           TileSheet::Import(AsColours(sheet, palette), palette, fromColours));
        EXPECT_EQ(fromColours.Compress(), original.Compress()) << set.size() << " tiles, RGB";
    }
}

TEST_F(TileSheetTest, MapsIndexForIndexOnlyWhereTheTableIsThePalette) {
    // B is 7 for every entry, so after setting R and G, entry 12 has exactly the colour of entry
    // 0.
    palette.R(12, palette.R(0));  // entry 12 has the colour of entry 0
    palette.G(12, palette.G(0));
    PixelImage sheet = TileSheet::Export(TilesWith({SolidTile(12)}), palette);
    // With the palette as the colour table, indices are taken as stored, so 12 is kept even though
    // 0 shares its colour.
    EXPECT_EQ(TileSheet::Import(sheet, palette, {})[0], SolidTile(12));

    sheet.ColorTable.resize(13);  // an editor that writes only the entries in use
    // A table equal to the first 13 palette entries still counts as the palette, so the mapping
    // stays index for index.
    EXPECT_EQ(TileSheet::Import(sheet, palette, {})[0], SolidTile(12));

    // A table of its own: each pixel by its colour, a colour held twice to the lower index.
    sheet.ColorTable = {palette.GetRGB(5), palette.GetRGB(12)};
    // Every pixel is entry 1 (the colour shared by 0 and 12), and there are no current tiles, so
    // the lower index 0 wins. Pixel 1 is entry 0, the colour of 5.
    sheet.Indices.assign(sheet.Indices.size(), 1);
    sheet.Indices[1] = 0;
    std::string expected = SolidTile(0);
    expected[1] = 5;
    EXPECT_EQ(TileSheet::Import(sheet, palette, {})[0], expected);
}

TEST_F(TileSheetTest, AColourHeldTwiceKeepsTheIndexTheCurrentTileHasThere) {
    palette.R(12, palette.R(0));  // entry 12 has the colour of entry 0
    palette.G(12, palette.G(0));
    struct Case {
        const char* name;
        int current;  // the current tile's colour; -1: no such tile
        int expected;
    };
    const Case cases[] = {
        {"the higher index kept", 12, 12},
        {"the lower index kept", 0, 0},
        {"neither index there: the lowest", 5, 0},
        {"a tile the set does not have: the lowest", -1, 0},
    };
    // The current tiles are 12, 0 and 5 for the first three sheet tiles. The fourth sheet tile has
    // no current tile, since the set holds only three.
    std::vector<std::string> current;
    for (const Case& c : cases) {
        if (c.current >= 0) {
            current.push_back(SolidTile(c.current));
        }
    }
    const TilesClass currentTiles = TilesWith(current);
    // Four tiles of 12, saved as colours, so every pixel has the colour 0 and 12 share and Import
    // must choose between them.
    const PixelImage sheet = AsColours(
        TileSheet::Export(TilesWith(std::vector<std::string>(4, SolidTile(12))), palette), palette);
    const std::vector<std::string> imported = TileSheet::Import(sheet, palette, currentTiles);
    // Import keeps all four tiles of the sheet, not the three of the current set.
    ASSERT_EQ(imported.size(), std::size(cases));
    for (std::size_t t = 0; t < imported.size(); ++t) {
        EXPECT_EQ(imported[t], SolidTile(cases[t].expected)) << cases[t].name;
    }
}

TEST_F(TileSheetTest, CountsTilesByTheLastRowAndTheNote) {
    struct Case {
        const char* name;
        int tiles;         // pattern tiles exported
        const char* note;  // nullptr: no note
        int expected;
    };
    // The 18-tile sheet has 32 places. The cases show a note is used only when it is a number no
    // smaller than the count found from the drawn tiles and no larger than the sheet's places.
    const Case cases[] = {
        {"note kept", 18, "18", 18},
        {"no note: places of colour 0 after the last tile are not tiles", 18, nullptr, 18},
        {"no note, one row", 3, nullptr, 3},
        {"a note beyond the sheet is passed over", 18, "40", 18},
        {"a note below the tiles drawn is passed over", 20, "18", 20},
        {"a note that is no number is passed over", 18, "x", 18},
        {"the note keeps blank places at the end", 18, "32", 32},
    };
    for (const Case& c : cases) {
        PixelImage sheet = TileSheet::Export(TilesWith(PatternTiles(c.tiles)), palette);
        // Clears the note Export wrote, so each case sets its own note or none.
        sheet.Texts.clear();
        if (c.note != nullptr) {
            sheet.Texts[TileSheet::kTileCountNote] = c.note;
        }
        EXPECT_EQ(TileSheet::Import(sheet, palette, {}).size(),
                  static_cast<std::size_t>(c.expected))
            << c.name;
    }
    // A blank row in the middle holds tiles.
    std::vector<std::string> gap = PatternTiles(33);
    for (int t = 16; t < 32; ++t) {
        gap[t] = SolidTile(0);
    }
    PixelImage sheet = TileSheet::Export(TilesWith(gap), palette);
    sheet.Texts.clear();
    EXPECT_EQ(TileSheet::Import(sheet, palette, {}), gap);
}

TEST_F(TileSheetTest, RefusesASheetItCannotTakeNamingTheFaultAndWhere) {
    // Each case spoils a copy of this two-row, 18-tile sheet.
    const PixelImage good = TileSheet::Export(TilesWith(PatternTiles(18)), palette);
    struct Case {
        const char* name;
        std::function<void(PixelImage&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"too narrow",
         [](PixelImage& s) {
             s.Width = 240;
             // Indices shrinks along with Width, so the width is the only fault.
             s.Indices.resize(240u * 32u);
         },
         "The image is 240 pixels wide; a tile sheet is 256 pixels wide"},
        {"not whole rows",
         [](PixelImage& s) {
             s.Height = 40;
             s.Indices.resize(256u * 40u);
         },
         "The image is 40 pixels high; a tile sheet is a whole number of rows of tiles"},
        {"a colour outside the palette",
         [this](PixelImage& s) {
             s = AsColours(s, palette);
             // Pixel (17, 3) is in tile 2. 0x010203 matches no fixture entry, because every
             // entry's blue is 7 and none of this value's bytes is 7.
             s.Colors[3 * 256 + 17] = 0x010203;
         },
         "Pixel x 17, y 3 (tile 2) has the colour RGB(3, 2, 1), which is not in the palette."},
        {"an entry beyond its own table",
         [this](PixelImage& s) {
             // A table of two entries. Entry 2 at (40, 20) lies in tile 16+2+1 = 19 and is beyond
             // the table.
             s.ColorTable = {palette.GetRGB(1), palette.GetRGB(0)};
             s.Indices.assign(s.Indices.size(), 0);
             s.Indices[20 * 256 + 40] = 2;
         },
         "Pixel x 40, y 20 (tile 19) uses colour-table entry 2, which the image's colour table "
         "does not have."},
        {"an entry beyond a table that is the palette's beginning",
         [](PixelImage& s) {
             // A table that matches the start of the palette is still bounded by its own length,
             // so entry 13 is refused even though the palette has one.
             s.ColorTable.resize(13);
             s.Indices.assign(s.Indices.size(), 0);
             s.Indices[20 * 256 + 40] = 13;
         },
         "Pixel x 40, y 20 (tile 19) uses colour-table entry 13, which the image's colour table "
         "does not have."},
        {"more tiles than the set holds",
         [this](PixelImage& s) { s = TileSheet::Export(TilesWith(PatternTiles(520)), palette); },
         "The sheet holds 520 tiles, more than the 511 a tile set can hold: tile 512 is the "
         "first too many."},
    };
    for (const Case& c : cases) {
        PixelImage sheet = good;
        c.spoil(sheet);
        try {
            // Each spoilt sheet must throw TileSheetError; if Import returns, the case fails.
            TileSheet::Import(sheet, palette, {});
            ADD_FAILURE() << c.name << ": taken";
        } catch (const TileSheetError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.name;
        }
    }
}

// What the image's header states decides these, so a reader can refuse an image before decoding
// it: every row holds a tile, so 33 rows hold at least 513.
TEST_F(TileSheetTest, TheStatedSizeAloneRefusesASheetBeyondTheTileFile) {
    struct Case {
        std::int32_t width;
        std::int32_t height;
        const char* message;  // "" when the size is taken
    };
    // Only width and height are checked. A sheet of r rows holds at most 16r tiles and at least
    // 16(r-1)+1. So 2000000 rows give 1999999*16+1 = 31999985, and 33 rows give 513.
    const Case cases[] = {
        {256, 16, ""},
        {256, 32 * 16, ""},  // up to 512 tiles, 497 at least: decoding decides
        {256, 33 * 16,
         "The sheet holds at least 513 tiles, more than the 511 a tile set can hold: tile 512 "
         "is the first too many."},
        {256, 2000000 * 16,
         "The sheet holds at least 31999985 tiles, more than the 511 a tile set can hold"},
        {60000, 60000, "The image is 60000 pixels wide; a tile sheet is 256 pixels wide"},
        {256, 40, "The image is 40 pixels high; a tile sheet is a whole number of rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        if (*c.message == '\0') {
            EXPECT_NO_THROW(TileSheet::CheckSize(c.width, c.height));
            continue;
        }
        try {
            TileSheet::CheckSize(c.width, c.height);
            ADD_FAILURE() << "taken";
        } catch (const TileSheetError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(TileSheetTest, ExportRefusesAnEmptySet) {
    // Export throws for a set with no tiles instead of writing a zero-height sheet.
    EXPECT_THROW(TileSheet::Export(TilesClass(), palette), TileSheetError);
}

}  // namespace
}  // namespace tessarine
