#pragma once

#include <string>
#include <vector>

#include "platform/FixedGlyphText.h"
#include "platform/RasterSurface.h"

namespace tessarine {

// One text printed on an in-memory surface: where, what and in which colour.
struct PrintedText {
    double X = 0;
    double Y = 0;
    std::string Text;
    std::int32_t Color = 0;
};

// A drawing surface without a window, for tests: the same image and primitives as the
// window's surfaces, text in fixed glyph boxes, and mouse events raised by the test. It keeps
// a record of the texts printed since the last Clear, so that tests read captions as text
// instead of guessing them from glyph boxes.
class MemorySurface : public RasterSurface {
  public:
    // Border is the width of the frame on each side (the window's framed surfaces have 2).
    MemorySurface(std::int16_t Width, std::int16_t Height, EventGuard* Guard = nullptr,
                  std::int16_t Border = 0);

    void Clear() override;
    void Print(double X, double Y, const std::string& Text) override;
    // The texts printed since the last Clear, in printing order.
    const std::vector<PrintedText>& Printed() const { return Printed_; }

    // With PixelByPixel, a block is drawn as SetPixel for each index at natural size and as
    // FilledRectangle for each square when enlarged: the reference that tests hold the drawing
    // of whole blocks against.
    void DrawBlock(double X, double Y, const IndexBlock& Block, const BlockColors& Colors,
                   int Zoom) override;
    bool PixelByPixel() const { return PixelByPixel_; }
    void PixelByPixel(bool vData) { PixelByPixel_ = vData; }

    std::int16_t Left() const override { return Left_; }
    void Left(std::int16_t vData) override { Left_ = vData; }
    std::int16_t Top() const override { return Top_; }
    void Top(std::int16_t vData) override { Top_ = vData; }
    std::int16_t Width() const override { return Width_; }
    void Width(std::int16_t vData) override;
    std::int16_t Height() const override { return Height_; }
    void Height(std::int16_t vData) override;
    bool Visible() const override { return Visible_; }
    void Visible(bool vData) override { Visible_ = vData; }

    PointerShape MousePointer() const override { return Pointer_; }
    void MousePointer(PointerShape vData) override { Pointer_ = vData; }
    CursorPicture MouseIcon() const override { return Icon_; }
    void MouseIcon(CursorPicture vData) override { Icon_ = std::move(vData); }

    std::int16_t Border() const { return Border_; }

    // The region a window would repaint now: what was drawn since the last call.
    PixelRect TakeDrawn() { return MutableImage().TakeDrawn(); }

    // Records the start of a drag; the test plays the window system and raises what follows.
    void Drag() override { ++DragsStarted_; }
    int DragsStarted() const { return DragsStarted_; }

    // What the window system would deliver.
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
        RaiseMouseMove(Button, Shift, X, Y);
    }
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) {
        RaiseMouseDown(Button, Shift, X, Y);
    }
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
        RaiseMouseUp(Button, Shift, X, Y);
    }
    // Delta in wheel units, Surface::WheelDeltaPerNotch to a notch.
    void MouseWheel(int Delta, std::int16_t Shift, float X, float Y) {
        RaiseMouseWheel(Delta, Shift, X, Y);
    }
    void MouseLeave() { RaiseMouseLeave(); }
    // A drag of this program over the surface and its drop; refused without a drop handler,
    // as the window's surfaces refuse it.
    void DragOver(float X, float Y) { RaiseDragOver(X, Y); }
    void Drop(float X, float Y) { RaiseDragDrop(X, Y); }

  private:
    void FitImage();

    FixedGlyphText Glyphs_;
    std::vector<PrintedText> Printed_;
    std::int16_t Border_;
    std::int16_t Left_ = 0;
    std::int16_t Top_ = 0;
    std::int16_t Width_;
    std::int16_t Height_;
    bool Visible_ = true;
    PointerShape Pointer_ = PointerShape::Default;
    CursorPicture Icon_;
    int DragsStarted_ = 0;
    bool PixelByPixel_ = false;
};

}  // namespace tessarine
