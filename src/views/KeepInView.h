#pragma once

#include <cstdint>

namespace tessarine {

class ScrollBar;

// Scrolls a list whose bar value is its first line in sight (0-based) just far enough that
// Line is in sight, when VisibleLines lines are in sight at a time. Through the bar's value,
// so the bar's own change handler moves the list.
void KeepInView(ScrollBar& Bar, int Line, int VisibleLines);

}  // namespace tessarine
