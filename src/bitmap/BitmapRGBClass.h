#pragma once

#include <cstdint>

namespace tessarine {

// One colour-table entry of a bitmap as BitmapClass::GetColor hands it out: red, green, blue.
class BitmapRGBClass {
  public:
    std::int16_t B() const { return B_; }
    void B(std::int16_t vData) { B_ = vData; }
    std::int16_t G() const { return G_; }
    void G(std::int16_t vData) { G_ = vData; }
    std::int16_t R() const { return R_; }
    void R(std::int16_t vData) { R_ = vData; }

    bool operator==(const BitmapRGBClass&) const = default;

  private:
    std::int16_t R_ = 0;
    std::int16_t G_ = 0;
    std::int16_t B_ = 0;
};

}  // namespace tessarine
