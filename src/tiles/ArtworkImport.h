#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "color/NearestPaletteColor.h"
#include "platform/PixelImage.h"
#include "tiles/ArtworkSummary.h"
#include "tiles/OffPaletteColors.h"

namespace tessarine {

class PaletteClass;
class TilesClass;

// The tiles an artwork import makes, and what it did to the picture's colours.
struct ArtworkResult {
    std::vector<std::string> Tiles;
    ArtworkSummary Summary;
};

// A picture in any colours made into tiles: laid out as a tile sheet, each pixel whose colour
// the palette holds keeps it as a sheet import does, a see-through pixel (alpha below 128)
// becomes colour 0, any other takes the nearest palette colour of indices 1 to 255; then every
// tile of more than 16 colours is reduced to 16, so the tiles can always be saved.
class ArtworkImport : private OffPaletteColors {
  public:
    // The tiles of Picture and the summary; Current is the tile set they will replace (for a
    // colour the palette holds twice). Throws TileSheetError naming the problem for a picture
    // that is not a tile sheet (its size, more tiles than the tile file holds).
    static ArtworkResult Run(const PixelImage& Picture, const PaletteClass& Palette,
                             const TilesClass& Current);

  private:
    static constexpr std::uint8_t kOpaqueFrom = 128;

    ArtworkImport(const PixelImage& Picture, const PaletteClass& Palette);

    bool Background(std::size_t Pixel) const override;
    std::uint8_t IndexFor(std::int32_t Color, std::int32_t X, std::int32_t Y) override;

    // The summary of the pixels within the first TileCount tiles.
    ArtworkSummary Summarize(std::int32_t TileCount) const;

    const PixelImage& Picture_;
    NearestPaletteColor Nearest_;
    std::vector<double> Difference_;  // per pixel; negative where no nearest colour was taken
};

}  // namespace tessarine
