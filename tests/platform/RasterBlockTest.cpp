#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "platform/BlockColors.h"
#include "platform/IndexBlock.h"
#include "platform/Raster.h"
#include "platform/ScreenColor.h"

namespace tessarine {
namespace {

constexpr std::int32_t kPaper = ScreenColor(255, 255, 255);

// Index p in a colour of its own.
BlockColors DistinctColors() {
    std::array<std::int32_t, 256> colors{};
    for (int p = 0; p < 256; ++p) {
        colors[static_cast<std::size_t>(p)] = ScreenColor(p, 255 - p, 7 * p % 256);
    }
    return BlockColors(colors);
}

// Three indices across and two down, each row followed by an index that is not part of the
// block: drawing it would show as colour 99.
const unsigned char kIndices[] = {1, 2, 3, 99, 4, 0, 255, 99};
const IndexBlock kBlock{kIndices, 3, 2, 4};

std::string Differences(const Raster& Actual, const Raster& Expected) {
    std::string where;
    for (int y = 0; y < Actual.Height(); ++y) {
        for (int x = 0; x < Actual.Width(); ++x) {
            if (Actual.Pixel(x, y) != Expected.Pixel(x, y)) {
                where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return where;
}

// Every placement of the block on a small image, from wholly outside on one side to wholly
// outside on the other, at three sizes: the same pixels and the same drawn region as one
// FilledRectangle for each square.
TEST(RasterBlockTest, DrawsTheSquaresOfOneFilledRectangleEachWhereverTheBlockLies) {
    const BlockColors colors = DistinctColors();
    for (int zoom = 1; zoom <= 3; ++zoom) {
        for (int left = -10; left <= 10; ++left) {
            for (int top = -7; top <= 8; ++top) {
                Raster blocks(9, 7, kPaper);
                Raster squares(9, 7, kPaper);
                blocks.TakeDrawn();
                squares.TakeDrawn();
                blocks.DrawBlock(left, top, kBlock, colors, zoom);
                for (int r = 0; r < kBlock.Height; ++r) {
                    for (int c = 0; c < kBlock.Width; ++c) {
                        const int x = left + zoom * c;
                        const int y = top + zoom * r;
                        squares.FilledRectangle(x, y, x + zoom - 1, y + zoom - 1,
                                                colors.Color(kIndices[r * kBlock.Stride + c]));
                    }
                }
                const std::string at = "zoom " + std::to_string(zoom) + " at " +
                                       std::to_string(left) + ", " + std::to_string(top);
                ASSERT_EQ(Differences(blocks, squares), "") << at;
                ASSERT_EQ(blocks.Drawn(), squares.Drawn()) << at;
            }
        }
    }
}

struct QuietCase {
    const char* name;
    double x;
    double y;
    IndexBlock block;
    int zoom;
};

TEST(RasterBlockTest, DrawsNothingAndRecordsNothingForAnEmptyOrUnsizedBlock) {
    const QuietCase cases[] = {
        {"zoom 0", 1, 1, kBlock, 0},
        {"negative zoom", 1, 1, kBlock, -2},
        {"no columns", 1, 1, {kIndices, 0, 2, 4}, 1},
        {"no rows", 1, 1, {kIndices, 3, 0, 4}, 1},
        {"left of the image", -3, 1, kBlock, 1},
        {"below the image", 1, 7, kBlock, 1},
    };
    for (const QuietCase& c : cases) {
        Raster image(9, 7, kPaper);
        image.TakeDrawn();
        image.DrawBlock(c.x, c.y, c.block, DistinctColors(), c.zoom);
        EXPECT_TRUE(image.Drawn().Empty()) << c.name;
        EXPECT_EQ(Differences(image, Raster(9, 7, kPaper)), "") << c.name;
    }
}

TEST(RasterBlockTest, PlacesTheBlockAtItsCornerRoundedHalfToEven) {
    const BlockColors colors = DistinctColors();
    Raster image(9, 7, kPaper);
    image.TakeDrawn();
    image.DrawBlock(2.5, 1.5, kBlock, colors, 2);  // the corner (2, 2)
    EXPECT_EQ(image.Drawn(), (PixelRect{2, 2, 8, 6}));
    EXPECT_EQ(image.Pixel(2, 2), colors.Color(1));
    EXPECT_EQ(image.Pixel(7, 5), colors.Color(255));
    EXPECT_EQ(image.Pixel(1, 2), kPaper);
    EXPECT_THROW(image.DrawBlock(1e12, 0, kBlock, colors, 1), std::out_of_range);
}

}  // namespace
}  // namespace tessarine
