/*
 * Compares what two tile sets or two tile-map sets hold, and copies one map set into another,
 * using only their public 1-based accessors. ForEachCell visits each map, frame, row and column in
 * that order. SameMaps calls it only after SameLayout has matched counts, frames and sizes, so
 * each cell it reads from B exists. CopyMaps first trims surplus frames, then appends the missing
 * ones, then stores only the cells that differ.
 */
#include "app/ModelContent.h"

#include <cstdint>
#include <functional>

namespace tessarine::ModelContent {
namespace {

// Calls Visit(Index, Frame, TileX, TileY) for every cell of Maps.
void ForEachCell(
    const TileMapClass& Maps,
    const std::function<void(std::int16_t, std::int16_t, std::int16_t, std::int16_t)>& Visit) {
    for (std::int16_t map = 1; map <= Maps.Count(); ++map) {
        for (std::int16_t frame = 1; frame <= Maps.Frames(map); ++frame) {
            for (std::int16_t y = 1; y <= Maps.Height(map); ++y) {
                for (std::int16_t x = 1; x <= Maps.Width(map); ++x) {
                    Visit(map, frame, x, y);
                }
            }
        }
    }
}

}  // namespace

bool SameTiles(const TilesClass& A, const TilesClass& B) {
    if (A.Count() != B.Count()) {
        return false;
    }
    for (std::int16_t i = 1; i <= A.Count(); ++i) {
        if (A.Tile(i) != B.Tile(i)) {
            return false;
        }
    }
    return true;
}

bool SameLayout(const TileMapClass& A, const TileMapClass& B) {
    if (A.Count() != B.Count()) {
        return false;
    }
    for (std::int16_t map = 1; map <= A.Count(); ++map) {
        if (A.Frames(map) != B.Frames(map) || A.Width(map) != B.Width(map) ||
            A.Height(map) != B.Height(map)) {
            return false;
        }
    }
    return true;
}

bool SameSizes(const TileMapClass& A, const TileMapClass& B) {
    if (A.Count() != B.Count()) {
        return false;
    }
    for (std::int16_t map = 1; map <= A.Count(); ++map) {
        if (A.Width(map) != B.Width(map) || A.Height(map) != B.Height(map)) {
            return false;
        }
    }
    return true;
}

bool SameMaps(const TileMapClass& A, const TileMapClass& B) {
    if (!SameLayout(A, B)) {
        return false;
    }
    bool same = true;
    // The && stops comparing once a cell differs, but ForEachCell still visits every remaining
    // cell.
    ForEachCell(A, [&](std::int16_t Map, std::int16_t Frame, std::int16_t X, std::int16_t Y) {
        same = same && A.Tile(Map, Frame, X, Y) == B.Tile(Map, Frame, X, Y);
    });
    return same;
}

void CopyMaps(const TileMapClass& From, TileMapClass& To) {
    for (std::int16_t map = 1; map <= From.Count(); ++map) {
        // Removes the last frame each time. For example, with From at 3 frames and To at 5, frame
        // 5 and then frame 4 go.
        while (To.Frames(map) > From.Frames(map)) {
            To.RemoveFrame(map, To.Frames(map));
        }
    }
    for (std::int16_t map = 1; map <= From.Count(); ++map) {
        // Starts one past To's last frame. For example, with To at 3 and From at 5, frames 4 and 5
        // are inserted with From's cells, so the cell pass finds nothing to store in them.
        for (auto frame = static_cast<std::int16_t>(To.Frames(map) + 1); frame <= From.Frames(map);
             ++frame) {
            To.InsertFrame(map, frame, From.FrameCells(map, frame));
        }
    }
    ForEachCell(From, [&](std::int16_t Map, std::int16_t Frame, std::int16_t X, std::int16_t Y) {
        const std::int16_t cell = From.Tile(Map, Frame, X, Y);
        // Only differing cells are stored, so To's observer hears of no cell that keeps its value.
        if (To.Tile(Map, Frame, X, Y) != cell) {
            To.Tile(Map, Frame, X, Y, cell);
        }
    });
}

}  // namespace tessarine::ModelContent
