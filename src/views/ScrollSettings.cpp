/*
 * Builds scroll-bar settings and applies them; ForList derives them from a list's length.
 */
#include "views/ScrollSettings.h"

#include <algorithm>

#include "platform/CheckedInt.h"
#include "platform/ScrollBar.h"
#include "platform/ScrollGuard.h"

namespace tessarine {

ScrollSettings ScrollSettings::ForList(int Lines, int VisibleLines, int FirstLine) {
    const int visible = std::max(VisibleLines, 1);
    const int max = std::max(Lines - visible, 0);
    return {.Min = 0,
            .Max = ToInt16(max, "scroll range"),
            .SmallChange = 1,
            .LargeChange = ToInt16(std::max(visible - 1, 1), "scroll page"),
            .Value = static_cast<std::int16_t>(std::clamp(FirstLine, 0, max))};
}

void ScrollSettings::ApplyTo(ScrollBar& Bar) const {
    // The guard spans all five sets, and Value is set last, after its new range is in place.
    const ScrollGuard guard(Bar);
    Bar.Min(Min);
    Bar.Max(Max);
    Bar.SmallChange(SmallChange);
    Bar.LargeChange(LargeChange);
    Bar.Value(Value);
}

}  // namespace tessarine
