/*
 * Builds two colour tables from the palette once, at construction, and then paints tile strings of
 * palette indices through either of them in at most two block draws. Colors_ holds each palette
 * colour, and Reds_ holds a red shade per index worked out from that colour's brightness. Both
 * tables send index 0 to Face.
 */
#include "views/TilePainter.h"

#include <algorithm>
#include <cmath>

#include "palette/PaletteClass.h"
#include "platform/IndexBlock.h"
#include "platform/ScreenColor.h"
#include "platform/Surface.h"

namespace tessarine {

namespace {
constexpr int kTileSide = 16;
constexpr std::size_t kTilePixels = kTileSide * kTileSide;
}  // namespace

TilePainter::TilePainter(const PaletteClass& Palette, std::int32_t Face)
    : Colors_(TileColors(Palette, Face)) {
    for (int p = 1; p < 256; ++p) {
        const auto index = static_cast<std::int16_t>(p);
        // Brightness is the floor of the mean of R, G and B. Red is 256 minus it, clamped to
        // 0..255. For example, brightness 0 gives 256, clamped to 255, and brightness 200 gives
        // 56, so dark colours become bright red.
        const double brightness = std::floor(
            (static_cast<double>(Palette.R(index)) + Palette.G(index) + Palette.B(index)) / 3);
        Reds_.Color(
            static_cast<unsigned char>(p),
            ScreenColor(static_cast<std::int32_t>(std::clamp(256 - brightness, 0.0, 255.0)), 0, 0));
    }
    // Set after the loop, so index 0 stays Face rather than taking a red shade.
    Reds_.Color(0, Face);
}

BlockColors TilePainter::TileColors(const PaletteClass& Palette, std::int32_t Face) {
    BlockColors colors;
    colors.Color(0, Face);
    for (int p = 1; p < 256; ++p) {
        colors.Color(static_cast<unsigned char>(p), Palette.GetRGB(static_cast<std::int16_t>(p)));
    }
    return colors;
}

void TilePainter::Draw(Surface& Target, int Left, int Top, const std::string& Tile,
                       bool RedShades) const {
    const BlockColors& colors = RedShades ? Reds_ : Colors_;
    const auto* indices = reinterpret_cast<const unsigned char*>(Tile.data());
    // At most 256 indices are read. For example, a 40-byte string gives rows 2 and rest 8, so a
    // second block of 8 pixels is drawn on the third row at Top + 2.
    const int count = static_cast<int>(std::min(Tile.size(), kTilePixels));
    const int rows = count / kTileSide;
    const int rest = count % kTileSide;
    if (rows > 0) {
        Target.DrawBlock(Left, Top, IndexBlock{indices, kTileSide, rows, kTileSide}, colors, 1);
    }
    if (rest > 0) {
        Target.DrawBlock(Left, Top + rows,
                         IndexBlock{indices + kTileSide * rows, rest, 1, kTileSide}, colors, 1);
    }
}

}  // namespace tessarine
