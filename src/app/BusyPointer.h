#pragma once

#include "platform/Screen.h"

namespace tessarine {

// The screen-wide hourglass for the length of one long operation: shown when made, and the
// default pointer again when the operation ends, also when it ends with an exception.
class BusyPointer {
  public:
    explicit BusyPointer(Screen& Where) : Screen_(Where) {
        Screen_.MousePointer(PointerShape::Hourglass);
    }
    ~BusyPointer() { Screen_.MousePointer(PointerShape::Default); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    Screen& Screen_;
};

}  // namespace tessarine
