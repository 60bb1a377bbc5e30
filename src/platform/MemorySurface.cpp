#include "platform/MemorySurface.h"

#include <algorithm>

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
    Printed_.push_back({X, Y, Text, ForeColor()});
    RasterSurface::Print(X, Y, Text);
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
    ResizeImage(std::max(Width_ - 2 * Border_, 0), std::max(Height_ - 2 * Border_, 0));
}

}  // namespace tessarine
