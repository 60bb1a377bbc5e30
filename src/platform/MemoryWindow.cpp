/*
 * Reports stored normal bounds, or the screen when maximized. Each change of state or size
 * recomputes the inner area of Client_ in Placed, which raises a resize while visible.
 */
#include "platform/MemoryWindow.h"

#include <cmath>

#include "platform/CheckedInt.h"
#include "platform/Screen.h"

namespace tessarine {

MemoryWindow::MemoryWindow(const Screen& Screen, EventGuard* Guard)
    : Window(Guard), Screen_(Screen), Client_(0, 0, Guard) {
    Placed();
}

void MemoryWindow::WindowState(FormState vData) {
    if (vData != State_) {
        State_ = vData;
        Placed();
    }
}

double MemoryWindow::Left() const {
    // While maximized, the setters change only the stored normal bounds, which come back once the
    // state leaves Maximized.
    return Maximized() ? 0 : NormalLeft_;
}
void MemoryWindow::Left(double vData) {
    NormalLeft_ = vData;
}
double MemoryWindow::Top() const {
    return Maximized() ? 0 : NormalTop_;
}
void MemoryWindow::Top(double vData) {
    NormalTop_ = vData;
}
double MemoryWindow::Width() const {
    return Maximized() ? Screen_.Width() : NormalWidth_;
}
void MemoryWindow::Width(double vData) {
    NormalWidth_ = vData;
    Placed();
}
double MemoryWindow::Height() const {
    return Maximized() ? Screen_.Height() : NormalHeight_;
}
void MemoryWindow::Height(double vData) {
    NormalHeight_ = vData;
    Placed();
}

void MemoryWindow::Show() {
    Visible_ = true;
    RaiseResize();
}

// Later calls return here, so the unload event is raised at most once.
void MemoryWindow::Unload() {
    if (Unloaded_) {
        return;
    }
    Unloaded_ = true;
    Visible_ = false;
    RaiseUnload();
}

void MemoryWindow::Placed() {
    // A minimized window keeps its inner area; only its state changes.
    if (State_ != FormState::Minimized) {
        const auto inner = [](double outer, double frame, const char* what) {
            // The inner width is the outer width less two side frames, and the inner height is the
            // outer height less the top and one side frame. Each is rounded to nearest and floored
            // at 0, and ToInt16 refuses anything beyond 16 bits.
            return ToInt16(static_cast<std::int64_t>(std::nearbyint(std::fmax(outer - frame, 0))),
                           what);
        };
        Client_.Width(inner(Width(), 2 * FrameSide, "window inner width"));
        Client_.Height(inner(Height(), FrameTop + FrameSide, "window inner height"));
    }
    if (Visible_) {
        RaiseResize();
    }
}

}  // namespace tessarine
