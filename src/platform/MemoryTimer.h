#pragma once

#include "platform/Timer.h"

namespace tessarine {

// A timer without a clock, for tests: Tick stands for the interval passing.
class MemoryTimer : public Timer {
  public:
    explicit MemoryTimer(EventGuard* Guard = nullptr) : Timer(Guard) {}

    std::int32_t Interval() const override { return Interval_; }
    void Interval(std::int32_t vData) override { Interval_ = vData; }

    // One tick, delivered only while the timer runs.
    void Tick();

  private:
    std::int32_t Interval_ = 0;
};

}  // namespace tessarine
