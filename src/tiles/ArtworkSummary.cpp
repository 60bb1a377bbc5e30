/*
 * Turns the counts of an ArtworkSummary into the text the user reads after an import, one sentence
 * to a line. Each count picks a singular or plural noun, and the place of the worst colour match
 * is also given as a tile number.
 */
#include "tiles/ArtworkSummary.h"

#include <cstdio>

#include "tiles/TileSheet.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

std::string TwoDecimals(double Value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", Value);
    return text;
}

// Only a count of exactly 1 takes the singular, so 0 reads "0 tiles" and 1 reads "1 tile".
std::string Counted(std::int32_t Count, const std::string& One, const std::string& Many) {
    return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

}  // namespace

std::string ArtworkSummary::Text() const {
    std::string text = "Imported " + Counted(Tiles, "tile", "tiles") + ".\n";
    if (NearestPixels == 0) {
        text += "Every pixel had one of the palette's colors.\n";
    } else {
        // The tile number follows the TileSheet layout of 16-pixel tiles, counted from 1. For
        // example, pixel x 40, y 20 lies in tile row 1, column 2, so it is tile 1 * 16 + 2 + 1 =
        // 19.
        text += Counted(NearestPixels, "pixel", "pixels") +
                " took the nearest palette color: color difference (CIEDE2000) " +
                TwoDecimals(MeanDifference) + " on average, " + TwoDecimals(LargestDifference) +
                " at most, at pixel x " + std::to_string(LargestX) + ", y " +
                std::to_string(LargestY) + " (tile " +
                std::to_string(LargestY / 16 * TileSheet::kTilesPerRow + LargestX / 16 + 1) +
                ").\n";
    }
    if (SeeThroughPixels > 0) {
        text += Counted(SeeThroughPixels, "see-through pixel", "see-through pixels") +
                " became color 0.\n";
    }
    // The last sentence has no trailing newline, so the text never ends with an empty line.
    text += TilesReduced == 0
                ? std::string("No tile had more than 16 colors.")
                : Counted(TilesReduced, "tile", "tiles") + " had more than 16 colors and " +
                      (TilesReduced == 1 ? "was" : "were") + " reduced to 16.";
    return text;
}

}  // namespace tessarine
