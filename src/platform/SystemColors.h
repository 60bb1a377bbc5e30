#pragma once

#include <cstdint>

namespace tessarine {

// The window system's colours that the views use, as screen colours.
class SystemColors {
  public:
    virtual ~SystemColors() = default;

    virtual std::int32_t ButtonFace() const = 0;
    virtual std::int32_t ButtonShadow() const = 0;
    virtual std::int32_t ButtonText() const = 0;
    // What marks a selected item.
    virtual std::int32_t Highlight() const = 0;
};

}  // namespace tessarine
