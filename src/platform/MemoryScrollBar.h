#pragma once

#include "platform/ScrollBar.h"

namespace tessarine {

// A scroll bar without a window, for tests; Drag and Click stand for the user.
class MemoryScrollBar : public ScrollBar {
  public:
    // The thickness of a scroll bar of the window system at 96 dots per inch.
    static constexpr std::int16_t Thickness = 17;

    explicit MemoryScrollBar(ScrollBarOrientation Orientation, EventGuard* Guard = nullptr);

    std::int16_t Min() const override { return Min_; }
    void Min(std::int16_t vData) override;
    std::int16_t Max() const override { return Max_; }
    void Max(std::int16_t vData) override;
    std::int16_t SmallChange() const override { return SmallChange_; }
    void SmallChange(std::int16_t vData) override { SmallChange_ = vData; }
    std::int16_t LargeChange() const override { return LargeChange_; }
    void LargeChange(std::int16_t vData) override { LargeChange_ = vData; }
    std::int16_t Value() const override { return Value_; }
    void Value(std::int16_t vData) override;
    bool Enabled() const override { return Enabled_; }
    void Enabled(bool vData) override { Enabled_ = vData; }

    std::int16_t Left() const override { return Left_; }
    void Left(std::int16_t vData) override { Left_ = vData; }
    std::int16_t Top() const override { return Top_; }
    void Top(std::int16_t vData) override { Top_ = vData; }
    std::int16_t Width() const override { return Width_; }
    void Width(std::int16_t vData) override { Width_ = vData; }
    std::int16_t Height() const override { return Height_; }
    void Height(std::int16_t vData) override { Height_ = vData; }

    // The user drags the thumb to Position (scroll events), then lets go (one change event).
    void Drag(std::int16_t Position);

  private:
    void Settle(std::int16_t Wanted);

    std::int16_t Min_ = 0;
    std::int16_t Max_ = 32767;
    std::int16_t SmallChange_ = 1;
    std::int16_t LargeChange_ = 1;
    std::int16_t Value_ = 0;
    bool Enabled_ = true;
    std::int16_t Left_ = 0;
    std::int16_t Top_ = 0;
    std::int16_t Width_;
    std::int16_t Height_;
};

}  // namespace tessarine
