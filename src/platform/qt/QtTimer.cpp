/*
 * Raises the timer's tick on each QTimer timeout. An interval of zero or less stops the clock, and
 * the value is kept as given.
 */
#include "platform/qt/QtTimer.h"

namespace tessarine {

QtTimer::QtTimer(EventGuard* Guard) : Timer(Guard) {
    QObject::connect(&Clock_, &QTimer::timeout, &Clock_, [this] { RaiseTick(); });
}

void QtTimer::Interval(std::int32_t vData) {
    Interval_ = vData;
    if (vData > 0) {
        Clock_.start(vData);
    } else {
        Clock_.stop();
    }
}

}  // namespace tessarine
