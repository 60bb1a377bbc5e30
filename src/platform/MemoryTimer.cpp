/*
 * Tick raises the event only for a positive Interval; zero means stopped.
 */
#include "platform/MemoryTimer.h"

namespace tessarine {

void MemoryTimer::Tick() {
    if (Interval_ > 0) {
        RaiseTick();
    }
}

}  // namespace tessarine
