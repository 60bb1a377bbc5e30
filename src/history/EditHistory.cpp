/*
 * Turns model change notifications into undoable steps. Each observer callback adds an edit to the
 * open step, unless the history is applying its own undo or redo. CloseStep compacts that step,
 * moves it to the done list and trims the oldest steps to the byte limit. Undo and Redo close the
 * open step first, then move one step between the done and undone lists and apply it. While a step
 * is applied, the applying flag is set, so the models' resulting notifications are not recorded.
 */
#include "history/EditHistory.h"

#include <utility>

#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

// Marks the history's own changes to the models for the span of an undo or redo.
class ApplyingScope {
  public:
    explicit ApplyingScope(bool& Flag) : Flag_(Flag) { Flag_ = true; }
    // Sets the flag to false rather than restoring its earlier value, and it also runs if applying
    // the step throws.
    ~ApplyingScope() { Flag_ = false; }
    ApplyingScope(const ApplyingScope&) = delete;
    ApplyingScope& operator=(const ApplyingScope&) = delete;

  private:
    bool& Flag_;
};

}  // namespace

EditHistory::EditHistory(std::shared_ptr<TilesClass> Tiles, std::shared_ptr<TileMapClass> TileMaps,
                         std::size_t ByteLimit)
    : Tiles_(std::move(Tiles)), TileMaps_(std::move(TileMaps)), ByteLimit_(ByteLimit) {
    Tiles_->Observer(this);
    TileMaps_->Observer(this);
}

EditHistory::~EditHistory() {
    // Detaches only if still the model's observer, so an observer registered since then is left in
    // place.
    if (Tiles_->Observer() == this) {
        Tiles_->Observer(nullptr);
    }
    if (TileMaps_->Observer() == this) {
        TileMaps_->Observer(nullptr);
    }
}

void EditHistory::CloseStep(EditAction What) {
    if (Open_.Empty()) {
        return;
    }
    Open_.Action(What);
    // Compacted before its bytes are counted, so the total reflects the compacted step.
    Open_.Compact();
    Bytes_ += Open_.Bytes();
    Done_.push_back(std::exchange(Open_, EditStep{}));
    // A step larger than the limit on its own is dropped too, leaving nothing to undo.
    Trim();
    Changed();
}

const EditStep* EditHistory::Undo() {
    return Move(Done_, Undone_, true);
}

const EditStep* EditHistory::Redo() {
    return Move(Undone_, Done_, false);
}

const EditStep* EditHistory::Move(std::deque<EditStep>& From, std::deque<EditStep>& To,
                                  bool Undoing) {
    // An undo during a stroke first closes the stroke so far as its own step, which is then the
    // one taken back.
    CloseStep();
    if (From.empty()) {
        return nullptr;
    }
    // Bytes_ counts the steps in both lists, so moving one between them leaves it unchanged.
    To.push_back(std::move(From.back()));
    From.pop_back();
    {
        const ApplyingScope applying(Applying_);
        if (Undoing) {
            To.back().Undo(*Tiles_, *TileMaps_);
        } else {
            To.back().Redo(*Tiles_, *TileMaps_);
        }
    }
    // The applying scope has ended by now, so the handler runs with recording back on.
    Changed();
    return &To.back();
}

void EditHistory::Clear() {
    Done_.clear();
    Undone_.clear();
    Open_ = EditStep{};
    Bytes_ = 0;
    Changed();
}

void EditHistory::PixelChanged(std::int16_t Index, std::int16_t X, std::int16_t Y, std::int16_t Old,
                               std::int16_t New) {
    if (!Applying_) {
        // Pixels are numbered row by row, 16 to a row, from 1-based X and Y: X 3, Y 2 gives 16 x 1
        // + 2 = 18.
        Record(PixelEdit{Index, static_cast<std::uint8_t>(16 * (Y - 1) + (X - 1)),
                         static_cast<std::uint8_t>(Old), static_cast<std::uint8_t>(New)});
    }
}

void EditHistory::TileReplaced(std::int16_t Index, const std::string& Old, const std::string& New) {
    if (!Applying_) {
        Record(TileEdit{TileEdit::Kind::Replaced, Index, Old, New});
    }
}

void EditHistory::TileInserted(std::int16_t Index, const std::string& Pixels) {
    if (!Applying_) {
        Record(TileEdit{TileEdit::Kind::Inserted, Index, "", Pixels});
    }
}

void EditHistory::TileRemoved(std::int16_t Index, const std::string& Pixels) {
    if (!Applying_) {
        Record(TileEdit{TileEdit::Kind::Removed, Index, Pixels, ""});
    }
}

void EditHistory::CellChanged(std::int16_t Index, std::int16_t Frame, std::int16_t TileX,
                              std::int16_t TileY, std::int16_t Old, std::int16_t New) {
    if (!Applying_) {
        Record(CellEdit{Index, Frame, TileX, TileY, Old, New});
    }
}

void EditHistory::FrameInserted(std::int16_t Index, std::int16_t Frame,
                                const std::vector<std::int16_t>& Cells) {
    if (!Applying_) {
        Record(FrameEdit{FrameEdit::Kind::Inserted, Index, Frame, 0, Cells});
    }
}

void EditHistory::FrameRemoved(std::int16_t Index, std::int16_t Frame,
                               const std::vector<std::int16_t>& Cells) {
    if (!Applying_) {
        Record(FrameEdit{FrameEdit::Kind::Removed, Index, Frame, 0, Cells});
    }
}

void EditHistory::FramesSwapped(std::int16_t Index, std::int16_t First, std::int16_t Second) {
    if (!Applying_) {
        Record(FrameEdit{FrameEdit::Kind::Swapped, Index, First, Second, {}});
    }
}

template <class Edit>
void EditHistory::Record(Edit Change) {
    // Only the first change of a step drops the redo list and notifies; later changes join the
    // open step without notifying.
    const bool opening = Open_.Empty();
    if (opening) {
        DropRedo();
    }
    Open_.Add(std::move(Change));
    if (opening) {
        Changed();  // the step being recorded can be undone already
    }
}

void EditHistory::DropRedo() {
    for (const EditStep& step : Undone_) {
        // Steps thrown away no longer count toward the byte total.
        Bytes_ -= step.Bytes();
    }
    Undone_.clear();
}

void EditHistory::Trim() {
    while (Bytes_ > ByteLimit_ && !Done_.empty()) {
        Bytes_ -= Done_.front().Bytes();
        Done_.pop_front();
    }
}

void EditHistory::Changed() const {
    if (Changed_) {
        Changed_();
    }
}

}  // namespace tessarine
