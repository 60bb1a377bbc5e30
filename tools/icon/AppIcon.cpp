/*
 * Draws the icon from one rule, Square, which maps each cell of the 16 x 16 grid to a Shade.
 * Pixels samples that rule at Size / 16 pixels per cell into an indexed image whose colour table
 * is kColors, and Svg merges each row's runs of equal cells into rectangles. Shade enumerators
 * follow kColors order, so a Shade serves directly as a colour-table index.
 */
#include "icon/AppIcon.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace tessarine {
namespace {

enum Shade : std::uint8_t { Frame, Sand, Ripple, Concrete, Joint, Rock, Speck, Outline };

// Screen colours (R + 256 x G + 65536 x B), by Shade.
constexpr std::array<std::int32_t, 8> kColors{
    0x3a2f2b,  // frame: dark slate
    0x72b8e0,  // sand
    0x4e96c8,  // sand ripple
    0xa38c7d,  // concrete
    0x6e5d52,  // concrete joint
    0x4e6a8a,  // rock
    0x34465c,  // rock speck
    0x3fd2ff,  // outline: the selection's yellow
};

std::string HexColor(std::int32_t Color) {
    char text[8];
    // Red sits in the low byte, so the bytes are printed low to high for #rrggbb; eight chars hold
    // the seven plus the terminator.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", Color & 0xff, (Color >> 8) & 0xff,
                  (Color >> 16) & 0xff);
    return text;
}

}  // namespace

std::uint8_t AppIcon::Square(int X, int Y) {
    // A frame of one square, two squares between the tiles, tiles of 6 x 6 squares.
    const bool gutterX = X == 0 || X == 7 || X == 8 || X == 15;
    const bool gutterY = Y == 0 || Y == 7 || Y == 8 || Y == 15;
    if (gutterX || gutterY) {
        return Frame;
    }
    const bool right = X > 7;
    const bool bottom = Y > 7;
    const int x = right ? X - 9 : X - 1;  // 0..5 inside the tile
    const int y = bottom ? Y - 9 : Y - 1;
    // Top left is sand with ripples where (x + 2y) % 5 is 0, such as (0, 0) and (1, 2); top right
    // concrete with a joint cross at 2; bottom left rock; bottom right sand ringed by the outline.
    if (!right && !bottom) {
        return (x + 2 * y) % 5 == 0 ? Ripple : Sand;
    }
    if (right && !bottom) {
        return (x == 2 || y == 2) ? Joint : Concrete;
    }
    if (!right) {
        return (x * 3 + y * 5) % 7 == 0 ? Speck : Rock;
    }
    return (x == 0 || y == 0 || x == 5 || y == 5) ? Outline : Sand;
}

PixelImage AppIcon::Pixels(int Size) {
    if (Size < kGrid || Size % kGrid != 0) {
        throw std::invalid_argument("the icon size must be a multiple of 16");
    }
    // For Size 48 the scale is 3, and pixel (47, 0) reads Square(15, 0), the frame.
    const int scale = Size / kGrid;
    PixelImage image;
    image.Width = Size;
    image.Height = Size;
    image.Indexed = true;
    image.ColorTable.assign(kColors.begin(), kColors.end());
    image.Indices.reserve(static_cast<std::size_t>(Size) * static_cast<std::size_t>(Size));
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            image.Indices.push_back(Square(x / scale, y / scale));
        }
    }
    return image;
}

std::string AppIcon::Svg() {
    // The 16-unit viewBox makes each cell one unit, shown at 256 pixels.
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 16 16\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < kGrid; ++y) {
        for (int x = 0; x < kGrid;) {
            const std::uint8_t shade = Square(x, y);
            int run = 1;
            // Row 0, all frame, becomes one rectangle 16 wide.
            while (x + run < kGrid && Square(x + run, y) == shade) {
                ++run;
            }
            svg += "  <rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                   "\" width=\"" + std::to_string(run) + "\" height=\"1\" fill=\"" +
                   HexColor(kColors[shade]) + "\"/>\n";
            x += run;
        }
    }
    return svg + "</svg>\n";
}

}  // namespace tessarine
