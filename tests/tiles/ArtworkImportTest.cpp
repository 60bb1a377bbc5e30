/*
 * Tests ArtworkImport::Run, which turns a 256-pixel-wide picture with per-pixel alpha into
 * 256-byte tiles of palette indices and a summary of how the pixels were matched. The picture can
 * be RGB or indexed. The fixture palette holds one colour at two indices (8 and 9) and gives index
 * 0 a colour of its own. That lets the cases tell apart an exact match, a kept current index, a
 * nearest match and a see-through pixel. Each test fills chosen pixels, runs the import, reads the
 * result back with TilePixel and checks the Summary counts and text. The last test expects a
 * TileSheetError that names what is wrong with the picture's shape.
 */
#include "tiles/ArtworkImport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "IcnTestFiles.h"
#include "color/ColorDifference.h"
#include "color/LabColor.h"
#include "color/NearestPaletteColor.h"
#include "palette/PaletteClass.h"
#include "platform/ScreenColor.h"
#include "tiles/TileSheet.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

using ::testing::HasSubstr;
using testing::SolidTile;
using testing::TilesWith;

// An RGB picture of Rows rows of tiles, all of Color, opaque.
PixelImage Picture(std::int32_t Rows, std::int32_t Color) {
    // Width is fixed at 256 pixels, which is 16 tiles a row. Alpha is left empty, so tests that
    // need it fill it to the size of Colors.
    PixelImage picture;
    picture.Width = 256;
    picture.Height = 16 * Rows;
    picture.Colors.assign(static_cast<std::size_t>(picture.Width) * picture.Height, Color);
    return picture;
}

// Gives the offset of pixel (X, Y) in the row-major buffers of a 256-wide picture; for example,
// (20, 15) gives 15*256+20 = 3860.
std::size_t At(std::int32_t X, std::int32_t Y) {
    return static_cast<std::size_t>(Y) * 256 + static_cast<std::size_t>(X);
}

// Reads a result pixel by its picture coordinates. The tile is Y/16 rows of 16 tiles plus column
// X/16, and the byte within the tile is row-major by Y%16 and X%16. For example, (20, 15) is the
// second tile, byte 15*16+4 = 244.
std::uint8_t TilePixel(const std::vector<std::string>& Tiles, std::int32_t X, std::int32_t Y) {
    return static_cast<std::uint8_t>(Tiles[static_cast<std::size_t>(Y / 16 * 16 + X / 16)]
                                          [static_cast<std::size_t>(Y % 16 * 16 + X % 16)]);
}

// Gives the CIEDE2000 distance between two screen colours through Lab, the measure the summary's
// differences are checked against.
double Difference(std::int32_t First, std::int32_t Second) {
    return ColorDifference::Ciede2000(LabColor::FromScreenColor(First),
                                      LabColor::FromScreenColor(Second));
}

class ArtworkImportTest : public ::testing::Test {
  protected:
    ArtworkImportTest() {
        // Index 9 holds index 8's colour again; index 0's colour is a dark grey of its own.
        palette.R(9, palette.R(8));
        palette.G(9, palette.G(8));
        palette.B(9, palette.B(8));
        palette.R(0, 20);
        palette.G(0, 20);
        palette.B(0, 20);
    }
    // The default palette, altered only by the constructor above.
    PaletteClass palette;
};

TEST_F(ArtworkImportTest, GivesEachPixelItsExactNearestOrBackgroundIndex) {
    const std::int32_t offPalette = ScreenColor(123, 45, 67);
    // Guards the cases below: if this colour were in the palette, the off-palette rows would be
    // exact matches and would count no nearest pixels.
    ASSERT_EQ(NearestPaletteColor(palette).Find(offPalette).Difference > 0, true);
    PixelImage picture = Picture(1, palette.GetRGB(200));
    // Every pixel starts opaque, so only the cases set alpha below 255.
    picture.Alpha.assign(picture.Colors.size(), 255);
    // Tile 1 of the current set has index 9 at pixel (1, 0), where the picture has the colour
    // of 8 and 9: it stays 9 there, and is 8 wherever the current tile has neither.
    std::string current = SolidTile(200);
    current[1] = 9;
    const TilesClass tiles = TilesWith({current});

    struct Case {
        const char* what;
        std::int32_t x, y, color;
        std::uint8_t alpha;
        std::uint8_t index;
    };
    // The expected index comes from the same NearestPaletteColor search, so the test does not fix
    // which palette entry the import picks.
    const std::uint8_t nearest = NearestPaletteColor(palette).Find(offPalette).Index;
    // Alpha 128 still counts as opaque and 127 as see-through. A see-through pixel becomes index 0
    // even when its colour matches the palette exactly.
    const Case cases[] = {
        {"exact colour", 0, 0, palette.GetRGB(77), 255, 77},
        {"colour held twice, the current index", 1, 0, palette.GetRGB(8), 255, 9},
        {"colour held twice, elsewhere", 2, 0, palette.GetRGB(8), 255, 8},
        {"colour of index 0, opaque", 3, 0, palette.GetRGB(0), 255, 0},
        {"colour off the palette", 4, 0, offPalette, 255, nearest},
        {"off the palette, alpha 128", 5, 0, offPalette, 128, nearest},
        {"off the palette, alpha 127", 6, 0, offPalette, 127, 0},
        {"exact colour, see-through", 7, 0, palette.GetRGB(77), 0, 0},
        {"in tile 2", 20, 15, offPalette, 255, nearest},
    };
    for (const Case& c : cases) {
        picture.Colors[At(c.x, c.y)] = c.color;
        picture.Alpha[At(c.x, c.y)] = c.alpha;
    }
    const ArtworkResult result = ArtworkImport::Run(picture, palette, tiles);
    // The one row is opaque throughout, so all 16 places come back as tiles.
    ASSERT_EQ(result.Tiles.size(), 16u);
    for (const Case& c : cases) {
        EXPECT_EQ(TilePixel(result.Tiles, c.x, c.y), c.index) << c.what;
    }
    // Three pixels are nearest matches: x 4, x 5 and (20, 15). The alpha-127 pixel counts as
    // see-through along with x 7, which makes the 2 below.
    EXPECT_EQ(result.Summary.NearestPixels, 3);
    EXPECT_EQ(result.Summary.SeeThroughPixels, 2);
    // Tile 1 holds at most 77, 9, 8, 0, the nearest index and 200, well under 16 colours, so
    // nothing is reduced.
    EXPECT_EQ(result.Summary.TilesReduced, 0);
}

TEST_F(ArtworkImportTest, TakesAnIndexedPictureWithThePaletteIndexForIndex) {
    // Exports three tiles, the middle one all index 0. The colour table of the export is the
    // palette, so indices are taken as stored and 9 stays 9 even though 8 has the same colour.
    PixelImage picture =
        TileSheet::Export(TilesWith({SolidTile(9), SolidTile(0), SolidTile(8)}), palette);
    picture.Alpha.assign(picture.Indices.size(), 255);
    // Pixel (33, 2) is tile 3, byte 2*16+1 = 33, and is made see-through.
    picture.Alpha[At(33, 2)] = 0;
    const ArtworkResult result = ArtworkImport::Run(picture, palette, TilesClass());
    // The row has 16 places but only three tiles come back. The blank places after the third tile
    // are dropped, while the blank second tile is kept.
    ASSERT_EQ(result.Tiles.size(), 3u);
    std::string third = SolidTile(8);
    third[2 * 16 + 1] = 0;
    EXPECT_EQ(result.Tiles, (std::vector<std::string>{SolidTile(9), SolidTile(0), third}));
    EXPECT_EQ(result.Summary.NearestPixels, 0);
    // The whole text is compared, so any change of wording or line order fails here.
    EXPECT_EQ(result.Summary.Text(),
              "Imported 3 tiles.\nEvery pixel had one of the palette's colors.\n1 see-through "
              "pixel became color 0.\nNo tile had more than 16 colors.");
}

TEST_F(ArtworkImportTest, SummarizesTheNearestColoursWithinTheTilesAndReducesTheTiles) {
    // Tile 1 in 30 colours just off 30 different palette colours, tile 2 in one; the rest of
    // the row is see-through and so no tile.
    NearestPaletteColor nearest(palette);
    // Builds thirty off-palette colours whose nearest indices must all differ, so tile 1 still has
    // 30 colours after matching.
    std::vector<std::int32_t> thirty;
    std::set<std::uint8_t> indices;
    // i runs 16, 23, ..., 219, so thirty steps of 7 stay inside 0..255.
    for (std::int16_t i = 16; thirty.size() < 30; i = static_cast<std::int16_t>(i + 7)) {
        const std::int32_t color = palette.GetRGB(i) ^ 1;  // the red component one off
        thirty.push_back(color);
        indices.insert(nearest.Find(color).Index);
    }
    ASSERT_EQ(indices.size(), 30u);
    PixelImage picture = Picture(1, 0);
    // The whole row starts see-through and only the first two tiles are made opaque, so the
    // see-through places after them give no tiles.
    picture.Alpha.assign(picture.Colors.size(), 0);
    std::vector<std::int32_t> used;
    for (std::int32_t y = 0; y < 16; ++y) {
        for (std::int32_t x = 0; x < 32; ++x) {
            // Tile 1 cycles the thirty colours by (x+16y)%30, so all 30 occur in its 256 pixels.
            // Tile 2 uses a single colour.
            const std::int32_t color = x < 16 ? thirty[static_cast<std::size_t>(x + 16 * y) % 30]
                                              : ScreenColor(250, 1, 250);
            picture.Colors[At(x, y)] = color;
            picture.Alpha[At(x, y)] = 255;
            // used is row-major over the 32-pixel-wide strip, so entry p is pixel (p%32, p/32).
            used.push_back(color);
        }
    }
    const ArtworkResult result = ArtworkImport::Run(picture, palette, TilesClass());
    ASSERT_EQ(result.Tiles.size(), 2u);
    EXPECT_EQ(result.Summary.Tiles, 2);
    // All 512 opaque pixels take a nearest colour. See-through pixels outside the imported tiles
    // are not counted.
    EXPECT_EQ(result.Summary.NearestPixels, 512);
    EXPECT_EQ(result.Summary.SeeThroughPixels, 0);

    double sum = 0;
    double largest = -1;
    std::int32_t largestAt = -1;
    for (std::size_t p = 0; p < used.size(); ++p) {
        const double d = nearest.Find(used[p]).Difference;
        // Also checks that Find reports the CIEDE2000 distance to the colour of the index it
        // chose.
        EXPECT_DOUBLE_EQ(d, Difference(used[p], palette.GetRGB(nearest.Find(used[p]).Index)));
        sum += d;
        // The strict > keeps the first pixel with the largest difference, and the summary's
        // position must name that same pixel.
        if (d > largest) {
            largest = d;
            largestAt = static_cast<std::int32_t>(p);
        }
    }
    EXPECT_NEAR(result.Summary.MeanDifference, sum / 512, 1e-9);
    EXPECT_DOUBLE_EQ(result.Summary.LargestDifference, largest);
    EXPECT_EQ(result.Summary.LargestX, largestAt % 32);
    EXPECT_EQ(result.Summary.LargestY, largestAt / 32);

    // Tile 1 was cut from 30 colours to 16, few enough for Compress, which refuses any tile with
    // more than 16 colours.
    const std::set<char> colours(result.Tiles[0].begin(), result.Tiles[0].end());
    EXPECT_EQ(colours.size(), 16u);
    EXPECT_EQ(result.Summary.TilesReduced, 1);
    EXPECT_NO_THROW(TilesWith(result.Tiles).Compress());
    EXPECT_THAT(result.Summary.Text(),
                HasSubstr("512 pixels took the nearest palette color: color difference "
                          "(CIEDE2000) "));
    EXPECT_THAT(result.Summary.Text(),
                HasSubstr("at most, at pixel x " + std::to_string(result.Summary.LargestX) +
                          ", y " + std::to_string(result.Summary.LargestY) +
                          " (tile 1).\n1 tile had more than 16 colors and was reduced to 16."));
}

TEST_F(ArtworkImportTest, RefusesAPictureThatIsNoTileSheetNamingTheFault) {
    struct Case {
        std::int32_t width, rows;
        const char* fault;
    };
    // Width 255 fails the width check and 0 rows fail the height check. 33 rows give 33*16 = 528
    // tile places, more than the 511 a set holds.
    for (const Case c : {Case{255, 1, "255 pixels wide"}, Case{256, 0, "0 pixels high"},
                         Case{256, 33, "528 tiles, more than the 511"}}) {
        PixelImage picture = Picture(c.rows, ScreenColor(1, 2, 3));
        picture.Width = c.width;
        try {
            ArtworkImport::Run(picture, palette, TilesClass());
            // This is reached only if Run returns, which fails the case.
            ADD_FAILURE() << c.fault;
        } catch (const TileSheetError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.fault));
        }
    }
}

}  // namespace
}  // namespace tessarine
