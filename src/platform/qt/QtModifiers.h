#pragma once

#include <Qt>
#include <cstdint>

namespace tessarine {

// The keys held with a mouse event or a key as the program counts them: 1 shift, 2 control,
// 4 alt, added together.
inline std::int16_t ShiftValue(Qt::KeyboardModifiers Modifiers) {
    return static_cast<std::int16_t>(((Modifiers & Qt::ShiftModifier) ? 1 : 0) |
                                     ((Modifiers & Qt::ControlModifier) ? 2 : 0) |
                                     ((Modifiers & Qt::AltModifier) ? 4 : 0));
}

}  // namespace tessarine
