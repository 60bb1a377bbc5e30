#include "views/ScrollSettings.h"

#include <string>

#include "platform/ScrollBar.h"

namespace tessarine {

namespace {
const char* const kGuardTag = "!";

// Holds the guard tag for as long as it lives, also when a setter throws, and then gives the
// bar back the tag it had (the empty text unless a caller holds the guard itself).
class GuardTag {
  public:
    explicit GuardTag(ScrollBar& Bar) : Bar_(Bar), Before_(Bar.Tag()) { Bar_.Tag(kGuardTag); }
    ~GuardTag() { Bar_.Tag(Before_); }
    GuardTag(const GuardTag&) = delete;
    GuardTag& operator=(const GuardTag&) = delete;

  private:
    ScrollBar& Bar_;
    std::string Before_;
};
}  // namespace

void ScrollSettings::ApplyTo(ScrollBar& Bar) const {
    GuardTag guard(Bar);
    Bar.Min(Min);
    Bar.Max(Max);
    Bar.SmallChange(SmallChange);
    Bar.LargeChange(LargeChange);
    Bar.Value(Value);
}

bool ScrollGuardSet(const ScrollBar& Bar) {
    return Bar.Tag() == kGuardTag;
}

}  // namespace tessarine
