#include "platform/Window.h"

#include "platform/EventGuard.h"

namespace tessarine {

void Window::RaiseResize() {
    RunGuarded(Guard_, Resized_);
}

void Window::RaiseUnload() {
    RunGuarded(Guard_, Unloaded_);
}

}  // namespace tessarine
