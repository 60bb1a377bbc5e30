/*
 * Sends each drawing primitive to the surface's retained Raster and then calls the virtual Drawn
 * hook, so a window can repaint the region the raster recorded. Text goes through the shared
 * TextPainter into the same raster. Clearing and resizing use the back colour.
 */
#include "platform/RasterSurface.h"

#include "platform/CheckedInt.h"
#include "platform/TextPainter.h"

namespace tessarine {

// Only a reference to Text is kept, so the painter must outlive the surface.
RasterSurface::RasterSurface(EventGuard* Guard, const TextPainter& Text, std::int32_t BackColor)
    : Surface(Guard), Text_(Text), BackColor_(BackColor) {}

void RasterSurface::Clear() {
    // Every pixel takes the current back colour, and the drawn region becomes the whole image.
    Image_.Fill(BackColor_);
    Drawn();
}

void RasterSurface::SetPixel(double X, double Y, std::int32_t Color) {
    Image_.SetPixel(X, Y, Color);
    Drawn();
}

void RasterSurface::Line(double X1, double Y1, double X2, double Y2, std::int32_t Color) {
    Image_.Line(X1, Y1, X2, Y2, Color);
    Drawn();
}

void RasterSurface::Rectangle(double X1, double Y1, double X2, double Y2, std::int32_t Color) {
    Image_.Rectangle(X1, Y1, X2, Y2, Color);
    Drawn();
}

void RasterSurface::FilledRectangle(double X1, double Y1, double X2, double Y2,
                                    std::int32_t Color) {
    Image_.FilledRectangle(X1, Y1, X2, Y2, Color);
    Drawn();
}

void RasterSurface::DrawBlock(double X, double Y, const IndexBlock& Block,
                              const BlockColors& Colors, int Zoom) {
    Image_.DrawBlock(X, Y, Block, Colors, Zoom);
    Drawn();
}

std::int16_t RasterSurface::TextWidth(const std::string& Text) const {
    return Text_.TextWidth(Text);
}

std::int16_t RasterSurface::TextHeight(const std::string& Text) const {
    return Text_.TextHeight(Text);
}

void RasterSurface::Print(double X, double Y, const std::string& Text) {
    // Coordinates are rounded as for the other primitives, so one beyond the range throws before
    // anything is printed and Drawn is not reached; the text takes the fore colour.
    Text_.Print(Image_, static_cast<int>(RoundToPixel(X)), static_cast<int>(RoundToPixel(Y)), Text,
                ForeColor_);
    Drawn();
}

std::int16_t RasterSurface::InnerWidth() const {
    return ToInt16(Image_.Width(), "surface inner width");
}

std::int16_t RasterSurface::InnerHeight() const {
    return ToInt16(Image_.Height(), "surface inner height");
}

void RasterSurface::ResizeImage(int Width, int Height) {
    // Only pixels outside the old size get the back colour; an unchanged size leaves the image and
    // its drawn region as they were.
    Image_.Resize(Width, Height, BackColor_);
    Drawn();
}

}  // namespace tessarine
