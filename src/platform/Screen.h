#pragma once

#include "platform/Surface.h"

namespace tessarine {

// The screen the window lives on: its size in the units of the window's outer placement, and
// the screen-wide pointer (Default or Hourglass) shown during long operations, and the user's
// setting of how many lines one notch of the mouse wheel scrolls.
class Screen {
  public:
    virtual ~Screen() = default;

    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual PointerShape MousePointer() const = 0;
    virtual void MousePointer(PointerShape vData) = 0;
    virtual std::int16_t WheelScrollLines() const = 0;
};

}  // namespace tessarine
