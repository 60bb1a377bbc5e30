#pragma once

#include "platform/ScreenColor.h"
#include "platform/SystemColors.h"

namespace tessarine {

// Fixed system colours for tests: a light grey face, a mid grey shadow, black text.
class MemorySystemColors : public SystemColors {
  public:
    static constexpr std::int32_t Face = ScreenColor(240, 240, 240);
    static constexpr std::int32_t Shadow = ScreenColor(160, 160, 160);
    static constexpr std::int32_t Text = ScreenColor(0, 0, 0);

    std::int32_t ButtonFace() const override { return Face; }
    std::int32_t ButtonShadow() const override { return Shadow; }
    std::int32_t ButtonText() const override { return Text; }
};

}  // namespace tessarine
