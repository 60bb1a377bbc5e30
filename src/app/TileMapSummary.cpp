/*
 * Builds the text of the tile map properties message by walking every cell of every frame of one
 * map, then writes the sorted tile numbers as ranges.
 */
#include "app/TileMapSummary.h"

#include <algorithm>

#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"
#include "views/MapCell.h"

namespace tessarine {
namespace {

std::string Counted(std::size_t Count, const std::string& Noun) {
    return std::to_string(Count) + " " + Noun + (Count == 1 ? "" : "s");
}

}  // namespace

std::string TileMapSummary(const TileMapClass& Maps, const TilesClass& Tiles,
                           std::int16_t MapIndex) {
    std::vector<std::int16_t> used;
    std::size_t namingNone = 0;
    const std::int16_t frames = Maps.Frames(MapIndex);
    for (std::int16_t frame = 1; frame <= frames; ++frame) {
        for (const std::int16_t entry : Maps.FrameCells(MapIndex, frame)) {
            // Each cell entry becomes a tile number of the set; 0 means the entry names no tile,
            // and such cells are counted separately.
            const std::int16_t tile = TileOfEntry(Tiles, entry);
            if (tile == 0) {
                ++namingNone;
            } else {
                used.push_back(tile);
            }
        }
    }
    // Sorting and then removing adjacent duplicates leaves each used tile once, in ascending
    // order, as TileNumberRanges needs.
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    std::string usedText = TileNumberRanges(used);
    if (!used.empty()) {
        usedText += " (" + Counted(used.size(), "tile") + ")";
    }
    return "Size: " + std::to_string(Maps.Width(MapIndex)) + " x " +
           std::to_string(Maps.Height(MapIndex)) + " tiles\n" +
           "Frames: " + std::to_string(frames) + "\n" + "Tiles used: " + usedText + "\n" +
           "Cells naming no tile of the set: " + std::to_string(namingNone) + "\n" +
           "Tile map file: " + std::to_string(Maps.WordCount()) + " of " +
           std::to_string(TileMapClass::MaxWords) + " words";
}

std::string TileNumberRanges(const std::vector<std::int16_t>& Tiles) {
    if (Tiles.empty()) {
        return "none";
    }
    std::string text;
    std::size_t first = 0;
    while (first < Tiles.size()) {
        std::size_t last = first;
        // Extends the run while the next number is exactly one more, so [3, 4, 5, 9] gives "3-5,
        // 9".
        while (last + 1 < Tiles.size() && Tiles[last + 1] == Tiles[last] + 1) {
            ++last;
        }
        text += (text.empty() ? "" : ", ") + std::to_string(Tiles[first]);
        // A run of one number is written alone.
        if (last > first) {
            text += "-" + std::to_string(Tiles[last]);
        }
        first = last + 1;
    }
    return text;
}

}  // namespace tessarine
