#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "history/EditStep.h"
#include "tilemaps/TileMapsObserver.h"
#include "tiles/TilesObserver.h"

namespace tessarine {

class TileMapClass;
class TilesClass;

// The undo history of the tile set and the tile maps. It observes both models, so every change
// is recorded wherever it is made; the window only says where a user action ends (CloseStep),
// and all changes since the last end make one step. The steps together stay within a memory
// limit (64 MiB unless given): when a closed step takes them over it, the oldest steps go. A
// reset of either model (a folder opened) empties the history.
class EditHistory : private TilesObserver, private TileMapsObserver {
  public:
    static constexpr std::size_t kDefaultByteLimit = std::size_t{64} << 20;

    // Starts observing Tiles and TileMaps, with an empty history.
    EditHistory(std::shared_ptr<TilesClass> Tiles, std::shared_ptr<TileMapClass> TileMaps,
                std::size_t ByteLimit = kDefaultByteLimit);
    // Stops observing the models.
    ~EditHistory() override;
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // Ends the step being recorded, made by the action What; a step that changed nothing is
    // dropped. Only a stroke leaves its step open from one event to the next, so that is what
    // a step closed without a name (by an undo during a stroke) is.
    void CloseStep(EditAction What = EditAction::Stroke);

    bool CanUndo() const { return !Done_.empty() || !Open_.Empty(); }
    bool CanRedo() const { return !Undone_.empty(); }

    // Takes the last step back (closing the open one first) or makes the last undone step
    // again. The step, for redrawing what it touched, until the history next changes; nullptr
    // when there is nothing to undo or redo.
    const EditStep* Undo();
    const EditStep* Redo();

    // Forgets every step.
    void Clear();

    std::size_t UndoCount() const { return Done_.size(); }
    std::size_t RedoCount() const { return Undone_.size(); }
    // The memory held by the closed steps, in bytes.
    std::size_t Bytes() const { return Bytes_; }

    // Called whenever what can be undone or redone may have changed.
    void OnChange(std::function<void()> Handler) { Changed_ = std::move(Handler); }

  private:
    void PixelChanged(std::int16_t Index, std::int16_t X, std::int16_t Y, std::int16_t Old,
                      std::int16_t New) override;
    void TileReplaced(std::int16_t Index, const std::string& Old, const std::string& New) override;
    void TileInserted(std::int16_t Index, const std::string& Pixels) override;
    void TileRemoved(std::int16_t Index, const std::string& Pixels) override;
    void TilesReset() override { Clear(); }
    void CellChanged(std::int16_t Index, std::int16_t Frame, std::int16_t TileX, std::int16_t TileY,
                     std::int16_t Old, std::int16_t New) override;
    void FrameInserted(std::int16_t Index, std::int16_t Frame,
                       const std::vector<std::int16_t>& Cells) override;
    void FrameRemoved(std::int16_t Index, std::int16_t Frame,
                      const std::vector<std::int16_t>& Cells) override;
    void FramesSwapped(std::int16_t Index, std::int16_t First, std::int16_t Second) override;
    void MapsReset() override { Clear(); }

    // Moves the last step of From to the end of To, taking it back or making it again.
    const EditStep* Move(std::deque<EditStep>& From, std::deque<EditStep>& To, bool Undoing);
    // Adds a change to the open step: a new edit drops the steps that were undone.
    template <class Edit>
    void Record(Edit Change);
    void DropRedo();
    void Trim();
    void Changed() const;

    std::shared_ptr<TilesClass> Tiles_;
    std::shared_ptr<TileMapClass> TileMaps_;
    std::size_t ByteLimit_;
    std::deque<EditStep> Done_;    // oldest first
    std::deque<EditStep> Undone_;  // the next to redo last
    EditStep Open_;
    std::size_t Bytes_ = 0;
    bool Applying_ = false;  // the history's own undo and redo are not recorded
    std::function<void()> Changed_;
};

}  // namespace tessarine
