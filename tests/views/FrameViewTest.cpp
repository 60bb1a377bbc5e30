/*
 * Checks the frame view panel. A left release on a row of the tile map list selects a map, and the
 * panel then prints the map's title, size and frame caption and draws one frame's tiles centred in
 * its image. The same selection fills the form's highlight list and starts its timer from that
 * frame. The fixture builds 30 solid tiles and gives three maps frames, and the scroll bar then
 * picks the frame shown. DrawFrameView is also called directly to check the no-map notice and a
 * reset of the bar that raises no events.
 */
#include "views/FrameView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsTestData.h"
#include "platform/Raster.h"

namespace tessarine::views_test {
namespace {

class FrameViewTest : public ViewsTest {
  protected:
    FrameViewTest() {
        SolidTiles(30);
        // Slot i holds map i + 1's frames back to back, each frame being across times down cell
        // values. A cell value c names tile c + 1, so cells 1 to 4 are highlighted as tiles 2 to
        // 5.
        std::vector<std::vector<int>> cells(26);
        cells[0] = {3, 4, 5};                     // "Rock craters", 1 x 1, three frames
        cells[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9};  // "House Palace", 3 x 3, one frame
        // The four frames are 1,2,3,4 / 6,6,6,6 / 0,29,30,500 / 7,8,9,10. The second repeats one
        // cell, and the third names two tiles past the 30 the set holds.
        cells[11] = {1, 2, 3, 4,                  // "Light Vehicle Factory", 2 x 2, four frames
                     6, 6, 6, 6, 0, 29, 30, 500, 7, 8, 9, 10};
        Maps(cells);
    }

    // A click on the map's row in the tile map list.
    void Select(int map) { TileMapViewer().MouseUp(1, 0, 5, static_cast<float>(64 * (map - 1))); }

    // Only the texts, in the order the panel printed them.
    std::vector<std::string> Captions() {
        std::vector<std::string> texts;
        for (const PrintedText& printed : FrameView().Printed()) {
            texts.push_back(printed.Text);
        }
        return texts;
    }

    MemoryScrollBar& Bar() { return Memory(form.FrameViewScroll()); }
};

TEST_F(FrameViewTest, ShowsTheTitleSizeAndFrameCountedFromZero) {
    Select(12);
    const std::vector<PrintedText>& printed = FrameView().Printed();
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0].Text, "Light Vehicle Factory");
    // 21 glyphs of 6 pixels centred in the 155-wide panel: (155 - 126) / 2 = 14.
    EXPECT_EQ(printed[0].X, (155 - 21 * 6) / 2);
    EXPECT_EQ(printed[0].Y, 1);  // (16 - 13) / 2
    EXPECT_EQ(printed[1].Text, "2x2");
    EXPECT_EQ(printed[1].X, 1);
    EXPECT_EQ(printed[1].Y, 65);
    // The caption counts from 0, so the last of four frames is 3, while the bar runs from 1 to 4.
    EXPECT_EQ(printed[2].Text, "Frame 0 of 3");
    EXPECT_EQ(printed[2].X, 40);
    EXPECT_EQ(printed[2].Y, 65);
    for (const PrintedText& text : printed) {
        EXPECT_EQ(text.Color, kText) << text.Text;
    }
    EXPECT_TRUE(Bar().Enabled());
    EXPECT_EQ(Bar().Min(), 1);
    EXPECT_EQ(Bar().Max(), 4);
    EXPECT_EQ(Bar().Value(), 1);
    EXPECT_EQ(form.HighlightTiles, (std::vector<std::int16_t>{2, 3, 4, 5}));

    // Bar value 4 shows the fourth frame, cells 7 to 10, which are tiles 8 to 11.
    Bar().Drag(4);
    EXPECT_EQ(Captions(),
              (std::vector<std::string>{"Light Vehicle Factory", "2x2", "Frame 3 of 3"}));
    EXPECT_EQ(form.HighlightTiles, (std::vector<std::int16_t>{8, 9, 10, 11}));
    EXPECT_EQ(form.HighlightTimer().Interval(), 125);
    ExpectNoMessages();
}

TEST_F(FrameViewTest, AFrameOfOneTileFourTimesListsItFourTimes) {
    Select(12);
    Bar().Drag(2);
    EXPECT_EQ(form.HighlightTiles, (std::vector<std::int16_t>{7, 7, 7, 7}));
    EXPECT_EQ(form.HighlightCount, 4);
}

TEST_F(FrameViewTest, CentresTheImageInTheBandBetweenTheLines) {
    struct Case {
        int map;
        int left;
        int top;
        int across;
        int down;
        std::int32_t first;
        std::int32_t last;
    };
    for (const Case c :
         {Case{1, 69, 32, 1, 1, Shade(4), Shade(4)}, Case{12, 61, 24, 2, 2, Shade(2), Shade(5)},
          Case{11, 53, 16, 3, 3, Shade(2), Shade(10)}}) {
        // The image's top left moves 8 pixels left per tile across and 8 up per tile down: 1 x 1
        // gives 69, 32; 2 x 2 gives 61, 24; 3 x 3 gives 53, 16.
        Select(c.map);
        const Raster& image = FrameView().Image();
        const int right = c.left + 16 * c.across - 1;
        const int bottom = c.top + 16 * c.down - 1;
        EXPECT_EQ(image.Pixel(c.left, c.top), c.first) << c.map;
        EXPECT_EQ(image.Pixel(right, bottom), c.last) << c.map;
        EXPECT_EQ(image.Pixel(c.left - 1, c.top), kFace) << c.map;
        EXPECT_EQ(image.Pixel(c.left, c.top - 1), kFace) << c.map;
        EXPECT_EQ(image.Pixel(right + 1, bottom), kFace) << c.map;
        EXPECT_EQ(image.Pixel(right, bottom + 1), kFace) << c.map;
    }
}

TEST_F(FrameViewTest, CellsNamingNoTileOfTheSetShowColourZeroAndAreNotHighlighted) {
    Select(12);
    Bar().Drag(3);  // cells 0, 29, 30, 500: tiles 1 and 30, then two beyond the set of 30
    const Raster& image = FrameView().Image();
    EXPECT_EQ(image.Pixel(61, 24), Shade(1));
    EXPECT_EQ(image.Pixel(77, 24), Shade(30));
    // (61, 40) is the third cell (tile 31) and (92, 55) is the block's bottom right, the fourth
    // cell (tile 501): both are past the set, so both stay the face colour.
    EXPECT_EQ(image.Pixel(61, 40), kFace);
    EXPECT_EQ(image.Pixel(92, 55), kFace);
    // Only the two tiles that exist are listed.
    EXPECT_EQ(form.HighlightTiles, (std::vector<std::int16_t>{1, 30}));
    ExpectNoMessages();
}

TEST_F(FrameViewTest, AMapWithoutFramesShowsColourZeroInsteadOfTileOne) {
    Select(2);  // "Sand craters" holds no frame
    EXPECT_EQ(Bar().Min(), 1);
    EXPECT_EQ(Bar().Max(), 1);
    EXPECT_EQ(Bar().Value(), 1);
    EXPECT_EQ(FrameView().Image().Pixel(69, 32), kFace);
    // With no frames, the caption's last frame is the count minus one, which is -1.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Sand craters", "1x1", "Frame 0 of -1"}));
    EXPECT_TRUE(form.HighlightTiles.empty());
    EXPECT_EQ(form.HighlightTimer().Interval(), 0);
    ExpectNoMessages();
}

TEST_F(FrameViewTest, WithoutAMapShowsOnlyTheNoticeAndKeepsTheRangeAndHighlight) {
    Select(12);
    Bar().Drag(4);
    // Map 0 clears the panel to the notice.
    form.DrawFrameView(0, false);
    const std::vector<PrintedText>& printed = FrameView().Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].Text, "No TileMap selected");
    // 19 glyphs: (155 - 114) / 2 = 20.
    EXPECT_EQ(printed[0].X, (155 - 19 * 6) / 2);
    EXPECT_EQ(printed[0].Y, 1);
    EXPECT_EQ(FrameView().Image().Pixel(61, 24), kFace);
    // The bar is disabled but keeps the range and value from map 12, and the highlight is not
    // cleared.
    EXPECT_FALSE(Bar().Enabled());
    EXPECT_EQ(Bar().Max(), 4);
    EXPECT_EQ(Bar().Value(), 4);
    EXPECT_EQ(form.HighlightTiles, (std::vector<std::int16_t>{8, 9, 10, 11}));
}

TEST_F(FrameViewTest, ANewSelectionResetsTheBarWithoutRaisingItsEvents) {
    Select(12);
    Bar().Drag(4);
    int events = 0;
    Bar().OnChange([&] { ++events; });
    Bar().OnScroll([&] { ++events; });
    // Selecting map 1 anew resets the bar to map 1's three frames at value 1 without firing either
    // handler, and leaves Tag empty.
    form.DrawFrameView(1, true);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Bar().Tag(), "");
    EXPECT_EQ(Bar().Max(), 3);
    EXPECT_EQ(Bar().Value(), 1);
}

}  // namespace
}  // namespace tessarine::views_test
