/*
 * Checks how EditView draws the edit picture, using both the layout fields it leaves on MainForm
 * and the pixels of the in-memory client surface. Each case builds a fresh EditViewFixture, whose
 * screen size sets the free area. It then loads tiles and tile maps into the shared VariableModule
 * Tiles and TileMaps, selects a tile or a map frame, and calls DrawEditView. The checks read
 * EditLeft, EditTop, EditRight, EditBottom, EditZoom, EditCells and the hover and preview fields.
 * Pixels are compared with palette colours, with the system face and shadow colours, or with a
 * picture drawn earlier onto a cleared area.
 */
#include "views/EditView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EditViewFixture.h"
#include "platform/ScreenColor.h"

namespace tessarine::testing {
namespace {

using VariableModule::Palette;
using VariableModule::TileMaps;
using VariableModule::Tiles;

// Only the 17-colour test uses these two colours, where it expects them at fixed points inside
// each marked square.
constexpr std::int32_t kRed = ScreenColor(255, 0, 0);
constexpr std::int32_t kOrange = ScreenColor(255, 92, 0);

// Nine tiles of colours 11 to 19, and maps whose frames show them: map 11 (3 x 3) and map 21
// (3 x 2) show tiles 1, 2, ... in frame 2; map 12 (2 x 2) in frame 1.
void UseNineTilesAndMaps() {
    // Tile i is plain colour 10 + i, so ColorOfTile can name any cell's colour, and none of the
    // nine tiles uses index 0.
    std::vector<std::string> tiles;
    for (int i = 1; i <= 9; ++i) {
        tiles.push_back(Plain(10 + i));
    }
    Tiles->Count(9);
    for (std::int16_t i = 1; i <= 9; ++i) {
        Tiles->Tile(i, tiles[static_cast<std::size_t>(i - 1)]);
    }
    std::vector<std::vector<int>> cells(26);
    // Map 11 holds two frames: frame 1 is nine entries of 8, frame 2 is 0 to 8. An entry is a tile
    // number less one, so frame 1 shows tile 9 in every cell and frame 2 shows tiles 1 to 9.
    cells[10] = {8, 8, 8, 8, 8, 8, 8, 8, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Map 12 has a single frame: entries 0 to 3, which are tiles 1 to 4.
    cells[11] = {0, 1, 2, 3};
    // Map 21 holds six entries of 8 (tile 9), then 0 to 5 (tiles 1 to 6).
    cells[20] = {8, 8, 8, 8, 8, 8, 0, 1, 2, 3, 4, 5};
    TileMaps->Decompress(MapFile(cells));
}

// Tile t here is all index 10 + t, so its screen colour is that index's palette RGB. For example,
// tile 5 gives index 15.
std::int32_t ColorOfTile(std::int16_t Tile) {
    return Palette->GetRGB(static_cast<std::int16_t>(10 + Tile));
}

struct LayoutCase {
    const char* name;
    std::int16_t map;  // 0: tile mode with tile 5
    std::int16_t frame;
    int across;
    int down;
    // These are the expected MainForm layout values. Right and bottom lie one past the picture,
    // and zoom is screen pixels per tile pixel.
    int left, top, right, bottom, zoom;
};

TEST(EditViewTest, LaysOutAndDrawsEachCellInA400By300Area) {
    // The zooms are the largest at which max(across, down) cells of 16 × zoom pixels, plus
    // one-pixel gaps, fit the 300-pixel height. One cell gives 16 × 18 = 288, two give 2 × 144 + 1
    // = 289, and three give 3 × 96 + 2 = 290, so the 3 x 2 frame also gets zoom 6. The picture is
    // centred after the 159-pixel column. For 3 x 2 that gives left 159 + (400 − 290) / 2 = 214
    // and top (300 − 193) / 2 = 53, rounded down.
    const LayoutCase cases[] = {
        {"one tile", 0, 0, 1, 1, 159 + 56, 6, 159 + 56 + 288, 6 + 288, 18},
        {"3 x 3 frame", 11, 2, 3, 3, 159 + 55, 5, 159 + 55 + 290, 5 + 290, 6},
        {"3 x 2 frame", 21, 2, 3, 2, 159 + 55, 53, 159 + 55 + 290, 53 + 193, 6},
        {"2 x 2 frame", 12, 1, 2, 2, 159 + 55, 5, 159 + 55 + 289, 5 + 289, 9},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh fixture and reloads the VariableModule data, so no layout or
        // pixels carry over between cases.
        EditViewFixture f(400, 300);
        UseNineTilesAndMaps();
        if (c.map == 0) {
            f.SelectTile(5);
        } else {
            f.SelectFrame(c.map, c.frame);
        }
        f.View().DrawEditView(false);

        MainForm& form = f.form;
        EXPECT_EQ(form.EditLeft, c.left);
        EXPECT_EQ(form.EditTop, c.top);
        EXPECT_EQ(form.EditRight, c.right);
        EXPECT_EQ(form.EditBottom, c.bottom);
        EXPECT_EQ(form.EditZoom, c.zoom);
        // ASSERT rather than EXPECT, because the loop below indexes EditCells by this count.
        ASSERT_EQ(form.EditCellCount, c.across * c.down);
        ASSERT_EQ(form.EditCells.size(), static_cast<std::size_t>(c.across * c.down));
        const int side = 16 * c.zoom;
        for (int k = 0; k < c.across * c.down; ++k) {
            const EditCell& cell = form.EditCells[static_cast<std::size_t>(k)];
            // Cells run row by row with a one-pixel gap, so each one steps by side + 1. For
            // example, cell k = 4 of the 3 x 3 frame sits at left + 97, top + 97.
            const int x = c.left + (k % c.across) * (side + 1);
            const int y = c.top + (k / c.across) * (side + 1);
            const std::int16_t tile = c.map == 0 ? 5 : static_cast<std::int16_t>(k + 1);
            EXPECT_EQ(cell.Tile, tile) << "cell " << k + 1;
            EXPECT_EQ(cell.X, x) << "cell " << k + 1;
            EXPECT_EQ(cell.Y, y) << "cell " << k + 1;
            // The cell's first and last pixels hold the tile's colour, and the pixel just right of
            // it is face, so the gap stays unpainted.
            EXPECT_EQ(f.Image().Pixel(x, y), ColorOfTile(tile)) << "cell " << k + 1;
            EXPECT_EQ(f.Image().Pixel(x + side - 1, y + side - 1), ColorOfTile(tile));
            EXPECT_EQ(f.Image().Pixel(x + side, y + side - 1), kFace) << "gap after cell " << k + 1;
        }
        // Just left of, just above and just below the picture the area is face. Bottom is
        // exclusive, so row bottom is the first row outside.
        EXPECT_EQ(f.Image().Pixel(c.left - 1, c.top), kFace);
        EXPECT_EQ(f.Image().Pixel(c.left, c.top - 1), kFace);
        EXPECT_EQ(f.Image().Pixel(c.right - 1, c.bottom), kFace);
    }
}

// Rows of a square as text: '.' face, '#' shadow, 'x' anything else.
std::vector<std::string> SquareRows(const Raster& Image, int X, int Y, int Zoom) {
    std::vector<std::string> rows;
    for (int y = Y; y < Y + Zoom; ++y) {
        std::string row;
        for (int x = X; x < X + Zoom; ++x) {
            const std::int32_t pixel = Image.Pixel(x, y);
            row += pixel == kFace ? '.' : pixel == kShadow ? '#' : 'x';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(EditViewTest, ShowsIndexZeroAsAFramedCrossedSquareAtZoom10) {
    // A free height of 165 allows zoom 10, since 16 × 10 = 160 fits and 16 × 11 = 176 does not.
    EditViewFixture f(400, 165);
    std::string tile = Plain(5);
    // Only tile pixel (1, 1) is index 0, and the rest is colour 5.
    tile[0] = '\0';
    f.UseTiles({tile});
    f.SelectTile(1);
    f.View().DrawEditView(false);
    ASSERT_EQ(f.form.EditZoom, 10);
    const int x0 = f.form.EditLeft;
    const int y0 = f.form.EditTop;

    // The expected index-0 square has a face border, a shadow frame and a shadow cross joining its
    // inner corners.
    const std::vector<std::string> expected = {
        "..........",  //
        ".########.",  //
        ".##....##.",  //
        ".#.#..#.#.",  //
        ".#..##..#.",  //
        ".#..##..#.",  //
        ".#.#..#.#.",  //
        ".##....##.",  //
        ".########.",  //
        "..........",
    };
    EXPECT_EQ(SquareRows(f.Image(), x0, y0, 10), expected);
    // The next square, pixel (2, 1), is colour 5 in all 100 of its pixels, so a coloured square
    // carries no frame.
    for (int y = y0; y < y0 + 10; ++y) {
        for (int x = x0 + 10; x < x0 + 20; ++x) {
            ASSERT_EQ(f.Image().Pixel(x, y), Palette->GetRGB(5)) << x << ", " << y;
        }
    }
}

// Colours 0 to 16 in turn: 17 colours, index 0 among them.
std::string SeventeenColours() {
    std::string tile;
    for (int i = 0; i < 256; ++i) {
        // i % 17 repeats 0 to 16 along the 256 pixels, so indexes 0 through 16 all appear and the
        // tile counts 17 colours.
        tile.push_back(static_cast<char>(i % 17));
    }
    return tile;
}

TEST(EditViewTest, MarksEverySquareOfATileWithMoreThan16ColoursUntilItIsBackTo16) {
    EditViewFixture f(400, 300);
    f.UseTiles({SeventeenColours()});
    f.SelectTile(1);
    f.View().DrawEditView(false);
    const int zoom = f.form.EditZoom;
    // This is the colour a square's top-left pixel keeps: face for index 0, otherwise the palette
    // colour.
    const auto base = [](int Color) { return Color == 0 ? kFace : Palette->GetRGB(Color); };
    const auto eachSquare = [&](auto Check) {
        for (std::int16_t y = 1; y <= 16; ++y) {
            for (std::int16_t x = 1; x <= 16; ++x) {
                // Tile pixel (x, y), counted from 1, has its square at EditLeft + zoom × (x − 1),
                // EditTop + zoom × (y − 1).
                Check(f.form.EditLeft + zoom * (x - 1), f.form.EditTop + zoom * (y - 1),
                      Tiles->GetPixel(1, x, y));
            }
        }
    };
    // With 17 colours every square is marked, including index 0 squares. Each has red at two
    // points near its top edge and orange at two inner points, while its corner keeps the base
    // colour.
    eachSquare([&](int x0, int y0, int color) {
        ASSERT_EQ(f.Image().Pixel(x0, y0), base(color));
        ASSERT_EQ(f.Image().Pixel(x0 + 3, y0 + 1), kRed) << x0 << ", " << y0;
        ASSERT_EQ(f.Image().Pixel(x0 + zoom - 2, y0 + 3), kRed);
        ASSERT_EQ(f.Image().Pixel(x0 + 3, y0 + 3), kOrange);
        ASSERT_EQ(f.Image().Pixel(x0 + zoom - 4, y0 + 3), kOrange);
    });

    // Colour 16 becomes 15: 16 colours.
    for (std::int16_t y = 1; y <= 16; ++y) {
        for (std::int16_t x = 1; x <= 16; ++x) {
            // Index 16 sits at tile positions 16, 33, 50, and so on. Turning each into 15 leaves
            // exactly indexes 0 to 15.
            if (Tiles->GetPixel(1, x, y) == 16) {
                Tiles->SetPixel(1, x, y, 15);
            }
        }
    }
    ASSERT_EQ(Tiles->ColorCount(1), 16);
    // After the redraw with 16 colours, the marks are gone. Coloured squares show their plain
    // colour at those points, and index 0 squares show their shadow frame and cross.
    f.View().DrawEditView(false);
    eachSquare([&](int x0, int y0, int color) {
        const std::int32_t inner = color == 0 ? kShadow : base(color);
        ASSERT_EQ(f.Image().Pixel(x0 + 3, y0 + 1), inner) << x0 << ", " << y0;
        ASSERT_EQ(f.Image().Pixel(x0 + 3, y0 + 3), inner);
        ASSERT_EQ(f.Image().Pixel(x0 + 4, y0 + 3), base(color));
    });
}

TEST(EditViewTest, DrawsNaturalSizeWithoutMarksAtZoom1AndBelow) {
    struct Case {
        int freeWidth;
        int freeHeight;
        int zoom;
    };
    // A free width of 20 fits zoom 1, which needs 16 pixels, but 10 does not. At zoom 0 the tile
    // is still drawn one screen pixel per tile pixel, and EditRight equals EditLeft.
    for (const Case& c : {Case{20, 40, 1}, Case{10, 40, 0}}) {
        SCOPED_TRACE(c.freeWidth);
        EditViewFixture f(c.freeWidth, c.freeHeight);
        f.UseTiles({SeventeenColours()});
        f.SelectTile(1);
        f.View().DrawEditView(false);
        ASSERT_EQ(f.form.EditZoom, c.zoom);
        EXPECT_EQ(f.form.EditRight - f.form.EditLeft, 16 * c.zoom);
        for (std::int16_t y = 1; y <= 16; ++y) {
            for (std::int16_t x = 1; x <= 16; ++x) {
                const std::int16_t color = Tiles->GetPixel(1, x, y);
                // Every pixel is plain, with face for index 0: the 17 colours bring no marks at
                // these sizes.
                ASSERT_EQ(f.Image().Pixel(f.form.EditLeft + x - 1, f.form.EditTop + y - 1),
                          color == 0 ? kFace : Palette->GetRGB(color))
                    << x << ", " << y;
            }
        }
    }
}

TEST(EditViewTest, DrawsNothingAndRecordsNoCellBeforeAnythingIsSelected) {
    // No tile and no map, and the end mark of the index, which has 0 x 0 cells.
    for (std::int16_t map : {0, 27}) {
        EditViewFixture f(400, 300);
        UseNineTilesAndMaps();
        f.form.SelectedTile = 0;
        f.form.SelectedTileMap = map;
        // These stale values are set so the checks below show that DrawEditView resets them, not
        // that it leaves them alone.
        f.form.EditCellCount = 3;
        f.form.EditCells.resize(3);
        f.form.EditZoom = 4;
        // A copy of the whole image, used to show that nothing at all is drawn or cleared.
        const Raster before = f.Image();
        f.View().DrawEditView(false);
        EXPECT_EQ(f.form.EditCellCount, 0) << map;
        EXPECT_TRUE(f.form.EditCells.empty()) << map;
        EXPECT_EQ(f.form.EditZoom, 0) << map;
        EXPECT_EQ(f.form.EditRight, f.form.EditLeft) << map;
        for (int y = 0; y < before.Height(); ++y) {
            for (int x = 0; x < before.Width(); ++x) {
                ASSERT_EQ(f.Image().Pixel(x, y), before.Pixel(x, y)) << x << ", " << y;
            }
        }
    }
}

TEST(EditViewTest, ACellThatShowsNoTileIsDrawnInColourZeroAndTakesNoPaint) {
    struct Case {
        const char* name;
        std::vector<int> cells;  // map 12, 2 x 2
        std::int16_t frame;
    };
    // Entry 9 names tile 10, one past the nine tiles; 500, 32767 and 10 lie further out.
    const Case cases[] = {
        {"a map without frames", {}, 1},
        {"a frame beyond the map's last", {0, 1, 2, 3}, 2},
        {"entries naming no tile of the set of nine", {9, 500, 32767, 10}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditViewFixture f(400, 300);
        UseNineTilesAndMaps();
        // Map 12 is loaded again from this case's cells alone.
        std::vector<std::vector<int>> cells(26);
        cells[11] = c.cells;
        TileMaps->Decompress(MapFile(cells));
        f.SelectFrame(12, c.frame);
        f.View().DrawEditView(false);
        ASSERT_EQ(f.form.EditCellCount, 4);
        for (const EditCell& cell : f.form.EditCells) {
            EXPECT_EQ(cell.Tile, 0);
            EXPECT_EQ(f.Image().Pixel(cell.X + 1, cell.Y + 1), kShadow);  // colour 0's frame
        }
        // The pen (tool 1) with MouseColor1 5 is applied at the first cell's corner. With no tile
        // behind the cell, nothing may be painted and no script message may appear.
        f.form.ActiveTool = 1;
        Palette->MouseColor1(5);
        const EditCell first = f.form.EditCells[0];
        f.form.ApplyTool(1, first.X, first.Y, true);
        for (std::int16_t t = 1; t <= 9; ++t) {
            // Every tile must still match what UseNineTilesAndMaps wrote.
            EXPECT_TRUE(Tiles->Tile(t) == Plain(10 + t)) << "tile " << t;
        }
        EXPECT_TRUE(f.platform.Script().Messages().empty());
    }
}

TEST(EditViewTest, EveryRebuildDropsTheHoverPreview) {
    EditViewFixture f(400, 300);
    UseNineTilesAndMaps();
    f.SelectFrame(11, 2);
    f.View().DrawEditView(false);
    // Hover and preview point at cell 9, the last cell of the 3 x 3 frame, and PreviewX 16 is a
    // cell's last column. Tile mode has one cell, so after the switch these values would point
    // past it.
    f.form.HoverCell = 9;
    f.form.PreviewCell = 9;
    f.form.PreviewX = 16;
    f.form.PreviewY = 3;
    f.SelectTile(1);
    f.View().DrawEditView(false);
    EXPECT_EQ(f.form.HoverCell, 0);
    EXPECT_EQ(f.form.PreviewCell, 0);
    EXPECT_EQ(f.form.PreviewX, 0);
    EXPECT_EQ(f.form.PreviewY, 0);
}

// The free area's pixels, row by row.
std::vector<std::int32_t> FreeArea(const Raster& Image) {
    std::vector<std::int32_t> pixels;
    for (int y = 0; y < Image.Height(); ++y) {
        // The free area runs from the end of the view column to the start of the palette panel,
        // over the full height.
        for (int x = kColumnWidth; x < Image.Width() - kPanelWidth; ++x) {
            pixels.push_back(Image.Pixel(x, y));
        }
    }
    return pixels;
}

TEST(EditViewTest, APictureThatDoesNotCoverTheOldOneLeavesNoRemnant) {
    struct Case {
        const char* name;
        std::int16_t firstMap;  // 0: tile 5
        std::int16_t secondMap;
    };
    const Case cases[] = {
        {"tile after a larger 3 x 3 frame", 11, 0},
        {"3 x 3 frame whose gaps lie over a tile", 0, 11},
        {"3 x 2 frame after a 3 x 3 frame", 11, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditViewFixture f(400, 300);
        UseNineTilesAndMaps();
        const auto select = [&](std::int16_t map) {
            if (map == 0) {
                f.SelectTile(5);
            } else {
                f.SelectFrame(map, 2);
            }
        };
        select(c.firstMap);
        f.View().DrawEditView(false);
        // The second picture is drawn over the first with no clearing asked for. It must still
        // equal the same picture drawn onto a face-filled free area.
        select(c.secondMap);
        f.View().DrawEditView(false);
        const std::vector<std::int32_t> drawn = FreeArea(f.Image());

        // The same picture on a cleared area.
        f.Surface().FilledRectangle(kColumnWidth, 0, f.Image().Width() - kPanelWidth - 1,
                                    f.Image().Height(), kFace);
        f.View().DrawEditView(false);
        EXPECT_TRUE(drawn == FreeArea(f.Image()));
    }
}

TEST(EditViewTest, TheSamePictureAgainClearsOnlyWhenAsked) {
    EditViewFixture f(400, 300);
    UseNineTilesAndMaps();
    f.SelectFrame(11, 2);
    f.View().DrawEditView(false);
    // Frame 1 of map 11 has the same 3 x 3 layout as frame 2. The marked pixel lies in the top
    // margin above the picture, which starts at row 5, and must survive a redraw that asks for no
    // clear.
    const std::int32_t mark = ScreenColor(1, 2, 3);
    f.Surface().SetPixel(kColumnWidth, 0, mark);
    f.SelectFrame(11, 1);
    f.View().DrawEditView(false);
    EXPECT_EQ(f.Image().Pixel(kColumnWidth, 0), mark);
    EXPECT_EQ(f.Image().Pixel(f.form.EditLeft, f.form.EditTop), ColorOfTile(9));
    // Only when clearing is asked for is the margin repainted face.
    f.View().DrawEditView(true);
    EXPECT_EQ(f.Image().Pixel(kColumnWidth, 0), kFace);
}

TEST(EditViewTest, NeverClearsOverTheColumnWhenThereIsNoFreeWidth) {
    // Columns that a clear rectangle from the column's edge to the free width's end would hit;
    // the tile itself, drawn at natural size in the middle, may overlap the column.
    struct Case {
        int freeWidth;
        int column;
    };
    // The free area is FreeWidth wide, so the panel begins at 159 + FreeWidth. At 0 the checked
    // column is the view column's last; at −30 it lies where the column and the panel overlap.
    for (const Case& c : {Case{0, kColumnWidth - 1}, Case{-30, kColumnWidth - 29}}) {
        SCOPED_TRACE(c.freeWidth);
        EditViewFixture f(c.freeWidth, 300);
        f.UseTiles({Plain(7)});
        f.SelectTile(1);
        const std::int32_t mark = ScreenColor(1, 2, 3);
        // The whole surface carries the mark, so any clearing in that column would show.
        f.Surface().FilledRectangle(0, 0, f.Image().Width() - 1, f.Image().Height() - 1, mark);
        f.View().DrawEditView(true);
        EXPECT_EQ(f.form.EditZoom, 0);
        for (int y = 0; y < f.Image().Height(); ++y) {
            ASSERT_EQ(f.Image().Pixel(c.column, y), mark) << y;
        }
    }
}

TEST(EditViewTest, RedrawsOnePixelExactlyAsTheWholePictureDrawsIt) {
    struct Case {
        const char* name;
        int freeWidth;
        int freeHeight;
        std::string tile;
        std::int16_t x;
        std::int16_t y;
    };
    std::string withZero = Plain(9);
    // Counting 16 pixels per row, index 35 is tile pixel (4, 3): the one index 0 pixel in an
    // otherwise colour-9 tile.
    withZero[16 * 2 + 3] = '\0';
    // In SeventeenColours, (1, 1) is index 0 and (4, 3) is index 35 % 17 = 1. The 40 x 40 area is
    // small enough that each tile pixel takes a single screen pixel.
    const Case cases[] = {
        {"colour", 400, 300, withZero, 5, 2},
        {"index 0", 400, 300, withZero, 4, 3},
        {"too many colours", 400, 300, SeventeenColours(), 4, 3},
        {"index 0, too many colours", 400, 300, SeventeenColours(), 1, 1},
        {"natural size", 40, 40, SeventeenColours(), 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditViewFixture f(c.freeWidth, c.freeHeight);
        UseNineTilesAndMaps();
        Tiles->Tile(2, c.tile);
        f.SelectFrame(12, 1);  // tile 2 is the second cell
        f.View().DrawEditView(false);
        const Raster expected = f.Image();
        const EditCell cell = f.form.EditCells[1];
        // At zoom 0 a tile pixel still takes one screen pixel, so the square's side is at least 1.
        const int zoom = std::max<int>(f.form.EditZoom, 1);
        const int x0 = cell.X + zoom * (c.x - 1);
        const int y0 = cell.Y + zoom * (c.y - 1);
        const std::int32_t junk = ScreenColor(1, 2, 3);
        // Junk covers the square and a one-pixel ring around it. The square must return exactly as
        // the whole draw made it, and the ring must stay junk, proving DrawEditPixel touches
        // nothing else.
        f.Surface().FilledRectangle(x0 - 1, y0 - 1, x0 + zoom, y0 + zoom, junk);

        f.View().DrawEditPixel(cell, c.x, c.y);
        for (int y = y0 - 1; y <= y0 + zoom; ++y) {
            for (int x = x0 - 1; x <= x0 + zoom; ++x) {
                const bool inside = x >= x0 && x < x0 + zoom && y >= y0 && y < y0 + zoom;
                ASSERT_EQ(f.Image().Pixel(x, y), inside ? expected.Pixel(x, y) : junk)
                    << x << ", " << y;
            }
        }
    }
}

// Clearing asked for leaves no mark anywhere in the free area, margins and gaps included, and
// none outside it.
TEST(EditViewTest, AClearLeavesThePictureOnAPlainAreaAndTheColumnAndPanelAlone) {
    struct Case {
        const char* name;
        std::int16_t map;  // 0: tile 5
        int freeWidth;
        int freeHeight;
    };
    // 401 x 333 leaves margins on all sides of the 3 x 2 frame, and 60 x 60 is small enough to
    // bring the 3 x 3 frame down to zoom 1.
    const Case cases[] = {
        {"tile in a wide area", 0, 400, 300},
        {"3 x 3 frame in a tall area", 11, 300, 400},
        {"3 x 2 frame with margins on all sides", 21, 401, 333},
        {"3 x 3 frame at zoom 1", 11, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditViewFixture f(c.freeWidth, c.freeHeight);
        UseNineTilesAndMaps();
        if (c.map == 0) {
            f.SelectTile(5);
        } else {
            f.SelectFrame(c.map, 2);
        }
        f.View().DrawEditView(false);
        f.Surface().FilledRectangle(kColumnWidth, 0, f.Image().Width() - kPanelWidth - 1,
                                    f.Image().Height(), kFace);
        // The picture is drawn once, the free area is cleared to face by hand, and it is drawn
        // again, so the expected image holds nothing of earlier draws.
        f.View().DrawEditView(false);
        const Raster expected = f.Image();

        // With every surface pixel set to junk, the clearing draw must rebuild exactly the free
        // area and leave the column and panel untouched.
        f.Surface().FilledRectangle(0, 0, f.Image().Width() - 1, f.Image().Height() - 1,
                                    ScreenColor(1, 2, 3));
        f.View().DrawEditView(true);
        for (int y = 0; y < f.Image().Height(); ++y) {
            for (int x = 0; x < f.Image().Width(); ++x) {
                const bool free = x >= kColumnWidth && x < f.Image().Width() - kPanelWidth;
                ASSERT_EQ(f.Image().Pixel(x, y), free ? expected.Pixel(x, y) : ScreenColor(1, 2, 3))
                    << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace tessarine::testing
