/*
 * Raises the scroll bar's change and scroll events through the event guard, except while a
 * ScrollGuard holds the bar's tag.
 */
#include "platform/ScrollBar.h"

#include "platform/EventGuard.h"
#include "platform/ScrollGuard.h"

namespace tessarine {

void ScrollBar::RaiseChange() {
    if (!ScrollGuard::Set(*this)) {
        RunGuarded(Guard_, Changed_);
    }
}

void ScrollBar::RaiseScroll() {
    if (!ScrollGuard::Set(*this)) {
        RunGuarded(Guard_, Scrolled_);
    }
}

}  // namespace tessarine
