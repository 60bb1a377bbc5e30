#include "platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/ScreenColor.h"

namespace tessarine {
namespace {

constexpr double kCoordinateLimit = 1e9;

long long FloorDiv(long long Numerator, long long Denominator) {
    long long quotient = Numerator / Denominator;
    if ((Numerator % Denominator != 0) && ((Numerator < 0) != (Denominator < 0))) {
        --quotient;
    }
    return quotient;
}

PixelRect Union(const PixelRect& A, const PixelRect& B) {
    if (A.Empty()) {
        return B;
    }
    if (B.Empty()) {
        return A;
    }
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}

}  // namespace

long long RoundToPixel(double Value) {
    const double rounded = std::nearbyint(Value);
    if (!(std::fabs(rounded) <= kCoordinateLimit)) {
        throw std::out_of_range("drawing coordinate " + std::to_string(Value) +
                                " is beyond the drawing range of +-1e9 pixels");
    }
    return static_cast<long long>(rounded);
}

Raster::Raster(int Width, int Height, std::int32_t Color) {
    Resize(Width, Height, Color);
}

void Raster::Resize(int Width, int Height, std::int32_t Color) {
    Width = std::max(Width, 0);
    Height = std::max(Height, 0);
    if (Width == Width_ && Height == Height_) {
        return;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Width) * Height, PixelWord(Color));
    const int keepWidth = std::min(Width, Width_);
    const int keepHeight = std::min(Height, Height_);
    for (int y = 0; y < keepHeight; ++y) {
        std::copy_n(Pixels_.begin() + static_cast<std::ptrdiff_t>(y) * Width_, keepWidth,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * Width);
    }
    Pixels_.swap(pixels);
    Width_ = Width;
    Height_ = Height;
    Drawn_ = {0, 0, Width_, Height_};
}

void Raster::Fill(std::int32_t Color) {
    std::fill(Pixels_.begin(), Pixels_.end(), PixelWord(Color));
    MarkDrawn({0, 0, Width_, Height_});
}

void Raster::SetPixel(double X, double Y, std::int32_t Color) {
    Put(RoundToPixel(X), RoundToPixel(Y), PixelWord(Color));
}

void Raster::Line(double X1, double Y1, double X2, double Y2, std::int32_t Color) {
    const long long x1 = RoundToPixel(X1);
    const long long y1 = RoundToPixel(Y1);
    const long long dx = RoundToPixel(X2) - x1;
    const long long dy = RoundToPixel(Y2) - y1;
    const std::uint32_t word = PixelWord(Color);
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const long long steps = alongX ? std::llabs(dx) : std::llabs(dy);
    const long long major1 = alongX ? x1 : y1;
    const long long majorStep = (alongX ? dx : dy) < 0 ? -1 : 1;
    const long long minor1 = alongX ? y1 : x1;
    const long long minorDelta = alongX ? dy : dx;
    const long long majorSize = alongX ? Width_ : Height_;
    // Only the steps whose major coordinate lies inside the image are walked.
    long long first = 0;
    long long last = steps - 1;
    if (majorStep > 0) {
        first = std::max(first, -major1);
        last = std::min(last, majorSize - 1 - major1);
    } else {
        first = std::max(first, major1 - (majorSize - 1));
        last = std::min(last, major1);
    }
    if (first > last) {
        return;
    }
    // The exact minor coordinate of step i is minor1 + floor((2 i minorDelta + steps) /
    // (2 steps)), halves going up. It is carried from step to step as quotient and remainder:
    // one step adds 2 minorDelta, at most one denominator, so the quotient moves by at most one.
    const long long denominator = 2 * steps;
    const long long numerator = 2 * first * minorDelta + steps;
    long long offset = FloorDiv(numerator, denominator);
    long long remainder = numerator - offset * denominator;
    const long long minorSize = alongX ? Height_ : Width_;
    // Pixels go straight into the image; the drawn region grows once, by their bounds.
    const std::ptrdiff_t majorStride = alongX ? 1 : Width_;
    const std::ptrdiff_t minorStride = alongX ? Width_ : 1;
    long long lowMajor = majorSize;
    long long highMajor = -1;
    long long lowMinor = minorSize;
    long long highMinor = -1;
    for (long long i = first; i <= last; ++i) {
        const long long major = major1 + i * majorStep;
        const long long minor = minor1 + offset;
        if (minor >= 0 && minor < minorSize) {
            Pixels_[static_cast<std::size_t>(major * majorStride + minor * minorStride)] = word;
            lowMajor = std::min(lowMajor, major);
            highMajor = std::max(highMajor, major);
            lowMinor = std::min(lowMinor, minor);
            highMinor = std::max(highMinor, minor);
        }
        remainder += 2 * minorDelta;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++offset;
        } else if (remainder < 0) {
            remainder += denominator;
            --offset;
        }
    }
    if (highMajor < 0) {
        return;
    }
    const auto low = [](long long a) { return static_cast<int>(a); };
    const auto high = [](long long a) { return static_cast<int>(a + 1); };
    Drawn_ = Union(
        Drawn_, alongX ? PixelRect{low(lowMajor), low(lowMinor), high(highMajor), high(highMinor)}
                       : PixelRect{low(lowMinor), low(lowMajor), high(highMinor), high(highMajor)});
}

void Raster::Rectangle(double X1, double Y1, double X2, double Y2, std::int32_t Color) {
    const long long left = std::min(RoundToPixel(X1), RoundToPixel(X2));
    const long long right = std::max(RoundToPixel(X1), RoundToPixel(X2));
    const long long top = std::min(RoundToPixel(Y1), RoundToPixel(Y2));
    const long long bottom = std::max(RoundToPixel(Y1), RoundToPixel(Y2));
    const std::uint32_t word = PixelWord(Color);
    FillClipped(left, top, right, top, word);
    FillClipped(left, bottom, right, bottom, word);
    FillClipped(left, top, left, bottom, word);
    FillClipped(right, top, right, bottom, word);
}

void Raster::FilledRectangle(double X1, double Y1, double X2, double Y2, std::int32_t Color) {
    FillClipped(std::min(RoundToPixel(X1), RoundToPixel(X2)),
                std::min(RoundToPixel(Y1), RoundToPixel(Y2)),
                std::max(RoundToPixel(X1), RoundToPixel(X2)),
                std::max(RoundToPixel(Y1), RoundToPixel(Y2)), PixelWord(Color));
}

std::int32_t Raster::Pixel(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= Width_ || Y >= Height_) {
        throw std::out_of_range("pixel (" + std::to_string(X) + ", " + std::to_string(Y) +
                                ") is outside the " + std::to_string(Width_) + " x " +
                                std::to_string(Height_) + " image");
    }
    return ColorOfPixelWord(Pixels_[static_cast<std::size_t>(Y) * Width_ + X]);
}

void Raster::MarkDrawn(PixelRect Rect) {
    Rect.Left = std::max(Rect.Left, 0);
    Rect.Top = std::max(Rect.Top, 0);
    Rect.Right = std::min(Rect.Right, Width_);
    Rect.Bottom = std::min(Rect.Bottom, Height_);
    if (!Rect.Empty()) {
        Drawn_ = Union(Drawn_, Rect);
    }
}

PixelRect Raster::TakeDrawn() {
    const PixelRect drawn = Drawn_;
    Drawn_ = {};
    return drawn;
}

void Raster::Put(long long X, long long Y, std::uint32_t Word) {
    if (X < 0 || Y < 0 || X >= Width_ || Y >= Height_) {
        return;
    }
    const int x = static_cast<int>(X);
    const int y = static_cast<int>(Y);
    Pixels_[static_cast<std::size_t>(y) * Width_ + x] = Word;
    Drawn_ = Union(Drawn_, {x, y, x + 1, y + 1});
}

// Fills the rectangle from (X1, Y1) to (X2, Y2), both corners included, X1 <= X2, Y1 <= Y2.
void Raster::FillClipped(long long X1, long long Y1, long long X2, long long Y2,
                         std::uint32_t Word) {
    const int left = static_cast<int>(std::max(X1, 0LL));
    const int top = static_cast<int>(std::max(Y1, 0LL));
    const int right = static_cast<int>(std::min(X2 + 1, static_cast<long long>(Width_)));
    const int bottom = static_cast<int>(std::min(Y2 + 1, static_cast<long long>(Height_)));
    if (right <= left || bottom <= top) {
        return;
    }
    std::uint32_t* row = Pixels_.data() + static_cast<std::ptrdiff_t>(top) * Width_ + left;
    if (right - left == 1) {
        // A column, as the sides of an outline: one word a row, without a fill's setup.
        for (int y = top; y < bottom; ++y, row += Width_) {
            *row = Word;
        }
    } else {
        const auto count = static_cast<std::size_t>(right - left);
        for (int y = top; y < bottom; ++y, row += Width_) {
            std::fill_n(row, count, Word);
        }
    }
    Drawn_ = Union(Drawn_, {left, top, right, bottom});
}

}  // namespace tessarine
