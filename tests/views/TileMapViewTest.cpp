/*
 * Checks the tile map list, which gives each of the 26 maps a 64-pixel row holding a preview built
 * from cells of its own frames, with the map's title centred below it. PreviewOf is checked both
 * on numbered frames and on the demo game folder's maps. The drawn list is checked pixel by pixel
 * on solid tiles, where a missing frame or a cell past the tile set shows the face colour. The
 * scroll bar steps one row at a time and keeps its place across a redraw. A left release on a row
 * selects that map, resets the selected tile and redraws the frame view.
 */
#include "views/TileMapView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsTestData.h"
#include "demo/DemoGameFolder.h"
#include "platform/MenuItem.h"
#include "platform/Raster.h"
#include "tilemaps/TileMapTable.h"

namespace tessarine::views_test {
namespace {

using VariableModule::TileMaps;

// Rows are 64 pixels high, so map 4's row starts at 1 + 192 = 193.
constexpr int RowTop(int map) {
    return 1 + 64 * (map - 1);
}

// Frames of map m whose cells tell where they come from: cell (f, x, y) holds 10 f + the
// cell's position in the frame (0-based), so a preview cell shows which frame it took.
std::vector<int> NumberedFrames(int across, int down, int frames) {
    std::vector<int> cells;
    // A 2 x 2 map with 3 frames gives 10..13, 20..23, 30..33. Frames hold at most 9 cells, so the
    // tens give the frame and the units give the cell.
    for (int f = 1; f <= frames; ++f) {
        for (int i = 0; i < across * down; ++i) {
            cells.push_back(10 * f + i);
        }
    }
    return cells;
}

class TileMapViewTest : public ViewsTest {
  protected:
    MemoryScrollBar& Bar() { return Memory(form.TileMapViewScroll()); }
};

TEST_F(TileMapViewTest, EachMapIsPreviewedFromItsOwnFrames) {
    // 14 frames of every map reach every frame a preview names.
    std::vector<std::vector<int>> cells;
    // Each map's frames take the width and height the table gives it.
    for (int m = 1; m <= 26; ++m) {
        const TileMapTableRow& row = kTileMapTable[m - 1];
        cells.push_back(NumberedFrames(row.Width, row.Height, 14));
    }
    Maps(cells);

    struct Case {
        int map;
        int across;
        int down;
        std::vector<int> cells;
    };
    // Cell 0 of frames 1 to 6, making a 3 x 2 preview of single-cell frames.
    const std::vector<int> craters = {10, 20, 30, 40, 50, 60};
    const std::vector<int> turrets = {100, 30, 40, 90, 10, 50, 80, 70, 60};
    // Read 50 as frame 5, cell 0. The highest frame named is 14 (140 in map 9), which is why 14
    // frames are built. Maps 11, 12, 13, 20, 22, 25 and 26 show frame 3 whole.
    const Case cases[] = {
        {1, 3, 2, craters},
        {2, 3, 2, craters},
        {3, 3, 2, craters},
        {4, 3, 2, {50, 10, 30, 60, 20, 40}},
        {5, 3, 2, {20, 30, 40, 60, 70, 80}},
        {6, 3, 3, {60, 120, 100, 70, 130, 110, 40, 90, 80}},
        {7, 3, 3, {100, 20, 40, 90, 10, 30, 130, 50, 70}},
        {8, 1, 1, {30}},
        {9, 3, 3, {110, 30, 50, 100, 20, 40, 140, 60, 80}},
        {10, 1, 1, {10}},
        {11, 3, 3, {30, 31, 32, 33, 34, 35, 36, 37, 38}},
        {12, 2, 2, {30, 31, 32, 33}},
        {13, 3, 2, {30, 31, 32, 33, 34, 35}},
        {20, 3, 3, {30, 31, 32, 33, 34, 35, 36, 37, 38}},
        {22, 3, 2, {30, 31, 32, 33, 34, 35}},
        {23, 3, 3, turrets},
        {24, 3, 3, turrets},
        {25, 2, 2, {30, 31, 32, 33}},
        {26, 2, 2, {30, 31, 32, 33}},
    };
    for (const Case& c : cases) {
        const TileMapView::Preview preview =
            TileMapView::PreviewOf(static_cast<std::int16_t>(c.map));
        EXPECT_EQ(preview.Across, c.across) << c.map;
        EXPECT_EQ(preview.Down, c.down) << c.map;
        // The cells are widened to int to compare with the expected lists.
        EXPECT_EQ(std::vector<int>(preview.Cells.begin(), preview.Cells.end()), c.cells) << c.map;
    }
}

TEST_F(TileMapViewTest, DrawsTheBodiesPreviewInItsFrameOrder) {
    SolidTiles(6);
    std::vector<std::vector<int>> cells(26);
    cells[3] = {0, 1, 2, 3, 4, 5};  // "Bodies", 1 x 1: frame f shows tile f
    Maps(cells);
    form.DrawTileMapList();
    const Raster& image = TileMapViewer().Image();
    // The Bodies preview's frames in reading order; frame f shows tile f.
    const int frames[] = {5, 1, 3, 6, 2, 4};
    for (int i = 0; i < 6; ++i) {
        // A 3 x 2 preview is 48 pixels wide, so it starts at (136 - 48) / 2 = 44, and 8 pixels
        // below the row top.
        const int left = 44 + 16 * (i % 3);
        const int top = RowTop(4) + 8 + 16 * (i / 3);
        EXPECT_EQ(image.Pixel(left, top), Shade(frames[i])) << i;
        EXPECT_EQ(image.Pixel(left + 15, top + 15), Shade(frames[i])) << i;
    }
    // The pixels just left of and above the preview keep the face colour.
    EXPECT_EQ(image.Pixel(43, RowTop(4) + 8), kFace);
    EXPECT_EQ(image.Pixel(44, RowTop(4) + 7), kFace);
}

TEST_F(TileMapViewTest, DrawsABuildingsThirdFrameWhole) {
    SolidTiles(20);
    std::vector<std::vector<int>> cells(26);
    // "Heavy Vehicle Factory", 3 x 2: frame 3 uses tiles 11 to 16.
    cells[12] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 10, 11, 12, 13, 14, 15};
    Maps(cells);
    form.DrawTileMapList();
    const Raster& image = TileMapViewer().Image();
    const int top = RowTop(13) + 8;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(image.Pixel(44 + 16 * (i % 3), top + 16 * (i / 3)), Shade(11 + i)) << i;
    }
    // The block ends at 44 + 47 = 91 across and top + 31 down, with the face colour just past it.
    EXPECT_EQ(image.Pixel(91, top + 31), Shade(16));
    EXPECT_EQ(image.Pixel(92, top + 31), kFace);
    EXPECT_EQ(image.Pixel(91, top + 32), kFace);
}

TEST_F(TileMapViewTest, MissingFramesAndTilesBeyondTheSetShowColourZero) {
    SolidTiles(6);
    std::vector<std::vector<int>> cells(26);
    cells[3] = {1, 6};  // "Bodies" with two frames: tile 2, then one beyond the set
    Maps(cells);
    form.DrawTileMapList();
    const Raster& image = TileMapViewer().Image();
    const int top = RowTop(4) + 8;
    // Frames 5, 1, 3 / 6, 2, 4: only frame 1 shows a tile; frame 2 names tile 7 of 6.
    const std::int32_t expected[] = {kFace, Shade(2), kFace, kFace, kFace, kFace};
    for (int i = 0; i < 6; ++i) {
        // Sampled 3 pixels inside each cell.
        EXPECT_EQ(image.Pixel(44 + 16 * (i % 3) + 3, top + 16 * (i / 3) + 3), expected[i]) << i;
    }
    // Maps without frames preview nothing but colour 0 either, never tile 1.
    EXPECT_EQ(image.Pixel(60, RowTop(1) + 8), kFace);
    EXPECT_EQ(image.Pixel(60, RowTop(26) + 8), kFace);
    ExpectNoMessages();
}

TEST_F(TileMapViewTest, CentresEveryTitleBelowItsPreview) {
    SolidTiles(1);
    Maps({});
    form.DrawTileMapList();
    // The list is 26 rows of 64 pixels: 1664.
    EXPECT_EQ(TileMapViewer().Width(), 137);
    EXPECT_EQ(TileMapViewer().Height(), 1664);
    const std::vector<PrintedText>& printed = TileMapViewer().Printed();
    ASSERT_EQ(printed.size(), 26u);
    for (int m = 1; m <= 26; ++m) {
        const PrintedText& title = printed[m - 1];
        const std::string expected = TileMaps->Title(static_cast<std::int16_t>(m));
        EXPECT_EQ(title.Text, expected);
        const int width = 6 * static_cast<int>(expected.size());
        EXPECT_EQ(title.X, (136 - width) / 2) << m;  // glyph boxes are 6 wide: no odd spare
        // Each title sits 49 pixels below its row's top.
        EXPECT_EQ(title.Y, RowTop(m) + 48 + 1) << m;
        EXPECT_EQ(title.Color, kText) << m;
    }
    EXPECT_EQ(printed[3].Text, "Bodies");
    // 6 glyphs are 36 wide: (136 - 36) / 2 = 50.
    EXPECT_EQ(printed[3].X, 50);
    // 24 glyphs are 144 wide: (136 - 144) / 2 = -4.
    EXPECT_EQ(printed[2].Text, "Carryall/Thopter crashes");
    EXPECT_EQ(printed[2].X, -4);  // wider than the row: starts left of it
}

TEST_F(TileMapViewTest, ScrollsOneRowPerStepAndARedrawKeepsThePlaceWithoutEvents) {
    SolidTiles(1);
    Maps({});
    form.DrawTileMapList();
    EXPECT_EQ(Bar().Min(), 0);
    EXPECT_EQ(Bar().Max(), 23);  // three rows in sight in the maximized window
    EXPECT_EQ(Bar().SmallChange(), 1);
    // A page is 2 rows.
    EXPECT_EQ(Bar().LargeChange(), 2);
    Bar().Drag(23);
    // 23 rows of 64 pixels puts the list's top at -1472.
    EXPECT_EQ(TileMapViewer().Top(), -1472);

    int events = 0;
    Bar().OnChange([&] { ++events; });
    Bar().OnScroll([&] { ++events; });
    form.DrawTileMapList();  // as a new tile set redraws it
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Bar().Tag(), "");
    // The redraw leaves both the bar value and the list position as they were.
    EXPECT_EQ(Bar().Value(), 23);
    EXPECT_EQ(TileMapViewer().Top(), -1472);
}

// A preview cell of -1 is a frame the map does not hold, shown as colour 0.
TEST_F(TileMapViewTest, TheDemoFolderHoldsEveryFrameTheListPreviews) {
    // The shared TileMaps is filled from the demo game folder's tile map file.
    VariableModule::TileMaps->Decompress(DemoGameFolder().TileMapFile());
    for (std::int16_t map = 1; map <= 26; ++map) {
        SCOPED_TRACE(map);
        const TileMapView::Preview preview = TileMapView::PreviewOf(map);
        ASSERT_FALSE(preview.Cells.empty());
        for (const std::int16_t cell : preview.Cells) {
            // A negative cell here would mean the preview names a frame the demo map lacks.
            EXPECT_GE(cell, 0);
        }
    }
}

TEST_F(TileMapViewTest, AReleaseSelectsTheRowCountedFromYZero) {
    SolidTiles(1);
    Maps({});
    struct Case {
        float y;
        int map;
    };
    // A release at y picks row y / 64 + 1, clamped to 1 to 26: 63.9 gives 1, 64 gives 2 and 1663
    // gives 26, while 1700 and -5 fall back to 26 and 1.
    for (const Case c : {Case{0, 1}, Case{63, 1}, Case{63.9f, 1}, Case{64, 2}, Case{1663, 26},
                         Case{1700, 26}, Case{-5, 1}}) {
        // The tile and menu are set beforehand so each release's reset to 0 and re-enabling can be
        // seen.
        form.SelectedTile = 7;
        form.TileMapMenu().Enabled(false);
        TileMapViewer().MouseUp(1, 0, 200, c.y);
        EXPECT_EQ(form.SelectedTileMap, c.map) << c.y;
        EXPECT_EQ(form.SelectedTile, 0) << c.y;
        EXPECT_TRUE(form.TileMapMenu().Enabled()) << c.y;
        ASSERT_FALSE(FrameView().Printed().empty());
        EXPECT_EQ(FrameView().Printed()[0].Text, TileMaps->Title(static_cast<std::int16_t>(c.map)));
    }
    form.SelectedTile = 7;
    // Releases of buttons 2 and 4 select nothing, so the tile stays 7.
    TileMapViewer().MouseUp(2, 0, 5, 100);
    TileMapViewer().MouseUp(4, 0, 5, 100);
    EXPECT_EQ(form.SelectedTile, 7);
    EXPECT_EQ(form.SelectedTileMap, 1);  // from the last left release
    ExpectNoMessages();
}

}  // namespace
}  // namespace tessarine::views_test
