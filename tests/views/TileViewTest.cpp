#include "views/TileView.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ViewsTestData.h"
#include "platform/MenuItem.h"
#include "platform/Raster.h"

namespace tessarine::views_test {
namespace {

using VariableModule::Palette;
using VariableModule::Tiles;

class TileViewTest : public ViewsTest {
  protected:
    TileView& View() { return form.TheTileView(); }

    // The tiles whose cell carries a complete outline: the middle pixel of each of its four
    // edges is not the face colour. A neighbour's outline paints only one of them.
    std::set<int> OutlinedTiles() {
        std::set<int> outlined;
        const Raster& image = TileViewer().Image();
        for (int t = 1; t <= Tiles->Count(); ++t) {
            const int x0 = 17 * ((t - 1) % 8) + 1;
            const int y0 = 17 * ((t - 1) / 8) + 1;
            if (image.Pixel(x0 + 7, y0 - 1) != kFace && image.Pixel(x0 + 16, y0 + 7) != kFace &&
                image.Pixel(x0 + 7, y0 + 16) != kFace && image.Pixel(x0 - 1, y0 + 7) != kFace) {
                outlined.insert(t);
            }
        }
        return outlined;
    }

    std::int32_t Grey(int phase) const { return form.HighlightColors[phase]; }
};

// The maximized window shows 24 rows of tiles.
TEST_F(TileViewTest, SizesTheViewToTheRowsAndScrollsOnlyPastTheRowsInSight) {
    struct Case {
        int tiles;
        int height;
        int scrollMax;
    };
    for (const Case c : {Case{0, 1, 0}, Case{9, 35, 0}, Case{128, 273, 0}, Case{129, 290, 0},
                         Case{192, 409, 0}, Case{193, 426, 1}, Case{200, 426, 1}}) {
        SolidTiles(c.tiles);
        form.RefreshTileView();
        EXPECT_EQ(TileViewer().Width(), 137) << c.tiles;
        EXPECT_EQ(TileViewer().Height(), c.height) << c.tiles;
        const ScrollBar& bar = form.TileViewScroll();
        EXPECT_EQ(bar.Min(), 0);
        EXPECT_EQ(bar.Max(), c.scrollMax) << c.tiles;
        EXPECT_EQ(bar.SmallChange(), 1);
        EXPECT_EQ(bar.LargeChange(), 23);
        EXPECT_EQ(bar.Value(), 0);
        EXPECT_TRUE(TileViewer().Visible());
    }
}

TEST_F(TileViewTest, DrawsNineTilesOnTheSeventeenPixelPitchWithIndexZeroAsFace) {
    SolidTiles(9);
    std::string ninth = testing::Plain(9);
    ninth[1] = 0;     // pixel (2, 1)
    ninth[255] = 40;  // pixel (16, 16)
    Tiles->Tile(9, ninth);
    form.RefreshTileView();
    const Raster& image = TileViewer().Image();
    EXPECT_EQ(image.Pixel(1, 18), Shade(9));
    EXPECT_EQ(image.Pixel(2, 18), kFace);
    EXPECT_EQ(image.Pixel(16, 33), Shade(40));
    EXPECT_EQ(image.Pixel(120, 1), Shade(8));  // tile 8 ends the first row
    EXPECT_EQ(image.Pixel(135, 16), Shade(8));
    for (const auto& [x, y] : {std::pair{0, 18}, {17, 18}, {1, 17}, {1, 34}, {136, 1}, {18, 18}}) {
        EXPECT_EQ(image.Pixel(x, y), kFace) << x << ',' << y;  // gap lines and the empty cell
    }
}

TEST_F(TileViewTest, FindsTheTileUnderAPoint) {
    SolidTiles(20);
    struct Case {
        float x;
        float y;
        int tile;
    };
    for (const Case c :
         {Case{136, 5, 8}, Case{17, 17, 10}, Case{0, 0, 1}, Case{16.9f, 16.9f, 1},
          Case{136.9f, 0, 8}, Case{137, 0, 0}, Case{400, 0, 0}, Case{50, 34, 19}, Case{67, 34, 20},
          Case{68, 34, 0}, Case{5, 51, 0}, Case{-1, 20, 0}, Case{5, -1, 0}}) {
        EXPECT_EQ(View().TileAt(c.x, c.y), c.tile) << c.x << ',' << c.y;
    }
}

TEST_F(TileViewTest, ShowsATileOfSeventeenColoursInRedShadesUntilItIsBackAtSixteen) {
    Palette->R(1, 0), Palette->G(1, 0), Palette->B(1, 0);        // black: brightest red
    Palette->R(2, 255), Palette->G(2, 255), Palette->B(2, 255);  // white: darkest red
    Palette->R(3, 10), Palette->G(3, 20), Palette->B(3, 31);     // 61 / 3 = 20.3
    std::string tile(256, 0);
    for (int p = 1; p <= 16; ++p) {
        tile[p] = static_cast<char>(p);  // indices 0 to 16 in pixels 1 to 17 of the top row
    }
    SolidTiles(1);
    Tiles->Tile(1, tile);
    form.RefreshTileView();
    const Raster& image = TileViewer().Image();
    EXPECT_EQ(image.Pixel(1, 1), kFace);
    EXPECT_EQ(image.Pixel(2, 1), ScreenColor(255, 0, 0));
    EXPECT_EQ(image.Pixel(3, 1), ScreenColor(1, 0, 0));
    EXPECT_EQ(image.Pixel(4, 1), ScreenColor(236, 0, 0));
    EXPECT_EQ(image.Pixel(5, 1), ScreenColor(256 - (4 + 100 + 50) / 3, 0, 0));
    EXPECT_EQ(image.Pixel(1, 2), ScreenColor(256 - (16 + 100 + 50) / 3, 0, 0));  // index 16

    Tiles->SetPixel(1, 1, 2, 0);  // index 16 gone: 16 colours
    form.DrawViewerTile(1);
    EXPECT_EQ(image.Pixel(1, 2), kFace);
    EXPECT_EQ(image.Pixel(2, 1), ScreenColor(0, 0, 0));
    EXPECT_EQ(image.Pixel(4, 1), ScreenColor(10, 20, 31));
    EXPECT_EQ(image.Pixel(1, 1), kFace);
}

TEST_F(TileViewTest, ARedrawnTileTakesAPaletteChangeMadeAfterTheViewWasDrawn) {
    SolidTiles(2);
    form.RefreshTileView();
    form.DrawViewerTile(2);  // colours taken from the table as it was
    Palette->R(2, 7), Palette->G(2, 8), Palette->B(2, 9);
    form.DrawViewerTile(2);
    EXPECT_EQ(TileViewer().Image().Pixel(18, 1), ScreenColor(7, 8, 9));
    EXPECT_EQ(TileViewer().Image().Pixel(1, 1), Shade(1));  // not redrawn
}

// Pixels of tile 10's outline (cell at (18, 18)) with their place in the drawing order.
struct OutlinePixel {
    int x;
    int y;
    int step;  // 1 to 69; the bottom-right corner is drawn twice, at 35 and 36
};
const OutlinePixel kOutline[] = {
    {17, 17, 1},  {18, 17, 2},  {34, 17, 18},  // top edge, left to right
    {34, 18, 19}, {34, 33, 34},                // right edge, downwards
    {34, 34, 36}, {33, 34, 37}, {18, 34, 52},  // bottom edge, right to left
    {17, 34, 53}, {17, 18, 69},                // left edge, upwards
};

TEST_F(TileViewTest, OneOutlineStepsThroughTheGreysAndAlternatesTwoPatterns) {
    SolidTiles(16);
    form.RefreshTileView();
    form.AddHighlight(10);
    form.StartHighlight();
    EXPECT_EQ(form.HighlightTimer().Interval(), 125);
    EXPECT_EQ(form.HighlightPhase, 0);
    const Raster& image = TileViewer().Image();
    for (int tick = 1; tick <= 3; ++tick) {
        const int start = tick % 2 == 1 ? 0 : 3;  // each outline moves the phase by 69 = 3 mod 6
        Tick();
        EXPECT_EQ(form.HighlightPhase, start == 0 ? 3 : 6) << tick;
        for (const OutlinePixel& p : kOutline) {
            EXPECT_EQ(image.Pixel(p.x, p.y), Grey((start + p.step - 1) % 6 + 1))
                << "tick " << tick << " at " << p.x << ',' << p.y;
        }
    }
    EXPECT_EQ(image.Pixel(18, 18), Shade(10));  // the tile itself is not touched
}

TEST_F(TileViewTest, TwoOutlinesStillMoveThePatternOnEveryTick) {
    SolidTiles(16);
    form.RefreshTileView();
    form.AddHighlight(10);
    form.AddHighlight(1);
    form.StartHighlight();
    const Raster& image = TileViewer().Image();
    // 138 steps a tick come back to the same grey; the extra step moves the pattern on. The
    // first tick starts from phase 0 and ends on 6, which already differs.
    const int phases[] = {6, 1, 2, 3};
    const int firstGrey[] = {1, 1, 2, 3};
    for (int tick = 0; tick < 4; ++tick) {
        Tick();
        EXPECT_EQ(form.HighlightPhase, phases[tick]) << tick;
        EXPECT_EQ(image.Pixel(18, 17), Grey(firstGrey[tick] % 6 + 1)) << tick;  // step 2
        // Tile 1's outline continues where tile 10's ended, 69 steps on.
        EXPECT_EQ(image.Pixel(0, 0), Grey((firstGrey[tick] - 1 + 69) % 6 + 1)) << tick;
    }
}

TEST_F(TileViewTest, ClearingErasesEveryOutlineWithoutAStrayPixel) {
    SolidTiles(20);
    form.RefreshTileView();
    const Raster before = TileViewer().Image();
    for (std::int16_t t : {1, 2, 10, 10, 20}) {  // neighbours share gap lines
        form.AddHighlight(t);
    }
    form.StartHighlight();
    Tick();
    Tick();
    ASSERT_EQ(OutlinedTiles(), (std::set<int>{1, 2, 10, 20}));
    form.ClearHighlight();
    EXPECT_EQ(form.HighlightTimer().Interval(), 0);
    EXPECT_EQ(form.HighlightCount, 0);
    EXPECT_TRUE(form.HighlightTiles.empty());
    const Raster& after = TileViewer().Image();
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            ASSERT_EQ(after.Pixel(x, y), before.Pixel(x, y)) << x << ',' << y;
        }
    }
}

TEST_F(TileViewTest, AClickInTileMapModeReturnsToTileModeAndOutlinesOnlyThatTile) {
    SolidTiles(20);
    Maps({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {4, 5, 6, 7}});  // map 12, 2 x 2
    form.RefreshTileView();
    form.DrawTileMapList();
    TileMapViewer().MouseUp(1, 0, 10, 11 * 64 + 10);
    ASSERT_EQ(form.SelectedTileMap, 12);
    ASSERT_TRUE(form.TileMapMenu().Enabled());
    Tick();
    ASSERT_EQ(OutlinedTiles(), (std::set<int>{5, 6, 7, 8}));

    TileViewer().MouseUp(1, 0, 40, 20);  // tile 11
    EXPECT_EQ(form.SelectedTile, 11);
    EXPECT_EQ(form.SelectedTileMap, 0);
    ASSERT_EQ(FrameView().Printed().size(), 1u);
    EXPECT_EQ(FrameView().Printed()[0].Text, "No TileMap selected");
    EXPECT_FALSE(form.FrameViewScroll().Enabled());
    EXPECT_EQ(form.HighlightTiles, std::vector<std::int16_t>{11});
    EXPECT_EQ(form.HighlightCount, 1);
    EXPECT_EQ(form.HighlightTimer().Interval(), 125);
    EXPECT_FALSE(form.TileMapMenu().Enabled());
    Tick();
    EXPECT_EQ(OutlinedTiles(), std::set<int>{11});
    ExpectNoMessages();
}

TEST_F(TileViewTest, OnlyALeftReleaseOnATileSelectsIt) {
    SolidTiles(20);
    form.RefreshTileView();
    form.SelectedTile = 1;
    TileViewer().MouseUp(2, 0, 40, 20);  // right button
    TileViewer().MouseUp(3, 0, 40, 20);  // both buttons at once
    TileViewer().MouseUp(1, 0, 80, 40);  // past the last tile
    EXPECT_EQ(form.SelectedTile, 1);
    EXPECT_EQ(form.HighlightCount, 0);
    TileViewer().MouseUp(1, 0, 80, 20);  // tile 13, from tile mode
    EXPECT_EQ(form.SelectedTile, 13);
    EXPECT_EQ(form.HighlightTiles, std::vector<std::int16_t>{13});
}

TEST_F(TileViewTest, ScrollingMovesTheViewAndResettingItRaisesNoScrollEvents) {
    SolidTiles(250);  // 32 rows, 24 in sight
    form.RefreshTileView();
    Memory(form.TileViewScroll()).Drag(3);
    EXPECT_EQ(TileViewer().Top(), -51);

    int events = 0;
    form.TileViewScroll().OnChange([&] { ++events; });
    form.TileViewScroll().OnScroll([&] { ++events; });
    SolidTiles(300);
    form.RefreshTileView();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(form.TileViewScroll().Tag(), "");
    EXPECT_EQ(form.TileViewScroll().Max(), 38 - 24);
    EXPECT_EQ(TileViewer().Top(), 0);
}

TEST_F(TileViewTest, ATileSetTooTallForTheViewIsRefusedAndTheViewKept) {
    SolidTiles(15416);  // 1927 rows, the most the view can hold
    form.RefreshTileView();
    EXPECT_EQ(TileViewer().Height(), 32760);
    Tiles->AddTile();
    EXPECT_THROW(form.RefreshTileView(), std::overflow_error);
    EXPECT_EQ(TileViewer().Height(), 32760);
    EXPECT_EQ(TileViewer().Image().Pixel(1, 1), Shade(1));
}

}  // namespace
}  // namespace tessarine::views_test
