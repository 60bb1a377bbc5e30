#pragma once

#include "platform/SystemColors.h"

namespace tessarine {

// The colours of the application's palette: button, dark (the button shadow), button text.
class QtSystemColors : public SystemColors {
  public:
    std::int32_t ButtonFace() const override;
    std::int32_t ButtonShadow() const override;
    std::int32_t ButtonText() const override;
    std::int32_t Highlight() const override;
};

}  // namespace tessarine
