#pragma once

#include <cstdint>
#include <vector>

#include "platform/BlockColors.h"
#include "platform/IndexBlock.h"

namespace tessarine {

// A real coordinate as a pixel: the nearest integer, halves to the even neighbour. A value
// beyond +-1e9 (or not a number) throws std::out_of_range.
long long RoundToPixel(double Value);

// A rectangle of pixels; Right and Bottom are one past the last column and row.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Empty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The retained image behind every drawing surface: 32-bit pixels and the exact drawing
// primitives the program relies on.
//
// - Coordinates may be real numbers; each is rounded to the nearest integer, halves to the even
//   neighbour (std::nearbyint), before anything is drawn. A coordinate beyond +-1e9 is an error.
// - Everything is clipped to the image; drawing outside it is not an error.
// - Line covers its start point and not its end point, so a line whose ends are the same
//   point draws nothing. It is Bresenham's line: along the longer axis every pixel from the
//   start up to the end is set, and the other coordinate is the exact one rounded to the
//   nearest integer with halves going to the larger coordinate (right or down). The rule does
//   not depend on the direction, so a line drawn backwards covers the same inner pixels.
// - Rectangle (outline) and FilledRectangle cover both corners, in whatever order they come.
// - DrawBlock paints a block of palette indices through a table of colours, each index as a
//   square of Zoom x Zoom pixels: the same pixels as a FilledRectangle for every square, in one
//   pass and with one record of the region drawn.
// - The image remembers the bounding rectangle of every pixel drawn since the last
//   TakeDrawn(), so that a window repaints only that part.
class Raster {
  public:
    Raster() = default;
    Raster(int Width, int Height, std::int32_t Color);

    int Width() const { return Width_; }
    int Height() const { return Height_; }

    // A new size; the part that both sizes share keeps its pixels, new parts get Color.
    void Resize(int Width, int Height, std::int32_t Color);
    void Fill(std::int32_t Color);

    void SetPixel(double X, double Y, std::int32_t Color);
    void Line(double X1, double Y1, double X2, double Y2, std::int32_t Color);
    void Rectangle(double X1, double Y1, double X2, double Y2, std::int32_t Color);
    void FilledRectangle(double X1, double Y1, double X2, double Y2, std::int32_t Color);
    // Index (c, r) of Block (both from 0) as the square from (X + Zoom c, Y + Zoom r) to
    // (X + Zoom (c + 1) - 1, Y + Zoom (r + 1) - 1) in Colors' colour for it. A Zoom below 1
    // or an empty block draws nothing.
    void DrawBlock(double X, double Y, const IndexBlock& Block, const BlockColors& Colors,
                   int Zoom);

    // The screen colour of one pixel; std::out_of_range outside the image.
    std::int32_t Pixel(int X, int Y) const;

    // The pixel words (0xFFRRGGBB), row by row without padding, for a toolkit that shows them.
    std::uint32_t* Bits() { return Pixels_.data(); }
    const std::uint32_t* Bits() const { return Pixels_.data(); }

    // Adds a rectangle drawn by someone else (a text painter) to the drawn region.
    void MarkDrawn(PixelRect Rect);
    const PixelRect& Drawn() const { return Drawn_; }
    // The region drawn since the last call; empty afterwards.
    PixelRect TakeDrawn();

  private:
    void Put(long long X, long long Y, std::uint32_t Word);
    void FillClipped(long long X1, long long Y1, long long X2, long long Y2, std::uint32_t Word);
    void SidesClipped(long long Left, long long Right, long long Top, long long Bottom,
                      std::uint32_t Word);

    int Width_ = 0;
    int Height_ = 0;
    std::vector<std::uint32_t> Pixels_;
    PixelRect Drawn_;
};

}  // namespace tessarine
