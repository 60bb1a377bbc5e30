/*
 * Keeps the value within Min..Max: bound and value setters go through Settle, which clamps and
 * raises a change only when the value moves, while Drag raises a scroll and then a change.
 */
#include "platform/MemoryScrollBar.h"

#include <algorithm>

namespace tessarine {

MemoryScrollBar::MemoryScrollBar(ScrollBarOrientation Orientation, EventGuard* Guard)
    : ScrollBar(Guard),
      Width_(Orientation == ScrollBarOrientation::Vertical ? Thickness : 100),
      Height_(Orientation == ScrollBarOrientation::Vertical ? 100 : Thickness) {}

void MemoryScrollBar::Min(std::int16_t vData) {
    Min_ = vData;
    // Max is pulled up to Min so the range never inverts and clamp keeps its precondition; Min 50
    // with Max 10 makes Max 50, and Max below Min is raised to Min.
    Max_ = std::max(Max_, Min_);
    Settle(Value_);
}

void MemoryScrollBar::Max(std::int16_t vData) {
    Max_ = std::max(vData, Min_);
    Settle(Value_);
}

void MemoryScrollBar::Value(std::int16_t vData) {
    Settle(vData);
}

void MemoryScrollBar::Drag(std::int16_t Position) {
    const std::int16_t before = Value_;
    Value_ = std::clamp(Position, Min_, Max_);
    if (Value_ != before) {
        RaiseScroll();
        RaiseChange();
    }
}

// Takes the wanted value limited to the range and raises the change event when it moved.
void MemoryScrollBar::Settle(std::int16_t Wanted) {
    const std::int16_t value = std::clamp(Wanted, Min_, Max_);
    if (value != Value_) {
        Value_ = value;
        RaiseChange();
    }
}

}  // namespace tessarine
