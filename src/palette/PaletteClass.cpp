#include "palette/PaletteClass.h"

namespace tessarine {

PaletteClass::PaletteClass() = default;

// The panel is drawn by a later stage of the editor; until then these only keep their values.
void PaletteClass::MouseColor1(std::int16_t vData) {
    MouseColor1_ = vData;
}
void PaletteClass::MouseColor2(std::int16_t vData) {
    MouseColor2_ = vData;
}

void PaletteClass::SetSize(std::int16_t Width, std::int16_t Height) {
    Width_ = Width;
    Height_ = Height;
}

void PaletteClass::SetPosition(std::int16_t XPos, std::int16_t YPos) {
    XPos_ = XPos;
    YPos_ = YPos;
}

void PaletteClass::Show() {}
void PaletteClass::MouseMove(std::int16_t, std::int16_t, float, float) {}
void PaletteClass::MouseUp(std::int16_t, std::int16_t, float, float) {}
void PaletteClass::RefreshHover() {}

}  // namespace tessarine
