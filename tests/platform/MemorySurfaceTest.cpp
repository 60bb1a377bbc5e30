/*
 * Checks the in-memory drawing surface: a frame shrinks the image it draws on, Clear fills with
 * the back colour and empties the print record, resizing keeps what was drawn, Print draws one box
 * per character in the fore colour at rounded positions, and drag events reach their handlers
 * through an EventGuard that reports what they throw.
 */
#include "platform/MemorySurface.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/EventGuard.h"
#include "platform/ScreenColor.h"
#include "platform/ScriptedDialogs.h"

namespace tessarine {
namespace {

constexpr std::int32_t kBack = ScreenColor(240, 240, 240);
constexpr std::int32_t kText = ScreenColor(0, 0, 128);

TEST(MemorySurfaceTest, AFramedSurfaceDrawsInsideItsFrame) {
    // The last argument takes 2 pixels off each side, so 159 becomes 155 wide and 277 becomes 273
    // high.
    MemorySurface surface(159, 277, nullptr, 2);
    EXPECT_EQ(surface.InnerWidth(), 155);
    EXPECT_EQ(surface.InnerHeight(), 273);
    // The image follows the inner size: width 30 leaves 26 pixels.
    surface.Width(30);
    EXPECT_EQ(surface.Width(), 30);
    EXPECT_EQ(surface.InnerWidth(), 26);
    EXPECT_EQ(surface.Image().Width(), 26);
}

TEST(MemorySurfaceTest, ClearUsesTheBackgroundAndResizingKeepsWhatWasDrawn) {
    MemorySurface surface(10, 10);
    surface.BackColor(kBack);
    surface.Clear();
    surface.SetPixel(9, 9, kText);
    // Growing from 10 to 20 rows keeps row 9 and fills rows 10 to 19 with the back colour set
    // before Clear.
    surface.Height(20);
    EXPECT_EQ(surface.Image().Pixel(9, 9), kText);
    EXPECT_EQ(surface.Image().Pixel(9, 19), kBack);  // the new part gets the background
}

TEST(MemorySurfaceTest, PrintsInTheTextColourAtTheRoundedPosition) {
    MemorySurface surface(40, 20);
    surface.BackColor(kBack);
    surface.Clear();
    surface.ForeColor(kText);
    // Each character is a 5-pixel box plus a 1-pixel gap, so three characters make 3 * 6 = 18; the
    // boxes are 13 high.
    EXPECT_EQ(surface.TextWidth("3x2"), 18);
    EXPECT_EQ(surface.TextHeight("3x2"), 13);
    // Both halves round to even: 2.5 goes to 2 and 1.5 goes to 2. "a" fills x 2 to 6, the gap is
    // 7, the space is left blank at 8 to 12 and "b" starts at 14.
    surface.Print(2.5, 1.5, "a b");  // at (2, 2)
    const Raster& image = surface.Image();
    EXPECT_EQ(image.Pixel(1, 2), kBack);
    EXPECT_EQ(image.Pixel(2, 2), kText);
    EXPECT_EQ(image.Pixel(6, 14), kText);  // last pixel of the first glyph box
    EXPECT_EQ(image.Pixel(7, 2), kBack);   // the gap between boxes
    EXPECT_EQ(image.Pixel(8, 2), kBack);   // the space
    EXPECT_EQ(image.Pixel(14, 2), kText);
    EXPECT_EQ(image.Pixel(2, 15), kBack);
}

TEST(MemorySurfaceTest, DragEventsReachTheirHandlersAndFailuresStopAtTheGuard) {
    ScriptedDialogs dialogs;
    EventGuard guard(dialogs);
    MemorySurface surface(100, 50, &guard);
    // Without handlers, DragOver and Drop do nothing and the guard shows nothing.
    surface.DragOver(3, 4);  // no handlers yet: nothing happens
    surface.Drop(3, 4);

    std::vector<std::pair<float, float>> over;
    surface.OnDragOver([&](float X, float Y) { over.emplace_back(X, Y); });
    // The guard catches this throw and shows its text as the one message below.
    surface.OnDragDrop([](float, float) { throw std::runtime_error("cell 3 is gone"); });
    surface.DragOver(10.5f, 20.25f);
    surface.Drop(11, 21);
    EXPECT_EQ(over, (std::vector<std::pair<float, float>>{{10.5f, 20.25f}}));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].Text, "cell 3 is gone");

    // DragsStarted counts the Drag calls made.
    EXPECT_EQ(surface.DragsStarted(), 0);
    surface.Drag();
    surface.Drag();
    EXPECT_EQ(surface.DragsStarted(), 2);
}

TEST(MemorySurfaceTest, RecordsEveryPrintedTextUntilTheNextClear) {
    MemorySurface surface(40, 20);
    surface.ForeColor(kText);
    surface.Print(2.5, 1, "3x2");
    surface.ForeColor(kBack);
    // Prints are recorded with their own colour even when none of the text lands on the image.
    surface.Print(-4, 30, "Frame 0 of 2");  // off the image, still recorded
    ASSERT_EQ(surface.Printed().size(), 2u);
    const PrintedText& first = surface.Printed()[0];
    EXPECT_EQ(first.X, 2.5);
    EXPECT_EQ(first.Y, 1);
    EXPECT_EQ(first.Text, "3x2");
    EXPECT_EQ(first.Color, kText);
    EXPECT_EQ(surface.Printed()[1].Text, "Frame 0 of 2");
    EXPECT_EQ(surface.Printed()[1].Color, kBack);
    // Clear empties the print record.
    surface.Clear();
    EXPECT_TRUE(surface.Printed().empty());
}

}  // namespace
}  // namespace tessarine
