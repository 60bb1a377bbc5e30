/*
 * Delivers each timer tick to its handler through the event guard.
 */
#include "platform/Timer.h"

#include "platform/EventGuard.h"

namespace tessarine {

void Timer::RaiseTick() {
    RunGuarded(Guard_, Ticked_);
}

}  // namespace tessarine
