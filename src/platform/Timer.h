#pragma once

#include <cstdint>
#include <functional>

namespace tessarine {

class EventGuard;

// A timer that ticks every Interval milliseconds on the user-interface thread; interval 0
// stops it.
class Timer {
  public:
    virtual ~Timer() = default;

    virtual std::int32_t Interval() const = 0;
    virtual void Interval(std::int32_t vData) = 0;

    void OnTick(std::function<void()> Handler) { Ticked_ = std::move(Handler); }

  protected:
    explicit Timer(EventGuard* Guard) : Guard_(Guard) {}

    void RaiseTick();

  private:
    EventGuard* Guard_;
    std::function<void()> Ticked_;
};
}  // namespace tessarine
