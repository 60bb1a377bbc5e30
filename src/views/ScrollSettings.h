#pragma once

#include <cstdint>

namespace tessarine {

class ScrollBar;

// The range, steps and value of a scroll bar, set from code.
struct ScrollSettings {
    std::int16_t Min = 0;
    std::int16_t Max = 0;
    std::int16_t SmallChange = 1;
    std::int16_t LargeChange = 1;
    std::int16_t Value = 0;

    // Applies the settings under the guard tag "!", so that the bar's own handlers take no
    // notice, and gives the bar its tag back afterwards.
    void ApplyTo(ScrollBar& Bar) const;
};

}  // namespace tessarine
