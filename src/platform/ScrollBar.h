#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tessarine {

class EventGuard;

enum class ScrollBarOrientation { Horizontal, Vertical };

// A scroll bar. The value always lies between the minimum and the maximum; a maximum set
// below the minimum is held as the minimum, so the bar then has nothing to scroll. Setting
// the value or the range from code raises the change event like the user does.
//
// Guard: while the tag text is "!" the bar raises neither event; code that sets the range or
// the value sets the tag to "!" first and back to "" afterwards.
class ScrollBar {
  public:
    virtual ~ScrollBar() = default;

    virtual std::int16_t Min() const = 0;
    virtual void Min(std::int16_t vData) = 0;
    virtual std::int16_t Max() const = 0;
    virtual void Max(std::int16_t vData) = 0;
    virtual std::int16_t SmallChange() const = 0;
    virtual void SmallChange(std::int16_t vData) = 0;
    virtual std::int16_t LargeChange() const = 0;
    virtual void LargeChange(std::int16_t vData) = 0;
    virtual std::int16_t Value() const = 0;
    virtual void Value(std::int16_t vData) = 0;
    virtual bool Enabled() const = 0;
    virtual void Enabled(bool vData) = 0;

    // Position in the parent surface's inner area, and size.
    virtual std::int16_t Left() const = 0;
    virtual void Left(std::int16_t vData) = 0;
    virtual std::int16_t Top() const = 0;
    virtual void Top(std::int16_t vData) = 0;
    virtual std::int16_t Width() const = 0;
    virtual void Width(std::int16_t vData) = 0;
    virtual std::int16_t Height() const = 0;
    virtual void Height(std::int16_t vData) = 0;

    const std::string& Tag() const { return Tag_; }
    void Tag(std::string vData) { Tag_ = std::move(vData); }

    // Change: the value changed (by code, a click or the end of a thumb drag). Scroll: the
    // thumb is being dragged.
    void OnChange(std::function<void()> Handler) { Changed_ = std::move(Handler); }
    void OnScroll(std::function<void()> Handler) { Scrolled_ = std::move(Handler); }

  protected:
    explicit ScrollBar(EventGuard* Guard) : Guard_(Guard) {}

    void RaiseChange();
    void RaiseScroll();

  private:
    EventGuard* Guard_;
    std::string Tag_;
    std::function<void()> Changed_;
    std::function<void()> Scrolled_;
};

}  // namespace tessarine
