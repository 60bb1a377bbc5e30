/*
 * Keeps a row-major vector of palette indices sized in whole 16-pixel tiles. Every shape draws
 * through Set, which drops pixels outside the picture. At reads without a check, so callers stay
 * inside Width and Height, as TileAt does for in-range tiles. DemoNoise supplies a repeatable hash
 * for speckles and filler bytes.
 */
#include "demo/DemoCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace tessarine {
namespace {

constexpr int kTileSide = 16;

// Alternating xor-shifts and multiplications, so equal inputs always give equal outputs.
std::uint32_t Mix(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7FEB352DU;
    value ^= value >> 15;
    value *= 0x846CA68BU;
    value ^= value >> 16;
    return value;
}

}  // namespace

std::uint32_t DemoNoise(std::uint32_t Seed, int X, int Y) {
    const auto x = static_cast<std::uint32_t>(X);
    const auto y = static_cast<std::uint32_t>(Y);
    // The position is hashed first, then combined with the scaled seed and mixed again, so the
    // same pixel gives unrelated values under different seeds. Negative coordinates wrap modulo
    // 2^32 in the casts above.
    return Mix(Seed * 0x9E3779B9U ^ Mix(x * 73856093U ^ y * 19349663U));
}

DemoCanvas::DemoCanvas(int WidthInTiles, int HeightInTiles, std::uint8_t Fill)
    : Width_(WidthInTiles * kTileSide),
      Height_(HeightInTiles * kTileSide),
      Pixels_(static_cast<std::size_t>(Width_ * Height_), Fill) {}

std::uint8_t DemoCanvas::At(int X, int Y) const {
    return Pixels_[static_cast<std::size_t>(Y * Width_ + X)];
}

void DemoCanvas::Set(int X, int Y, std::uint8_t Color) {
    if (X >= 0 && X < Width_ && Y >= 0 && Y < Height_) {
        Pixels_[static_cast<std::size_t>(Y * Width_ + X)] = Color;
    }
}

void DemoCanvas::FillRect(int X1, int Y1, int X2, int Y2, std::uint8_t Color) {
    // Corners may come in either order; for example (5, 9, 2, 3) fills x 2 to 5 and y 3 to 9.
    for (int y = std::min(Y1, Y2); y <= std::max(Y1, Y2); ++y) {
        for (int x = std::min(X1, X2); x <= std::max(X1, X2); ++x) {
            Set(x, y, Color);
        }
    }
}

void DemoCanvas::FrameRect(int X1, int Y1, int X2, int Y2, std::uint8_t Color) {
    Line(X1, Y1, X2, Y1, Color);
    Line(X1, Y2, X2, Y2, Color);
    Line(X1, Y1, X1, Y2, Color);
    Line(X2, Y1, X2, Y2, Color);
}

// Scans the whole canvas, whatever the radius, testing pixel centres. A radius-0.5 disc at (8, 8)
// covers no pixel, while one at (8.5, 8.5) covers pixel (8, 8).
void DemoCanvas::FillDisc(double CX, double CY, double Radius, std::uint8_t Color) {
    for (int y = 0; y < Height_; ++y) {
        for (int x = 0; x < Width_; ++x) {
            const double dx = x + 0.5 - CX;
            const double dy = y + 0.5 - CY;
            if (dx * dx + dy * dy <= Radius * Radius) {
                Set(x, y, Color);
            }
        }
    }
}

void DemoCanvas::Line(int X1, int Y1, int X2, int Y2, std::uint8_t Color) {
    // Taking the longer axis as the step count moves each step at most one pixel on either axis.
    // Adding 0.5 before truncating rounds non-negative positions; for example (0, 0) to (4, 2)
    // puts y = 1 at step 1. Zero steps draws the single point.
    const int steps = std::max(std::abs(X2 - X1), std::abs(Y2 - Y1));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
        Set(static_cast<int>(X1 + (X2 - X1) * t + 0.5), static_cast<int>(Y1 + (Y2 - Y1) * t + 0.5),
            Color);
    }
}

void DemoCanvas::Bevel(int X1, int Y1, int X2, int Y2, std::uint8_t Light, std::uint8_t Dark) {
    Line(X1, Y1, X2, Y1, Light);
    Line(X1, Y1, X1, Y2, Light);
    Line(X1, Y2, X2, Y2, Dark);
    Line(X2, Y1, X2, Y2, Dark);
}

std::string DemoCanvas::TileAt(int TileX, int TileY) const {
    std::string tile;
    tile.reserve(kTileSide * kTileSide);
    for (int y = 0; y < kTileSide; ++y) {
        for (int x = 0; x < kTileSide; ++x) {
            tile.push_back(static_cast<char>(At(TileX * kTileSide + x, TileY * kTileSide + y)));
        }
    }
    return tile;
}

std::vector<std::string> DemoCanvas::Tiles() const {
    std::vector<std::string> tiles;
    // The canvas is always whole tiles, so these divisions lose nothing.
    for (int ty = 0; ty < Height_ / kTileSide; ++ty) {
        for (int tx = 0; tx < Width_ / kTileSide; ++tx) {
            tiles.push_back(TileAt(tx, ty));
        }
    }
    return tiles;
}

}  // namespace tessarine
