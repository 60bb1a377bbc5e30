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

// Count words from Row on. Blocks of a fixed size let the compiler store several words at once,
// which a fill of unknown length does not get at the usual optimisation level.
void FillRow(std::uint32_t* Row, std::size_t Count, std::uint32_t Word) {
    constexpr std::size_t kBlock = 8;
    std::uint32_t* const blocksEnd = Row + Count / kBlock * kBlock;
    for (; Row != blocksEnd; Row += kBlock) {
        for (std::size_t k = 0; k < kBlock; ++k) {
            Row[k] = Word;
        }
    }
    std::fill_n(Row, Count % kBlock, Word);
}

// Two coordinates as pixels, the smaller first.
struct Span {
    long long Low;
    long long High;
};

Span Sorted(double A, double B) {
    const long long a = RoundToPixel(A);
    const long long b = RoundToPixel(B);
    return {std::min(a, b), std::max(a, b)};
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

// Columns First to End - 1 of one image row, from a row of block indices whose first square
// starts at column Left.
void BlockRowClipped(std::uint32_t* Row, long long Left, int First, int End,
                     const unsigned char* Indices, const BlockColors& Colors, int Zoom) {
    const std::array<std::uint32_t, 256>& words = Colors.Words();
    if (Zoom == 1) {
        const unsigned char* index = Indices + (First - Left);
        int x = First;
        // Four words looked up before any is stored: a store into the row could change the
        // indices as far as the compiler knows, so indices read after it would be read again.
        for (; x + 4 <= End; x += 4, index += 4) {
            const std::uint32_t a = words[index[0]];
            const std::uint32_t b = words[index[1]];
            const std::uint32_t c = words[index[2]];
            const std::uint32_t d = words[index[3]];
            Row[x] = a;
            Row[x + 1] = b;
            Row[x + 2] = c;
            Row[x + 3] = d;
        }
        for (; x < End; ++x) {
            Row[x] = words[*index++];
        }
        return;
    }
    long long column = (First - Left) / Zoom;
    for (int x = First; x < End; ++column) {
        const int squareEnd =
            static_cast<int>(std::min<long long>(Left + (column + 1) * Zoom, End));
        FillRow(Row + x, static_cast<std::size_t>(squareEnd - x), words[Indices[column]]);
        x = squareEnd;
    }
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
    const auto minorAt = [&](long long i) {
        return minor1 + FloorDiv(2 * i * minorDelta + steps, denominator);
    };
    long long minor = minorAt(first);
    long long remainder = 2 * first * minorDelta + steps - (minor - minor1) * denominator;
    const long long minorSize = alongX ? Height_ : Width_;
    // Pixels go straight into the image, by an index that follows both coordinates. Both move
    // one way only, so the pixels drawn first and last bound the region drawn.
    const std::ptrdiff_t minorStride = alongX ? Width_ : 1;
    const std::ptrdiff_t majorAdvance = (alongX ? 1 : Width_) * majorStep;
    std::ptrdiff_t index =
        (major1 + first * majorStep) * (alongX ? 1 : Width_) + minor * minorStride;
    const long long twiceDelta = 2 * minorDelta;
    long long firstDrawn = -1;
    long long lastDrawn = -1;
    for (long long i = first; i <= last; ++i) {
        if (minor >= 0 && minor < minorSize) {
            Pixels_[static_cast<std::size_t>(index)] = word;
            if (firstDrawn < 0) {
                firstDrawn = i;
            }
            lastDrawn = i;
        }
        index += majorAdvance;
        remainder += twiceDelta;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++minor;
            index += minorStride;
        } else if (remainder < 0) {
            remainder += denominator;
            --minor;
            index -= minorStride;
        }
    }
    if (firstDrawn < 0) {
        return;
    }
    const auto majorAt = [&](long long i) { return major1 + i * majorStep; };
    const auto low = [](long long a, long long b) { return static_cast<int>(std::min(a, b)); };
    const auto high = [](long long a, long long b) { return static_cast<int>(std::max(a, b) + 1); };
    const long long major0 = majorAt(firstDrawn);
    const long long majorN = majorAt(lastDrawn);
    const long long minor0 = minorAt(firstDrawn);
    const long long minorN = minorAt(lastDrawn);
    Drawn_ = Union(Drawn_, alongX ? PixelRect{low(major0, majorN), low(minor0, minorN),
                                              high(major0, majorN), high(minor0, minorN)}
                                  : PixelRect{low(minor0, minorN), low(major0, majorN),
                                              high(minor0, minorN), high(major0, majorN)});
}

void Raster::Rectangle(double X1, double Y1, double X2, double Y2, std::int32_t Color) {
    const Span x = Sorted(X1, X2);
    const Span y = Sorted(Y1, Y2);
    const std::uint32_t word = PixelWord(Color);
    FillClipped(x.Low, y.Low, x.High, y.Low, word);
    FillClipped(x.Low, y.High, x.High, y.High, word);
    SidesClipped(x.Low, x.High, y.Low + 1, y.High - 1, word);
}

void Raster::FilledRectangle(double X1, double Y1, double X2, double Y2, std::int32_t Color) {
    const Span x = Sorted(X1, X2);
    const Span y = Sorted(Y1, Y2);
    FillClipped(x.Low, y.Low, x.High, y.High, PixelWord(Color));
}

void Raster::DrawBlock(double X, double Y, const IndexBlock& Block, const BlockColors& Colors,
                       int Zoom) {
    const long long left = RoundToPixel(X);
    const long long top = RoundToPixel(Y);
    if (Zoom < 1 || Block.Width < 1 || Block.Height < 1) {
        return;
    }
    const auto clip = [](long long Value, int Size) {
        return static_cast<int>(std::clamp(Value, 0LL, static_cast<long long>(Size)));
    };
    const int first = clip(left, Width_);
    const int end = clip(left + static_cast<long long>(Block.Width) * Zoom, Width_);
    const int firstRow = clip(top, Height_);
    const int endRow = clip(top + static_cast<long long>(Block.Height) * Zoom, Height_);
    if (end <= first || endRow <= firstRow) {
        return;
    }
    const std::ptrdiff_t stride = Width_;
    const auto count = static_cast<std::size_t>(end - first);
    // Each row of indices is painted once; the other rows of its squares are copies of it.
    long long blockRow = (firstRow - top) / Zoom;
    for (int y = firstRow; y < endRow; ++blockRow) {
        std::uint32_t* row = Pixels_.data() + y * stride;
        BlockRowClipped(row, left, first, end, Block.Indices + blockRow * Block.Stride, Colors,
                        Zoom);
        const int squareEnd = clip(top + (blockRow + 1) * Zoom, endRow);
        for (int copy = y + 1; copy < squareEnd; ++copy) {
            std::copy_n(row + first, count, Pixels_.data() + copy * stride + first);
        }
        y = squareEnd;
    }
    Drawn_ = Union(Drawn_, {first, firstRow, end, endRow});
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
    const std::ptrdiff_t stride = Width_;
    std::uint32_t* row = Pixels_.data() + top * stride + left;
    if (right - left == 1) {
        // A single column: one word a row, without a fill's setup.
        for (int y = top; y < bottom; ++y, row += stride) {
            *row = Word;
        }
    } else {
        const auto count = static_cast<std::size_t>(right - left);
        for (int y = top; y < bottom; ++y, row += stride) {
            FillRow(row, count, Word);
        }
    }
    Drawn_ = Union(Drawn_, {left, top, right, bottom});
}

// Columns Left and Right (one column when they are equal) from row Top to row Bottom, both
// included, in one pass down the rows: the sides of an outline.
void Raster::SidesClipped(long long Left, long long Right, long long Top, long long Bottom,
                          std::uint32_t Word) {
    const bool leftIn = Left >= 0 && Left < Width_;
    const bool rightIn = Right != Left && Right >= 0 && Right < Width_;
    const int top = static_cast<int>(std::max(Top, 0LL));
    const int bottom = static_cast<int>(std::min(Bottom + 1, static_cast<long long>(Height_)));
    if (!(leftIn || rightIn) || bottom <= top) {
        return;
    }
    const std::ptrdiff_t stride = Width_;
    std::uint32_t* row = Pixels_.data() + top * stride;
    for (int y = top; y < bottom; ++y, row += stride) {
        if (leftIn) {
            row[Left] = Word;
        }
        if (rightIn) {
            row[Right] = Word;
        }
    }
    const int first = static_cast<int>(leftIn ? Left : Right);
    const int last = static_cast<int>(rightIn ? Right : Left);
    Drawn_ = Union(Drawn_, {first, top, last + 1, bottom});
}

}  // namespace tessarine
