/*
 * Passes resize, unload and key presses to their handlers through the event guard.
 */
#include "platform/Window.h"

#include "platform/EventGuard.h"

namespace tessarine {

void Window::RaiseResize() {
    RunGuarded(Guard_, Resized_);
}

void Window::RaiseUnload() {
    RunGuarded(Guard_, Unloaded_);
}

bool Window::RaiseKeyDown(KeyCode Key, std::int16_t Shift) {
    // Without a handler the key counts as unused and goes on to the control with the focus.
    if (!KeyPressed_) {
        return false;
    }
    // Starts true, so it stays true whenever the handler does not return a value.
    bool used = true;
    RunGuarded(Guard_, [&] { used = KeyPressed_(Key, Shift); });
    return used;
}

}  // namespace tessarine
