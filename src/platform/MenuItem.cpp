/*
 * Runs the item's stored click handler through RunGuarded with the item's guard.
 */
#include "platform/MenuItem.h"

#include "platform/EventGuard.h"

namespace tessarine {

void MenuItem::RaiseClick() {
    RunGuarded(Guard_, Clicked_);
}

}  // namespace tessarine
