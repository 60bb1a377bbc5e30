#include "platform/ScrollBar.h"

#include "platform/EventGuard.h"

namespace tessarine {

namespace {
const char* const kGuardTag = "!";
}

void ScrollBar::RaiseChange() {
    if (Tag_ != kGuardTag) {
        RunGuarded(Guard_, Changed_);
    }
}

void ScrollBar::RaiseScroll() {
    if (Tag_ != kGuardTag) {
        RunGuarded(Guard_, Scrolled_);
    }
}

}  // namespace tessarine
