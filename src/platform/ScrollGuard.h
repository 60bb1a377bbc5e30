#pragma once

#include <string>

#include "platform/ScrollBar.h"

namespace tessarine {

// Holds a scroll bar's guard tag "!" while code changes the bar, so that the bar's own change
// and scroll handlers take no notice; gives the bar back the tag it had (the empty text unless
// a caller holds the guard already) when it goes, also when a setter throws.
class ScrollGuard {
  public:
    static constexpr const char* Tag = "!";

    explicit ScrollGuard(ScrollBar& Bar) : Bar_(Bar), Before_(Bar.Tag()) { Bar_.Tag(Tag); }
    ~ScrollGuard() { Bar_.Tag(Before_); }
    ScrollGuard(const ScrollGuard&) = delete;
    ScrollGuard& operator=(const ScrollGuard&) = delete;

    // True while code is changing the bar: its handlers then do nothing.
    static bool Set(const ScrollBar& Bar) { return Bar.Tag() == Tag; }

  private:
    ScrollBar& Bar_;
    std::string Before_;
};

}  // namespace tessarine
