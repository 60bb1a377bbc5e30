#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tessarine {

class TileMapClass;
class TilesClass;

// One pixel of a tile, before and after.
struct PixelEdit {
    std::int16_t Tile = 0;
    std::uint8_t Position = 0;  // 16 x (Y - 1) + (X - 1)
    std::uint8_t Old = 0;
    std::uint8_t New = 0;
};

// One cell of a tile-map frame, before and after.
struct CellEdit {
    std::int16_t Map = 0;
    std::int16_t Frame = 0;
    std::int16_t TileX = 0;
    std::int16_t TileY = 0;
    std::int16_t Old = 0;
    std::int16_t New = 0;
};

// A whole tile that came, went or was replaced, with its pixels.
struct TileEdit {
    enum class Kind : std::uint8_t { Inserted, Removed, Replaced };
    Kind What = Kind::Replaced;
    std::int16_t Index = 0;
    std::string Old;  // Removed, Replaced
    std::string New;  // Inserted, Replaced
};

// A whole frame of a tile map that came or went, with its cells, or two frames that exchanged
// their cells (Frame and Other).
struct FrameEdit {
    enum class Kind : std::uint8_t { Inserted, Removed, Swapped };
    Kind What = Kind::Inserted;
    std::int16_t Map = 0;
    std::int16_t Frame = 0;
    std::int16_t Other = 0;           // Swapped
    std::vector<std::int16_t> Cells;  // Inserted, Removed
};

// The user actions that make steps, each redrawn its own way when undone or redone.
enum class EditAction : std::uint8_t {
    Stroke,
    Drop,
    AddTile,
    RemoveTile,
    Import,
    Recover,
    AddFrame,
    RemoveFrame,
    MoveFrame
};

// One undoable user action: the changes it made to the tiles and tile maps, in the order they
// were made. Changes of one kind in a row share one compact list, so a stroke costs six bytes
// a pixel.
class EditStep {
  public:
    void Add(const PixelEdit& Edit) { RunOf<PixelEdit>().push_back(Edit); }
    void Add(const CellEdit& Edit) { RunOf<CellEdit>().push_back(Edit); }
    void Add(TileEdit Edit) { RunOf<TileEdit>().push_back(std::move(Edit)); }
    void Add(FrameEdit Edit) { RunOf<FrameEdit>().push_back(std::move(Edit)); }

    bool Empty() const { return Runs_.empty(); }

    EditAction Action() const { return Action_; }
    void Action(EditAction What) { Action_ = What; }

    // Puts the models back as they were before the step: the changes last to first.
    void Undo(TilesClass& Tiles, TileMapClass& TileMaps) const;
    // Makes the step's changes again, first to last.
    void Redo(TilesClass& Tiles, TileMapClass& TileMaps) const;

    // The map and frame of the step's first cell change, for showing it; none without one.
    std::optional<std::pair<std::int16_t, std::int16_t>> ChangedMapFrame() const;

    // The tiles whose pixels the step changed, for redrawing: each once, in ascending order.
    std::vector<std::int16_t> PaintedTiles() const;

    // The first frame that came, went or moved in the step; nullptr when none did.
    const FrameEdit* FirstFrameEdit() const;

    // Gives back the spare room of the lists once the step is complete.
    void Compact();
    // The memory the step holds, in bytes.
    std::size_t Bytes() const;

  private:
    using Run = std::variant<std::vector<PixelEdit>, std::vector<CellEdit>, std::vector<TileEdit>,
                             std::vector<FrameEdit>>;

    template <class Edit>
    std::vector<Edit>& RunOf() {
        if (Runs_.empty() || !std::holds_alternative<std::vector<Edit>>(Runs_.back())) {
            Runs_.emplace_back(std::vector<Edit>{});
        }
        return std::get<std::vector<Edit>>(Runs_.back());
    }

    std::vector<Run> Runs_;
    EditAction Action_ = EditAction::Stroke;
};

}  // namespace tessarine
