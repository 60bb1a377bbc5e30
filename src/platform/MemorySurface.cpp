/*
 * Keeps an image equal to the outer size less Border on each side, refitted after every size
 * change. Print and Clear keep the text record in step with the image, and PixelByPixel switches
 * DrawBlock to drawing index by index.
 */
#include "platform/MemorySurface.h"

#include <algorithm>

#include "platform/BlockColors.h"
#include "platform/IndexBlock.h"
#include "platform/ScreenColor.h"

namespace tessarine {

MemorySurface::MemorySurface(std::int16_t Width, std::int16_t Height, EventGuard* Guard,
                             std::int16_t Border)
    : RasterSurface(Guard, Glyphs_, ScreenColor(255, 255, 255)),
      Border_(Border),
      Width_(Width),
      Height_(Height) {
    FitImage();
}

void MemorySurface::Clear() {
    Printed_.clear();
    RasterSurface::Clear();
}

void MemorySurface::Print(double X, double Y, const std::string& Text) {
    // The colour is read from ForeColor at print time, so later colour changes leave the record as
    // it was.
    Printed_.push_back({X, Y, Text, ForeColor()});
    RasterSurface::Print(X, Y, Text);
}

void MemorySurface::DrawBlock(double X, double Y, const IndexBlock& Block,
                              const BlockColors& Colors, int Zoom) {
    if (!PixelByPixel_) {
        RasterSurface::DrawBlock(X, Y, Block, Colors, Zoom);
        return;
    }
    if (Zoom < 1) {
        return;
    }
    // The corner is rounded once, as the block is placed whole.
    const long long left = RoundToPixel(X);
    const long long top = RoundToPixel(Y);
    for (int r = 0; r < Block.Height; ++r) {
        for (int c = 0; c < Block.Width; ++c) {
            const std::int32_t color =
                Colors.Color(Block.Indices[static_cast<std::ptrdiff_t>(r) * Block.Stride + c]);
            const auto x = static_cast<double>(left + static_cast<long long>(Zoom) * c);
            const auto y = static_cast<double>(top + static_cast<long long>(Zoom) * r);
            if (Zoom == 1) {
                SetPixel(x, y, color);
            } else {
                FilledRectangle(x, y, x + Zoom - 1, y + Zoom - 1, color);
            }
        }
    }
}

void MemorySurface::Width(std::int16_t vData) {
    Width_ = vData;
    FitImage();
}

void MemorySurface::Height(std::int16_t vData) {
    Height_ = vData;
    FitImage();
}

void MemorySurface::FitImage() {
    // A framed 100 × 100 surface with Border 2 gets a 96 × 96 image; sizes below twice the border
    // give an empty image instead of a negative one.
    ResizeImage(std::max(Width_ - 2 * Border_, 0), std::max(Height_ - 2 * Border_, 0));
}

}  // namespace tessarine
