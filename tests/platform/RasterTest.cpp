/*
 * Checks Raster pixel for pixel: lines step along their longer axis and leave out their end point,
 * rectangles take both corners in either order, coordinates round half to even, everything is
 * clipped to the image, and Drawn keeps the bounds touched since the last TakeDrawn. It also
 * checks resizing, the stored colour layout, and the errors for wild coordinates and for reads
 * outside the image.
 */
#include "platform/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/ScreenColor.h"

namespace tessarine {
namespace {

constexpr std::int32_t kPaper = ScreenColor(255, 255, 255);
constexpr std::int32_t kInk = ScreenColor(200, 10, 30);

using Points = std::set<std::pair<int, int>>;

// Collects every pixel that is not paper, and fails for any that is not ink, so a stray colour is
// caught as well as a stray position.
Points InkedPoints(const Raster& image) {
    Points inked;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.Pixel(x, y) != kPaper) {
                EXPECT_EQ(image.Pixel(x, y), kInk) << x << ", " << y;
                inked.insert({x, y});
            }
        }
    }
    return inked;
}

// One drawing call and the exact set of pixels it must ink on a fresh 11 x 11 paper image.
struct PrimitiveCase {
    const char* name;
    std::function<void(Raster&)> draw;
    Points expected;
};

// On an 11 x 11 image. Lines from the centre (5, 5) into each octant run 4 steps along their
// longer axis and 2 across, so the exact line passes half-way between two pixels after the
// first and the third step: the pixel with the larger coordinate is taken there.
const PrimitiveCase kPrimitiveCases[] = {
    {"line east, south of east",
     [](Raster& r) { r.Line(5, 5, 9, 7, kInk); },
     {{5, 5}, {6, 6}, {7, 6}, {8, 7}}},
    {"line east, north of east",
     [](Raster& r) { r.Line(5, 5, 9, 3, kInk); },
     {{5, 5}, {6, 5}, {7, 4}, {8, 4}}},
    {"line west, south of west",
     [](Raster& r) { r.Line(5, 5, 1, 7, kInk); },
     {{5, 5}, {4, 6}, {3, 6}, {2, 7}}},
    {"line west, north of west",
     [](Raster& r) { r.Line(5, 5, 1, 3, kInk); },
     {{5, 5}, {4, 5}, {3, 4}, {2, 4}}},
    {"line south, east of south",
     [](Raster& r) { r.Line(5, 5, 7, 9, kInk); },
     {{5, 5}, {6, 6}, {6, 7}, {7, 8}}},
    {"line south, west of south",
     [](Raster& r) { r.Line(5, 5, 3, 9, kInk); },
     {{5, 5}, {5, 6}, {4, 7}, {4, 8}}},
    {"line north, west of north",
     [](Raster& r) { r.Line(5, 5, 3, 1, kInk); },
     {{5, 5}, {5, 4}, {4, 3}, {4, 2}}},
    {"line north, east of north",
     [](Raster& r) { r.Line(5, 5, 7, 1, kInk); },
     {{5, 5}, {6, 4}, {6, 3}, {7, 2}}},
    {"shallow line without ties",
     [](Raster& r) { r.Line(1, 1, 7, 3, kInk); },
     {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}}},
    {"horizontal line leaves out its end",
     [](Raster& r) { r.Line(2, 3, 6, 3, kInk); },
     {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
    {"vertical line upwards",
     [](Raster& r) { r.Line(4, 6, 4, 2, kInk); },
     {{4, 6}, {4, 5}, {4, 4}, {4, 3}}},
    {"diagonal line", [](Raster& r) { r.Line(1, 1, 4, 4, kInk); }, {{1, 1}, {2, 2}, {3, 3}}},
    {"line drawn backwards covers the same inner pixels",
     [](Raster& r) { r.Line(8, 7, 5, 5, kInk); },  // forwards: (5,5) (6,6) (7,6)
     {{8, 7}, {7, 6}, {6, 6}}},
    {"one-pixel line", [](Raster& r) { r.Line(3, 3, 4, 3, kInk); }, {{3, 3}}},
    {"zero-length line draws nothing", [](Raster& r) { r.Line(3, 3, 3, 3, kInk); }, {}},
    {"outline covers both corners",
     [](Raster& r) { r.Rectangle(1, 1, 4, 3, kInk); },
     {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
    {"outline with swapped corners",
     [](Raster& r) { r.Rectangle(4, 3, 1, 1, kInk); },
     {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
    {"outline of a single point", [](Raster& r) { r.Rectangle(2, 2, 2, 2, kInk); }, {{2, 2}}},
    {"filled box with swapped corners",
     [](Raster& r) { r.FilledRectangle(3, 3, 1, 2, kInk); },
     {{1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}},
    {"pixel at halves rounds to even", [](Raster& r) { r.SetPixel(2.5, 3.5, kInk); }, {{2, 4}}},
    {"pixel at other halves rounds to even",
     [](Raster& r) { r.SetPixel(1.5, 0.5, kInk); },
     {{2, 0}}},
    {"line at fractional points",
     [](Raster& r) { r.Line(0.5, 1.5, 4.5, 1.5, kInk); },
     {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
    {"filled box at fractional corners",
     [](Raster& r) { r.FilledRectangle(0.5, 0.5, 2.5, 1.5, kInk); },
     {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
    {"fraction above a half rounds up", [](Raster& r) { r.SetPixel(7.75, 3.25, kInk); }, {{8, 3}}},
    {"line entering from outside",
     [](Raster& r) { r.Line(-5, -5, 3, 3, kInk); },
     {{0, 0}, {1, 1}, {2, 2}}},
    {"line leaving at the right edge",
     [](Raster& r) { r.Line(8, 2, 15, 2, kInk); },
     {{8, 2}, {9, 2}, {10, 2}}},
    {"line entirely outside", [](Raster& r) { r.Line(-9, 3, -1, 3, kInk); }, {}},
    {"box over the top-left corner",
     [](Raster& r) { r.FilledRectangle(-5, -5, 1, 1, kInk); },
     {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    {"outline over the bottom-right corner",
     [](Raster& r) { r.Rectangle(9, 9, 14, 14, kInk); },
     {{9, 9}, {10, 9}, {9, 10}}},
};

// Each case gets a fresh image, so pixels from one case never reach the next.
TEST(RasterTest, DrawsEachPrimitivePixelForPixel) {
    for (const PrimitiveCase& c : kPrimitiveCases) {
        Raster image(11, 11, kPaper);
        c.draw(image);
        EXPECT_EQ(InkedPoints(image), c.expected) << c.name;
    }
}

// Every line between points of a grid reaching beyond a small image, against the rule worked
// out pixel by pixel: step i along the longer axis, the other coordinate i * delta / steps
// rounded with halves going up; clipped to the image; the drawn region is the pixels' bounds.
TEST(RasterTest, EveryLineCoversExactlyThePixelsOfItsRule) {
    // Integer division rounded towards minus infinity: -3 / 2 gives -1 in C++, the remainder -1 is
    // not 0 and the signs differ, so the result is -2.
    const auto floorDiv = [](long long a, long long b) {
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
    };
    for (int x1 = -3; x1 <= 9; x1 += 2) {
        for (int y1 = -2; y1 <= 8; ++y1) {
            for (int x2 = -4; x2 <= 10; ++x2) {
                for (int y2 = -3; y2 <= 9; y2 += 3) {
                    Raster image(7, 6, kPaper);
                    image.TakeDrawn();
                    image.Line(x1, y1, x2, y2, kInk);
                    const long long dx = x2 - x1;
                    const long long dy = y2 - y1;
                    // The loop runs i from 0 to steps - 1, so the end point is never drawn and a
                    // zero-length line draws nothing.
                    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
                    Points expected;
                    PixelRect bounds;
                    for (long long i = 0; i < steps; ++i) {
                        const bool alongX = std::llabs(dx) >= std::llabs(dy);
                        const long long major =
                            (alongX ? x1 : y1) + i * ((alongX ? dx : dy) < 0 ? -1 : 1);
                        const long long minor =
                            (alongX ? y1 : x1) +
                            floorDiv(2 * i * (alongX ? dy : dx) + steps, 2 * steps);
                        const int x = static_cast<int>(alongX ? major : minor);
                        const int y = static_cast<int>(alongX ? minor : major);
                        // Only pixels inside the 7 x 6 image count, and only they widen the
                        // expected region.
                        if (x >= 0 && x < 7 && y >= 0 && y < 6) {
                            expected.insert({x, y});
                            // The region is half-open: one pixel at (x, y) spans x to x + 1 and y
                            // to y + 1.
                            bounds = bounds.Empty() ? PixelRect{x, y, x + 1, y + 1}
                                                    : PixelRect{std::min(bounds.Left, x),
                                                                std::min(bounds.Top, y),
                                                                std::max(bounds.Right, x + 1),
                                                                std::max(bounds.Bottom, y + 1)};
                        }
                    }
                    ASSERT_EQ(InkedPoints(image), expected)
                        << x1 << "," << y1 << " to " << x2 << "," << y2;
                    ASSERT_EQ(image.Drawn(), bounds)
                        << x1 << "," << y1 << " to " << x2 << "," << y2;
                }
            }
        }
    }
}

TEST(RasterTest, RemembersTheRegionDrawnSinceTheLastRepaint) {
    Raster image(20, 10, kPaper);
    // A new image reports its whole area as drawn once, and TakeDrawn then resets it.
    EXPECT_EQ(image.TakeDrawn(), (PixelRect{0, 0, 20, 10}));  // a new image is all new
    EXPECT_TRUE(image.Drawn().Empty());

    image.SetPixel(3, 4, kInk);
    EXPECT_EQ(image.Drawn(), (PixelRect{3, 4, 4, 5}));
    // Pixels 10 to 13 are inked, so the right edge becomes 14.
    image.Line(10, 2, 14, 2, kInk);  // (10,2) to (13,2): the end is not drawn
    EXPECT_EQ(image.Drawn(), (PixelRect{3, 2, 14, 5}));
    // The box is clipped to x 0 to 20 and y 8 to 10, and its union with the earlier region is {0,
    // 2, 20, 10}.
    image.FilledRectangle(-4, 8, 30, 30, kInk);  // clipped to the image
    EXPECT_EQ(image.Drawn(), (PixelRect{0, 2, 20, 10}));

    EXPECT_EQ(image.TakeDrawn(), (PixelRect{0, 2, 20, 10}));
    EXPECT_TRUE(image.Drawn().Empty());
    // A line wholly outside and a zero-length line touch no pixel, so the region stays empty.
    image.Line(-9, -9, -2, -2, kInk);
    image.Line(5, 5, 5, 5, kInk);
    EXPECT_TRUE(image.Drawn().Empty());  // nothing was drawn
    // Fill marks the whole image as drawn.
    image.Fill(kPaper);
    EXPECT_EQ(image.TakeDrawn(), (PixelRect{0, 0, 20, 10}));
}

TEST(RasterTest, ResizingKeepsTheSharedPartAndFillsTheRest) {
    Raster image(3, 2, kPaper);
    image.SetPixel(2, 1, kInk);
    // Growing from 3 x 2 to 4 x 3 keeps the old pixels; column 3 and row 2 get the given colour.
    image.Resize(4, 3, ScreenColor(1, 2, 3));
    EXPECT_EQ(image.Pixel(2, 1), kInk);
    EXPECT_EQ(image.Pixel(0, 0), kPaper);
    EXPECT_EQ(image.Pixel(3, 0), ScreenColor(1, 2, 3));
    EXPECT_EQ(image.Pixel(0, 2), ScreenColor(1, 2, 3));
    // Shrinking keeps only the shared part: (1, 1) was paper and the colour given here is not
    // used.
    image.Resize(2, 2, kInk);
    EXPECT_EQ(image.Pixel(1, 1), kPaper);
    EXPECT_EQ(image.Width(), 2);
}

TEST(RasterTest, StoresColoursAsTheToolkitReadsThem) {
    Raster image(1, 1, ScreenColor(0x12, 0x34, 0x56));
    // Each pixel is stored with full alpha in the top byte, then red, green and blue.
    EXPECT_EQ(image.Bits()[0], 0xFF123456u);
    EXPECT_EQ(image.Pixel(0, 0), ScreenColor(0x12, 0x34, 0x56));
}

TEST(RasterTest, RefusesCoordinatesBeyondTheDrawingRangeAndDrawsNothing) {
    // A coordinate beyond the drawing range, or NaN, throws out_of_range before any pixel or
    // region changes.
    for (double wild : {1e12, -1e12, std::nan("")}) {
        Raster image(4, 4, kPaper);
        image.TakeDrawn();
        try {
            image.Line(0, 0, wild, 2, kInk);
            FAIL() << wild;
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("drawing coordinate"), std::string::npos)
                << error.what();
        }
        EXPECT_TRUE(InkedPoints(image).empty());
        EXPECT_TRUE(image.Drawn().Empty());
    }
}

TEST(RasterTest, ReadingAPixelOutsideTheImageSaysWhere) {
    const Raster image(4, 3, kPaper);
    try {
        // x 4 equals the width, so the read is outside, and the message gives both the point and
        // the size.
        image.Pixel(4, 0);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "pixel (4, 0) is outside the 4 x 3 image");
    }
}

}  // namespace
}  // namespace tessarine
