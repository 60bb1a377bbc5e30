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

    // A list of Lines lines with VisibleLines in sight, its first line in sight (0-based) the
    // value: a list that fits leaves nothing to scroll, a step is one line, a page keeps one
    // line of the last in sight, and FirstLine is brought within the range.
    static ScrollSettings ForList(int Lines, int VisibleLines, int FirstLine);

    // Applies the settings under the guard tag "!", so that the bar's own handlers take no
    // notice, and gives the bar its tag back afterwards.
    void ApplyTo(ScrollBar& Bar) const;
};

}  // namespace tessarine
