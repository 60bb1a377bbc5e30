#pragma once

#include <functional>

namespace tessarine {

class Dialogs;

// The boundary between the window system and the program: every event handler runs through
// Run, which turns an exception that reaches it into a stop message box. The program keeps
// running; the objects a handler changed hold what they held when the exception was thrown.
// One box at a time: timers keep ticking under the open box, and a handler that fails there
// again is not reported on top of it.
class EventGuard {
  public:
    explicit EventGuard(Dialogs& Messages) : Messages_(Messages) {}

    void Run(const std::function<void()>& Handler) noexcept;

  private:
    void Report(const char* Text) noexcept;

    Dialogs& Messages_;
    bool Reporting_ = false;
};

// Runs a handler through the guard when there is one; without a guard (objects made for a
// single test) the exception goes on to the caller.
inline void RunGuarded(EventGuard* Guard, const std::function<void()>& Handler) {
    if (!Handler) {
        return;
    }
    if (Guard != nullptr) {
        Guard->Run(Handler);
    } else {
        Handler();
    }
}

}  // namespace tessarine
