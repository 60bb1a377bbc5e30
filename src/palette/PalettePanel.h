#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tessarine {

class Label;
class PaletteClass;
class Surface;

// The colour picker drawn on the main window: 8 of the palette's 16 columns as swatches, the two
// mouse buttons' colours above them and an arrow bar below them that scrolls the columns.
//
// The panel owns no window: it paints on DrawObject and is handed the window's mouse events and
// hover-timer ticks. Coordinates are surface pixels; everything is drawn relative to (XPos, YPos).
// Without a DrawObject it keeps its state and draws nothing.
//
// A size too small for swatches of at least 1 x 1 pixel (below 17 x 62) gives no grid: the panel
// then shows only its background, and the mouse finds no swatch and no arrow over it.
class PalettePanel {
  public:
    // Colours come from Table, which must outlive the panel.
    explicit PalettePanel(const PaletteClass& Table);

    // Plain field access: setting does not redraw and does not recompute the layout.
    std::int16_t XPos() const { return XPos_; }
    void XPos(std::int16_t vData) { XPos_ = vData; }
    std::int16_t YPos() const { return YPos_; }
    std::int16_t Width() const { return Width_; }
    void Width(std::int16_t vData) { Width_ = vData; }
    std::int16_t Height() const { return Height_; }
    void Height(std::int16_t vData) { Height_ = vData; }

    // The palette indexes of the left and right buttons' colours. Setting one redraws the colour
    // indicator at once, with the layout of the last Show (a zero layout before the first).
    std::int16_t MouseColor1() const { return MouseColor1_; }
    void MouseColor1(std::int16_t vData);
    std::int16_t MouseColor2() const { return MouseColor2_; }
    void MouseColor2(std::int16_t vData);
    // Makes Index the colour of Button (1 left, 2 right; others do nothing) as a pick does:
    // the indicator shows both colours, and the selection ring moves to the left colour.
    void TakeColor(std::int16_t Button, std::int16_t Index);

    // Shared, not owned: the surface drawn on and the holder of the picker cursor's picture.
    Surface* DrawObject() const { return DrawObject_; }
    void DrawObject(Surface* vData) { DrawObject_ = vData; }
    Label* ColorPickContainer() const { return ColorPickContainer_; }
    void ColorPickContainer(Label* vData) { ColorPickContainer_ = vData; }
    // Lets the window's pending events through before a full redraw; none is fine.
    void PendingEvents(std::function<void()> vData) { PendingEvents_ = std::move(vData); }

    // The layout of the last Show and the hover state, for reading.
    std::int32_t FrameColor() const { return FrameColor_; }
    std::int32_t BackColor() const { return BackColor_; }
    std::int16_t GridTop() const { return GridTop_; }
    std::int16_t BarHeight() const { return BarHeight_; }
    std::int16_t GridWidth() const { return GridWidth_; }
    std::int16_t GridHeight() const { return GridHeight_; }
    std::int16_t CellWidth() const { return CellWidth_; }
    std::int16_t CellHeight() const { return CellHeight_; }
    std::int16_t FirstColumn() const { return FirstColumn_; }
    std::int16_t HoverColumn() const { return HoverColumn_; }
    std::int16_t HoverRow() const { return HoverRow_; }
    std::int16_t HoverIndex() const { return HoverIndex_; }
    bool HoverPrevious() const { return HoverPrevious_; }
    bool HoverNext() const { return HoverNext_; }
    std::int16_t LastHoverIndex() const { return LastHoverIndex_; }
    std::int16_t HoverColorsLast() const { return HoverColorsLast_; }
    const std::vector<std::int32_t>& HoverColors() const { return HoverColors_; }
    std::int16_t ShadeStep() const { return ShadeStep_; }

    // Store the size or the position; no redraw.
    void SetSize(std::int16_t Width, std::int16_t Height);
    void SetPosition(std::int16_t XPos, std::int16_t YPos);
    // Lays the panel out from its size and repaints all of it.
    void Show();
    // Button 1 is the left button, 2 the right one; Shift is ignored. A move sets the pointer
    // (the picker over a swatch) and moves the hover ring; a release over a swatch takes its
    // colour for the button, and a left release on the arrow bar scrolls by one column.
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // One step of the hover ring's animation: the grey ramp moves one pixel along the ring.
    void RefreshHover();
    // Scrolls the swatches by Columns, as that many clicks on the arrow bar do (negative to
    // the left); the first and the last column stop it.
    void ScrollColumns(std::int16_t Columns);
    // The left and the right button exchange their colours; the indicator and the selection
    // ring follow.
    void SwapMouseColors();

  private:
    // The one-pixel ring on the grid lines around a swatch, relative to (XPos, YPos); X1 and Y1
    // are one past its right and bottom lines.
    struct Ring {
        int X0, Y0, X1, Y1;
    };

    void ComputeLayout();
    void ClearPanel();
    void DrawColorIndicator();
    void DrawSwatch(int Column, int Row, std::int16_t Index);
    void DrawArrowBar();
    void RedrawPanel();
    void DrawSwatchFrame(std::int16_t Index, std::int32_t Color);
    void AddHoverColor(int K);
    void DrawHoverFrame(std::int16_t Index);
    void HitTest(float X, float Y);

    // The ring of a swatch that is visible now; none for a negative index or a hidden column.
    std::optional<Ring> VisibleRing(std::int16_t Index) const;
    void ClearHover();
    void ShowPointer(bool Picker);
    void Scroll(int Step);
    // Primitives relative to (XPos, YPos); nothing without a surface.
    void Box(double X1, double Y1, double X2, double Y2, std::int32_t Color);
    void Line(double X1, double Y1, double X2, double Y2, std::int32_t Color);
    void Dot(double X, double Y, std::int32_t Color);

    const PaletteClass& Table_;

    std::int16_t XPos_ = 0;
    std::int16_t YPos_ = 0;
    std::int16_t Width_ = 0;
    std::int16_t Height_ = 0;
    std::int16_t MouseColor1_ = 0;
    std::int16_t MouseColor2_ = 0;
    Surface* DrawObject_ = nullptr;
    Label* ColorPickContainer_ = nullptr;
    std::int32_t FrameColor_;
    std::int32_t BackColor_;
    std::int16_t GridTop_ = 0;
    std::int16_t BarHeight_ = 0;
    std::int16_t GridWidth_ = 0;
    std::int16_t GridHeight_ = 0;
    std::int16_t CellWidth_ = 0;
    std::int16_t CellHeight_ = 0;
    std::int16_t FirstColumn_ = 1;
    std::int16_t HoverColumn_ = 0;
    std::int16_t HoverRow_ = 0;
    std::int16_t HoverIndex_ = 0;
    bool HoverPrevious_ = false;
    bool HoverNext_ = false;
    std::int16_t LastHoverIndex_ = -1;
    std::int16_t HoverColorsLast_ = -1;
    std::vector<std::int32_t> HoverColors_;
    std::int16_t ShadeStep_ = 0;

    // False after a Show at a size too small for a grid. The zero layout before the first Show
    // counts as a grid, so the colour setters draw with it.
    bool HasGrid_ = true;
    std::function<void()> PendingEvents_;
};

}  // namespace tessarine
