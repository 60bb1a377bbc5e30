#pragma once

#include <QTimer>

#include "platform/Timer.h"

namespace tessarine {

// A timer of the Qt event loop.
class QtTimer : public Timer {
  public:
    explicit QtTimer(EventGuard* Guard);

    std::int32_t Interval() const override { return Interval_; }
    void Interval(std::int32_t vData) override;

  private:
    QTimer Clock_;
    std::int32_t Interval_ = 0;
};

}  // namespace tessarine
