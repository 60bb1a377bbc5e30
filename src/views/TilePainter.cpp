#include "views/TilePainter.h"

#include <algorithm>
#include <cmath>

#include "palette/PaletteClass.h"
#include "platform/ScreenColor.h"
#include "platform/Surface.h"

namespace tessarine {

namespace {
constexpr int kTileSide = 16;
constexpr std::size_t kTilePixels = kTileSide * kTileSide;
}  // namespace

TilePainter::TilePainter(const PaletteClass& Palette, std::int32_t Face) {
    for (int p = 0; p < 256; ++p) {
        const auto index = static_cast<std::int16_t>(p);
        Colors_[p] = Palette.GetRGB(index);
        const double brightness = std::floor(
            (static_cast<double>(Palette.R(index)) + Palette.G(index) + Palette.B(index)) / 3);
        Reds_[p] =
            ScreenColor(static_cast<std::int32_t>(std::clamp(256 - brightness, 0.0, 255.0)), 0, 0);
    }
    Colors_[0] = Face;
    Reds_[0] = Face;
}

void TilePainter::Draw(Surface& Target, int Left, int Top, const std::string& Tile,
                       bool RedShades) const {
    const auto& colors = RedShades ? Reds_ : Colors_;
    const std::size_t count = std::min(Tile.size(), kTilePixels);
    for (std::size_t i = 0; i < count; ++i) {
        const int x = static_cast<int>(i % kTileSide);
        const int y = static_cast<int>(i / kTileSide);
        Target.SetPixel(Left + x, Top + y, colors[static_cast<unsigned char>(Tile[i])]);
    }
}

}  // namespace tessarine
