#include "views/ScrollSettings.h"

#include "platform/ScrollBar.h"

namespace tessarine {

namespace {
const char* const kGuardTag = "!";

// Holds the guard tag for as long as it lives, also when a setter throws.
class GuardTag {
  public:
    explicit GuardTag(ScrollBar& Bar) : Bar_(Bar) { Bar_.Tag(kGuardTag); }
    ~GuardTag() { Bar_.Tag(""); }
    GuardTag(const GuardTag&) = delete;
    GuardTag& operator=(const GuardTag&) = delete;

  private:
    ScrollBar& Bar_;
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
