#include "views/ToolStrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "app/MainForm.h"
#include "app/StatusLine.h"
#include "platform/MemoryPlatform.h"
#include "platform/ScreenColor.h"

namespace tessarine {
namespace {

constexpr std::int32_t kWhite = ScreenColor(255, 255, 255);
const std::set<std::int32_t> kGreen = {ScreenColor(0, 128, 0), ScreenColor(0, 192, 0)};
const std::set<std::int32_t> kGrey = {ScreenColor(128, 128, 128), ScreenColor(192, 192, 192)};

class ToolStripTest : public ::testing::Test {
  protected:
    ToolStripTest() { form.Show(); }

    const Raster& Image() { return platform.Form().ClientSurface().Image(); }
    int W() { return Image().Width(); }

    // The colours other than white in columns From to To of the strip's rows.
    std::set<std::int32_t> GlyphColours(int From, int To) {
        std::set<std::int32_t> colours;
        for (int y = 0; y <= 30; ++y) {
            for (int x = From; x <= To; ++x) {
                if (Image().Pixel(x, y) != kWhite) {
                    colours.insert(Image().Pixel(x, y));
                }
            }
        }
        return colours;
    }
    // The glyph colours of the three tool cells, 35 pixels each with a blank column between
    // the first two.
    std::set<std::int32_t> CellColours(int Tool) {
        const int x0 = W() - 105;
        const int from[] = {x0, x0 + 36, x0 + 71};
        return GlyphColours(from[Tool - 1], std::min(from[Tool - 1] + 34, W() - 1));
    }

    MemoryPlatform platform;
    MainForm form{platform};
};

TEST_F(ToolStripTest, ShowsTheActiveToolInGreenAndTheOthersInGreyOnWhite) {
    for (std::int16_t active : {1, 2, 3, 0}) {
        SCOPED_TRACE(active);
        form.ActiveTool = active;
        form.TheToolStrip().DrawToolStrip();
        for (int tool = 1; tool <= 3; ++tool) {
            EXPECT_EQ(CellColours(tool), tool == active ? kGreen : kGrey) << "tool " << tool;
        }
        EXPECT_TRUE(GlyphColours(W() - 70, W() - 70).empty());  // between pen and replacer
        for (int x : {W() - 105, W() - 1}) {
            EXPECT_EQ(Image().Pixel(x, 0), kWhite);
            EXPECT_EQ(Image().Pixel(x, 30), kWhite);
        }
    }
}

TEST_F(ToolStripTest, AReleaseInTheStripPicksTheToolOfItsCell) {
    constexpr std::int16_t kUnchanged = 7;
    struct Case {
        double fromRight;  // W - x
        float y;
        std::int16_t tool;
    };
    const Case cases[] = {
        {0, 0, 3},
        {34.4, 15, 3},
        {34.5, 15, 3},  // 34 after rounding halves to even
        {35, 30, 2},
        {69.4, 0, 2},
        {69.5, 0, 1},  // 70 after rounding
        {104, 30, 1},
        {104.6, 0, 0},
        {105, 30, 0},  // the leftmost column: no tool
        {105.5, 0, kUnchanged},
        {-0.5, 0, kUnchanged},
        {50, 31, kUnchanged},  // the palette panel's top row
        {50, 30.5F, kUnchanged},
        {50, -0.5F, kUnchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromRight);
        SCOPED_TRACE(c.y);
        form.ActiveTool = kUnchanged;
        form.TheToolStrip().DrawToolStrip();
        form.TheToolStrip().SelectToolAt(static_cast<float>(W() - c.fromRight), c.y);
        EXPECT_EQ(form.ActiveTool, c.tool);
        for (int tool = 1; tool <= 3; ++tool) {
            EXPECT_EQ(CellColours(tool), tool == c.tool ? kGreen : kGrey) << "tool " << tool;
        }
    }
}

TEST_F(ToolStripTest, TheWindowsReleaseReachesTheStrip) {
    platform.Form().ClientSurface().MouseUp(1, 0, static_cast<float>(W() - 10), 10);
    EXPECT_EQ(form.ActiveTool, 3);
}

// A pointer moving over the window: over a tool the status line names it and its key; off the
// tools it gives the last command's report again.
TEST_F(ToolStripTest, HoveringOverTheStripNamesTheToolInTheStatusLine) {
    struct Case {
        double fromRight;  // W - x
        float y;
        const char* said;
    };
    const Case cases[] = {
        {10, 10, "Color pick (I)"}, {50, 10, "Color replacer (R)"},
        {90, 30, "Pen (B)"},        {105, 10, "before"},
        {50, 31, "before"},         {80, 5, "Pen (B)"},
        {300, 200, "before"},
    };
    form.TheStatusLine().Report("before");
    const std::int16_t active = form.ActiveTool;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromRight);
        platform.Form().ClientSurface().MouseMove(0, 0, static_cast<float>(W() - c.fromRight), c.y);
        EXPECT_EQ(platform.Form().StatusText(), c.said);
    }
    EXPECT_EQ(form.ActiveTool, active);  // hovering picks nothing
}

}  // namespace
}  // namespace tessarine
