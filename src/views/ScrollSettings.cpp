#include "views/ScrollSettings.h"

#include "platform/ScrollBar.h"
#include "platform/ScrollGuard.h"

namespace tessarine {

void ScrollSettings::ApplyTo(ScrollBar& Bar) const {
    const ScrollGuard guard(Bar);
    Bar.Min(Min);
    Bar.Max(Max);
    Bar.SmallChange(SmallChange);
    Bar.LargeChange(LargeChange);
    Bar.Value(Value);
}

}  // namespace tessarine
