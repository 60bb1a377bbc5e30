#pragma once

#include <cstdint>

namespace tessarine {

class Surface;
class Label;

// The program's 256-colour palette table and the colour-picker panel drawn on the main window.
class PaletteClass {
  public:
    PaletteClass();

    // Panel half: set up by the main window at start-up, drawn on its surface.
    std::int16_t XPos() const { return XPos_; }
    void XPos(std::int16_t vData) { XPos_ = vData; }
    std::int16_t Width() const { return Width_; }
    void Width(std::int16_t vData) { Width_ = vData; }
    std::int16_t Height() const { return Height_; }
    void Height(std::int16_t vData) { Height_ = vData; }
    std::int16_t MouseColor1() const { return MouseColor1_; }
    void MouseColor1(std::int16_t vData);
    std::int16_t MouseColor2() const { return MouseColor2_; }
    void MouseColor2(std::int16_t vData);
    Surface* DrawObject() const { return DrawObject_; }
    void DrawObject(Surface* vData) { DrawObject_ = vData; }
    Label* ColorPickContainer() const { return ColorPickContainer_; }
    void ColorPickContainer(Label* vData) { ColorPickContainer_ = vData; }

    void SetSize(std::int16_t Width, std::int16_t Height);
    void SetPosition(std::int16_t XPos, std::int16_t YPos);
    void Show();
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void RefreshHover();

  private:
    std::int16_t XPos_ = 0;
    std::int16_t YPos_ = 0;
    std::int16_t Width_ = 0;
    std::int16_t Height_ = 0;
    std::int16_t MouseColor1_ = 0;
    std::int16_t MouseColor2_ = 0;
    Surface* DrawObject_ = nullptr;
    Label* ColorPickContainer_ = nullptr;
};

}  // namespace tessarine
