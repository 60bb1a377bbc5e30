#pragma once

#include "platform/Screen.h"

namespace tessarine {

// The primary screen, in device-independent pixels; the busy pointer is the application's
// override cursor; the wheel setting is the application's.
class QtScreen : public Screen {
  public:
    ~QtScreen() override;

    double Width() const override;
    double Height() const override;
    PointerShape MousePointer() const override { return Pointer_; }
    void MousePointer(PointerShape vData) override;
    std::int16_t WheelScrollLines() const override;

  private:
    PointerShape Pointer_ = PointerShape::Default;
};

}  // namespace tessarine
