/*
 * Turns a picture into tiles and a summary of how its colours were matched. Run lays it out
 * through TileSheet::Import, passing this object as its OffPaletteColors, whose IndexFor records
 * how far each nearest-colour pixel lies from its colour. Summarize reads those differences back,
 * colour reduction runs over the finished tiles, and a fresh TilesClass built from them counts the
 * remap palettes needed.
 */
#include "tiles/ArtworkImport.h"

#include "color/PaletteDifferences.h"
#include "color/TileColorReduction.h"
#include "platform/CheckedInt.h"
#include "tiles/TileSheet.h"
#include "tiles/TilesClass.h"

namespace tessarine {

ArtworkResult ArtworkImport::Run(const PixelImage& Picture, const PaletteClass& Palette,
                                 const TilesClass& Current) {
    ArtworkImport import(Picture, Palette);
    ArtworkResult result;
    result.Tiles = TileSheet::Import(Picture, Palette, Current, import);
    result.Summary =
        import.Summarize(ToInt32(static_cast<std::int64_t>(result.Tiles.size()), "tile count"));
    const PaletteDifferences differences(Palette);
    // Reduction runs after Summarize, so the summary's differences describe the nearest-colour
    // step alone.
    result.Summary.TilesReduced = TileColorReduction(differences).ReduceAll(result.Tiles);
    TilesClass made;
    for (const std::string& tile : result.Tiles) {
        // Each tile goes at the end, 1-based, keeping sheet order in a set apart from Current.
        made.InsertTile(static_cast<std::int16_t>(made.Count() + 1), tile);
    }
    result.Summary.ColorSets = made.RemapPalettesNeeded();
    return result;
}

// Difference_ starts at -1 for every pixel, marking those no nearest colour was taken for.
ArtworkImport::ArtworkImport(const PixelImage& Picture, const PaletteClass& Palette)
    : Picture_(Picture),
      Nearest_(Palette),
      Difference_(
          static_cast<std::size_t>(Picture.Width) * static_cast<std::size_t>(Picture.Height),
          -1.0) {}

bool ArtworkImport::Background(std::size_t Pixel) const {
    return Pixel < Picture_.Alpha.size() && Picture_.Alpha[Pixel] < kOpaqueFrom;
}

std::uint8_t ArtworkImport::IndexFor(std::int32_t Color, std::int32_t X, std::int32_t Y) {
    const NearestPaletteColor::Match match = Nearest_.Find(Color);
    Difference_[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Picture_.Width) +
                static_cast<std::size_t>(X)] = match.Difference;
    return match.Index;
}

ArtworkSummary ArtworkImport::Summarize(std::int32_t TileCount) const {
    ArtworkSummary summary;
    summary.Tiles = TileCount;
    double sum = 0;
    for (std::int32_t y = 0; y < Picture_.Height; ++y) {
        for (std::int32_t x = 0; x < Picture_.Width; ++x) {
            // A pixel's tile is its 16-pixel row times kTilesPerRow plus its 16-pixel column;
            // pixels of tiles beyond TileCount are skipped.
            if (y / 16 * TileSheet::kTilesPerRow + x / 16 >= TileCount) {
                continue;
            }
            const std::size_t p = static_cast<std::size_t>(y) * Picture_.Width + x;
            if (Background(p)) {
                ++summary.SeeThroughPixels;
            } else if (Difference_[p] >= 0) {
                ++summary.NearestPixels;
                sum += Difference_[p];
                // Ties keep the earliest pixel in row order, and the first measured pixel always
                // sets the place, whatever LargestDifference starts at.
                if (Difference_[p] > summary.LargestDifference || summary.NearestPixels == 1) {
                    summary.LargestDifference = Difference_[p];
                    summary.LargestX = x;
                    summary.LargestY = y;
                }
            }
        }
    }
    if (summary.NearestPixels > 0) {
        summary.MeanDifference = sum / summary.NearestPixels;
    }
    return summary;
}

}  // namespace tessarine
