/*
 * Replays the edits an EditStep recorded against the tile set and tile maps, and answers questions
 * about those edits for redrawing and memory accounting. An EditStep holds a list of runs, each a
 * vector of a single edit kind. Undo and Redo visit every run with one Applier, whose Undoing flag
 * picks either the old value and the inverse operation or the new value and the forward one. Undo
 * walks the runs, and the edits inside each run, last to first; Redo goes first to last, so an
 * undo retraces the recorded order exactly.
 */
#include "history/EditStep.h"

#include <algorithm>

#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

// Applies changes to the models, taking each back (Undoing) or making it again.
struct Applier {
    TilesClass& Tiles;
    TileMapClass& TileMaps;
    bool Undoing;

    void operator()(const PixelEdit& Edit) const {
        // Position packs a 16-pixel row into one byte, and SetPixel counts from 1: Position 35
        // gives x = 35 % 16 + 1 = 4 and y = 35 / 16 + 1 = 3.
        const auto x = static_cast<std::int16_t>(Edit.Position % 16 + 1);
        const auto y = static_cast<std::int16_t>(Edit.Position / 16 + 1);
        Tiles.SetPixel(Edit.Tile, x, y, Undoing ? Edit.Old : Edit.New);
    }

    void operator()(const CellEdit& Edit) const {
        TileMaps.Tile(Edit.Map, Edit.Frame, Edit.TileX, Edit.TileY, Undoing ? Edit.Old : Edit.New);
    }

    void operator()(const TileEdit& Edit) const {
        switch (Edit.What) {
            case TileEdit::Kind::Inserted:
                // An insertion is taken back by removing at the same index, which matches only
                // once every later edit has already been undone; the reversed order in Undo
                // provides that.
                Undoing ? Tiles.RemoveTile(Edit.Index) : Tiles.InsertTile(Edit.Index, Edit.New);
                break;
            case TileEdit::Kind::Removed:
                Undoing ? Tiles.InsertTile(Edit.Index, Edit.Old) : Tiles.RemoveTile(Edit.Index);
                break;
            case TileEdit::Kind::Replaced:
                Tiles.Tile(Edit.Index, Undoing ? Edit.Old : Edit.New);
                break;
        }
    }

    void operator()(const FrameEdit& Edit) const {
        switch (Edit.What) {
            case FrameEdit::Kind::Inserted:
                Undoing ? TileMaps.RemoveFrame(Edit.Map, Edit.Frame)
                        : TileMaps.InsertFrame(Edit.Map, Edit.Frame, Edit.Cells);
                break;
            case FrameEdit::Kind::Removed:
                Undoing ? TileMaps.InsertFrame(Edit.Map, Edit.Frame, Edit.Cells)
                        : TileMaps.RemoveFrame(Edit.Map, Edit.Frame);
                break;
            case FrameEdit::Kind::Swapped:
                // Exchanging two frames is its own inverse, so undo and redo make the same call.
                TileMaps.SwapFrames(Edit.Map, Edit.Frame, Edit.Other);
                break;
        }
    }

    template <class Edit>
    void operator()(const std::vector<Edit>& Run) const {
        // Edits in one run can depend on each other, for example a tile inserted at 3 and then one
        // removed at 5. Undoing last to first puts index 5 back before the tile at 3 is removed.
        if (Undoing) {
            std::for_each(Run.rbegin(), Run.rend(), [this](const Edit& e) { (*this)(e); });
        } else {
            std::for_each(Run.begin(), Run.end(), [this](const Edit& e) { (*this)(e); });
        }
    }
};

std::size_t HeapBytes(const std::string& Text) {
    // Counts the string's buffer plus its terminator, and nothing for an empty string.
    return Text.empty() ? 0 : Text.capacity() + 1;
}

}  // namespace

void EditStep::Undo(TilesClass& Tiles, TileMapClass& TileMaps) const {
    const Applier apply{Tiles, TileMaps, true};
    std::for_each(Runs_.rbegin(), Runs_.rend(), [&](const Run& run) { std::visit(apply, run); });
}

void EditStep::Redo(TilesClass& Tiles, TileMapClass& TileMaps) const {
    const Applier apply{Tiles, TileMaps, false};
    for (const Run& run : Runs_) {
        std::visit(apply, run);
    }
}

std::optional<std::pair<std::int16_t, std::int16_t>> EditStep::ChangedMapFrame() const {
    for (const Run& run : Runs_) {
        if (const auto* cells = std::get_if<std::vector<CellEdit>>(&run);
            cells && !cells->empty()) {
            // Only the first cell edit is reported, even when later cells of the step lie in other
            // frames.
            return std::pair{cells->front().Map, cells->front().Frame};
        }
    }
    return std::nullopt;
}

std::vector<std::int16_t> EditStep::PaintedTiles() const {
    std::vector<std::int16_t> tiles;
    for (const Run& run : Runs_) {
        if (const auto* pixels = std::get_if<std::vector<PixelEdit>>(&run)) {
            for (const PixelEdit& edit : *pixels) {
                tiles.push_back(edit.Tile);
            }
        }
    }
    // Sorting and then dropping adjacent duplicates leaves each tile once, in ascending order.
    std::sort(tiles.begin(), tiles.end());
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    return tiles;
}

const FrameEdit* EditStep::FirstFrameEdit() const {
    for (const Run& run : Runs_) {
        if (const auto* frames = std::get_if<std::vector<FrameEdit>>(&run)) {
            // Runs are created only by RunOf, which Add calls right before pushing an edit, so a
            // frame run is never empty here.
            return &frames->front();
        }
    }
    return nullptr;
}

void EditStep::Compact() {
    // Bytes counts capacity rather than size, so its figure drops once this has run.
    Runs_.shrink_to_fit();
    for (Run& run : Runs_) {
        std::visit([](auto& edits) { edits.shrink_to_fit(); }, run);
    }
}

std::size_t EditStep::Bytes() const {
    // The fixed part is the object itself plus the variant slots the outer list has room for.
    std::size_t bytes = sizeof(EditStep) + Runs_.capacity() * sizeof(Run);
    for (const Run& run : Runs_) {
        // The sizeof operand is never evaluated, so an empty run adds nothing and touches no
        // element.
        bytes += std::visit(
            [](const auto& edits) { return edits.capacity() * sizeof(edits.front()); }, run);
        if (const auto* tiles = std::get_if<std::vector<TileEdit>>(&run)) {
            for (const TileEdit& edit : *tiles) {
                bytes += HeapBytes(edit.Old) + HeapBytes(edit.New);
            }
        }
        if (const auto* frames = std::get_if<std::vector<FrameEdit>>(&run)) {
            for (const FrameEdit& edit : *frames) {
                bytes += edit.Cells.capacity() * sizeof(std::int16_t);
            }
        }
    }
    return bytes;
}

}  // namespace tessarine
