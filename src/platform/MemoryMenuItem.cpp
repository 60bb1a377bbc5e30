/*
 * Keeps menu state in plain fields; Click raises the event only when Usable holds along the parent
 * chain and the caption is not "-".
 */
#include "platform/MemoryMenuItem.h"

namespace tessarine {

MemoryMenuItem::MemoryMenuItem(const MemoryMenuItem* Menu, std::string Caption,
                               std::string Shortcut, EventGuard* Guard)
    : MenuItem(Guard), Menu_(Menu), Caption_(std::move(Caption)), Shortcut_(std::move(Shortcut)) {}

void MemoryMenuItem::Click() {
    if (Usable() && Caption_ != "-") {
        RaiseClick();
    }
}

}  // namespace tessarine
