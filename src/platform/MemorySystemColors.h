#pragma once

#include "platform/ScreenColor.h"
#include "platform/SystemColors.h"

namespace tessarine {

// Fixed system colours for tests: a light grey face, a mid grey shadow, black text, a blue
// highlight.
class MemorySystemColors : public SystemColors {
  public:
    static constexpr std::int32_t Face = ScreenColor(240, 240, 240);
    static constexpr std::int32_t Shadow = ScreenColor(160, 160, 160);
    static constexpr std::int32_t Text = ScreenColor(0, 0, 0);
    static constexpr std::int32_t Selected = ScreenColor(0, 120, 215);

    std::int32_t ButtonFace() const override { return Face; }
    std::int32_t ButtonShadow() const override { return Shadow; }
    std::int32_t ButtonText() const override { return Text; }
    std::int32_t Highlight() const override { return Selected; }
};

}  // namespace tessarine
