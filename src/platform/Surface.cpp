/*
 * Delivers the surface's mouse, wheel, leave and drag events to their handlers through the event
 * guard, skipping any event whose handler is not set. Wheel deltas are first added up into whole
 * notches.
 */
#include "platform/Surface.h"

#include "platform/EventGuard.h"

namespace tessarine {

void Surface::RaiseMouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    if (MouseMoved_) {
        RunGuarded(Guard_, [&] { MouseMoved_(Button, Shift, X, Y); });
    }
}

void Surface::RaiseMouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    if (MousePressed_) {
        RunGuarded(Guard_, [&] { MousePressed_(Button, Shift, X, Y); });
    }
}

void Surface::RaiseMouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    if (MouseReleased_) {
        RunGuarded(Guard_, [&] { MouseReleased_(Button, Shift, X, Y); });
    }
}

void Surface::RaiseMouseWheel(int Delta, std::int16_t Shift, float X, float Y) {
    // A turn against the direction stored so far drops the stored part, so the new direction
    // counts from zero.
    if ((Delta > 0 && WheelDelta_ < 0) || (Delta < 0 && WheelDelta_ > 0)) {
        WheelDelta_ = 0;
    }
    WheelDelta_ += Delta;
    // The division truncates toward zero. For example, +60 then +70 makes 130, giving one notch
    // and keeping 10; -250 gives -2 and keeps -10.
    const int notches = WheelDelta_ / WheelDeltaPerNotch;
    if (notches == 0) {
        return;
    }
    // Only the part below a notch is kept, with its sign, and it is kept even when no wheel
    // handler is set.
    WheelDelta_ -= notches * WheelDeltaPerNotch;
    if (WheelTurned_) {
        const auto turned = static_cast<std::int16_t>(notches);
        RunGuarded(Guard_, [&] { WheelTurned_(turned, Shift, X, Y); });
    }
}

void Surface::RaiseMouseLeave() {
    if (PointerLeft_) {
        RunGuarded(Guard_, PointerLeft_);
    }
}

void Surface::RaiseDragOver(float X, float Y) {
    if (DraggedOver_) {
        RunGuarded(Guard_, [&] { DraggedOver_(X, Y); });
    }
}

void Surface::RaiseDragDrop(float X, float Y) {
    if (Dropped_) {
        RunGuarded(Guard_, [&] { Dropped_(X, Y); });
    }
}

}  // namespace tessarine
