#pragma once

#include <vector>

#include "platform/Screen.h"

namespace tessarine {

// A screen of a given size, for tests; it remembers every screen-wide pointer that was set.
class MemoryScreen : public Screen {
  public:
    MemoryScreen(double Width, double Height) : Width_(Width), Height_(Height) {}

    double Width() const override { return Width_; }
    double Height() const override { return Height_; }
    PointerShape MousePointer() const override { return Pointer_; }
    void MousePointer(PointerShape vData) override;
    // Three unless a test sets another.
    std::int16_t WheelScrollLines() const override { return WheelScrollLines_; }
    void WheelScrollLines(std::int16_t vData) { WheelScrollLines_ = vData; }

    const std::vector<PointerShape>& PointerHistory() const { return History_; }

  private:
    double Width_;
    double Height_;
    PointerShape Pointer_ = PointerShape::Default;
    std::int16_t WheelScrollLines_ = 3;
    std::vector<PointerShape> History_;
};

}  // namespace tessarine
