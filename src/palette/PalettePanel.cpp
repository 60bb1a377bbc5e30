#include "palette/PalettePanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "palette/PaletteClass.h"
#include "platform/Label.h"
#include "platform/ScreenColor.h"
#include "platform/Surface.h"

namespace tessarine {
namespace {

constexpr int kColumns = 8;
constexpr int kRows = 16;
constexpr int kLastFirstColumn = 9;  // shows palette columns 8 to 15, the last one
constexpr std::int16_t kBarHeight = 11;
constexpr std::int16_t kNoIndex = -1;

}  // namespace

PalettePanel::PalettePanel(const PaletteClass& Table)
    : Table_(Table), FrameColor_(ScreenColor(0, 0, 0)), BackColor_(ScreenColor(255, 255, 255)) {}

void PalettePanel::MouseColor1(std::int16_t vData) {
    MouseColor1_ = vData;
    DrawColorIndicator();
}

void PalettePanel::MouseColor2(std::int16_t vData) {
    MouseColor2_ = vData;
    DrawColorIndicator();
}

void PalettePanel::TakeColor(std::int16_t Button, std::int16_t Index) {
    if (Button == 1) {
        DrawSwatchFrame(MouseColor1_, BackColor_);
        MouseColor1_ = Index;
    } else if (Button == 2) {
        MouseColor2_ = Index;
    } else {
        return;
    }
    DrawColorIndicator();
    DrawSwatchFrame(MouseColor1_, FrameColor_);
}

void PalettePanel::SetSize(std::int16_t Width, std::int16_t Height) {
    Width_ = Width;
    Height_ = Height;
}

void PalettePanel::SetPosition(std::int16_t XPos, std::int16_t YPos) {
    XPos_ = XPos;
    YPos_ = YPos;
}

void PalettePanel::Show() {
    ComputeLayout();
    RedrawPanel();
    DrawSwatchFrame(MouseColor1_, FrameColor_);
}

void PalettePanel::MouseMove(std::int16_t, std::int16_t, float X, float Y) {
    HitTest(X, Y);
    ShowPointer(HoverIndex_ != kNoIndex);
    if (HoverIndex_ == LastHoverIndex_) {
        return;
    }
    DrawSwatchFrame(LastHoverIndex_, BackColor_);
    // Erasing the old ring also erases the selection ring where the two share grid lines (all
    // of it when the pointer leaves the selected swatch); put it back even when no new ring
    // follows.
    DrawSwatchFrame(MouseColor1_, FrameColor_);
    DrawHoverFrame(HoverIndex_);
    LastHoverIndex_ = HoverIndex_;
}

void PalettePanel::MouseUp(std::int16_t Button, std::int16_t, float X, float Y) {
    // HitTest finds nothing outside the panel, so "outside" and "inside over nothing" meet here.
    HitTest(X, Y);
    ShowPointer(HoverIndex_ != kNoIndex);
    if (HoverIndex_ != kNoIndex) {
        TakeColor(Button, HoverIndex_);
        return;
    }
    if (Button == 1) {
        Scroll(HoverPrevious_ ? -1 : HoverNext_ ? 1 : 0);
    }
}

void PalettePanel::RefreshHover() {
    if (HoverColorsLast_ <= kNoIndex) {
        return;
    }
    std::rotate(HoverColors_.rbegin(), HoverColors_.rbegin() + 1, HoverColors_.rend());
    DrawHoverFrame(HoverIndex_);
}

void PalettePanel::ScrollColumns(std::int16_t Columns) {
    Scroll(Columns);
}

void PalettePanel::SwapMouseColors() {
    DrawSwatchFrame(MouseColor1_, BackColor_);
    std::swap(MouseColor1_, MouseColor2_);
    DrawColorIndicator();
    DrawSwatchFrame(MouseColor1_, FrameColor_);
}

void PalettePanel::ComputeLayout() {
    // Floor keeps 8 x CellWidth + 9 within Width and 16 x CellHeight + 17 within the height
    // left over by the smallest indicator and the bar.
    const int cellWidth = static_cast<int>(std::floor((Width_ - 9) / 8.0));
    const int cellHeight = static_cast<int>(std::floor((Height_ - 18 - kBarHeight - 17) / 16.0));
    BarHeight_ = kBarHeight;
    HasGrid_ = cellWidth >= 1 && cellHeight >= 1;
    if (!HasGrid_) {
        CellWidth_ = CellHeight_ = GridWidth_ = GridHeight_ = GridTop_ = 0;
        return;
    }
    CellWidth_ = static_cast<std::int16_t>(cellWidth);
    CellHeight_ = static_cast<std::int16_t>(cellHeight);
    GridWidth_ = static_cast<std::int16_t>(kColumns * cellWidth + 9);
    GridHeight_ = static_cast<std::int16_t>(kRows * cellHeight + 17);
    // The grid and the bar sit at the bottom; the indicator takes the rest, at least 17 rows.
    GridTop_ = static_cast<std::int16_t>(Height_ - BarHeight_ - GridHeight_ - 1);
}

void PalettePanel::ClearPanel() {
    if (Width_ >= 1 && Height_ >= 1) {
        Box(0, 0, Width_ - 1, Height_ - 1, BackColor_);
    }
}

// The right button's colour fills the indicator; the left button's is a box of half its width
// and height inside it.
void PalettePanel::DrawColorIndicator() {
    if (!HasGrid_) {
        return;
    }
    Box(0, 0, GridWidth_ - 1, GridTop_, Table_.GetRGB(MouseColor2_));
    const double a = std::nearbyint((GridWidth_ - 1) / 4.0);
    const double b = std::nearbyint(GridTop_ / 4.0);
    Box(a, b, a + (GridWidth_ - 1) / 2.0, b + GridTop_ / 2.0, Table_.GetRGB(MouseColor1_));
}

void PalettePanel::DrawSwatch(int Column, int Row, std::int16_t Index) {
    const int x = (CellWidth_ + 1) * (Column - 1) + 1;
    const int y = GridTop_ + 2 + (CellHeight_ + 1) * (Row - 1);
    Box(x, y, x + CellWidth_ - 1, y + CellHeight_ - 1, Table_.GetRGB(Index));
}

// A framed bar split in two halves, with an arrow pointing left in the left half and one
// pointing right in the right half, sized from the grid's width.
void PalettePanel::DrawArrowBar() {
    const int t = GridTop_ + GridHeight_;  // the grid's bottom line, just above the bar
    const int w = GridWidth_;
    const int bottom = t + BarHeight_;
    Line(0, t + 1, w - 1, t + 1, FrameColor_);
    Line(w - 1, t + 1, w - 1, bottom, FrameColor_);
    Line(0, bottom, w, bottom, FrameColor_);
    Line(0, bottom, 0, t + 1, FrameColor_);
    Line((w - 1) / 2.0, t + 1, (w - 1) / 2.0, bottom, FrameColor_);

    const double q = std::nearbyint(w / 4.0);
    const double s = std::clamp(std::floor(q / 10), 1.0, 3.0);
    // The rows Offset above and below the shaft's row, from From up to (not including) To.
    const auto rows = [&](int Offset, double From, double To) {
        Line(From, t + 6 - Offset, To, t + 6 - Offset, FrameColor_);
        Line(From, t + 6 + Offset, To, t + 6 + Offset, FrameColor_);
    };
    const double a = std::floor(q / 2);
    rows(0, a, a + q);
    rows(1, a + s, a + 4 * s);
    rows(2, a + 2 * s, a + 4 * s);
    rows(3, a + 3 * s, a + 3 * s + 1);
    const double c = std::nearbyint(q / 2 + 2 * q);
    const double e = std::nearbyint(q / 2 + 3 * q - 4 * s);
    rows(0, c, c + q);
    rows(1, e, e + 3 * s);
    rows(2, e, e + 2 * s);
    rows(3, e, e + 1);
}

void PalettePanel::RedrawPanel() {
    if (PendingEvents_) {
        PendingEvents_();
    }
    ClearPanel();
    if (!HasGrid_) {
        return;
    }
    DrawColorIndicator();
    int index = (FirstColumn_ - 1) * kRows - 1;
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            ++index;
            DrawSwatch(column, row, static_cast<std::int16_t>(index));
            if (index == PaletteClass::kEntryCount - 1) {
                index = -1;
            }
        }
    }
    DrawArrowBar();
    DrawSwatchFrame(MouseColor1_, FrameColor_);
}

std::optional<PalettePanel::Ring> PalettePanel::VisibleRing(std::int16_t Index) const {
    if (!HasGrid_ || Index < 0) {
        return std::nullopt;
    }
    const int paletteColumn = Index / kRows;
    const int row = Index - kRows * paletteColumn + 1;
    const int column = paletteColumn + 1 - (FirstColumn_ - 1);
    if (column < 1 || column > kColumns) {
        return std::nullopt;
    }
    const int x0 = (CellWidth_ + 1) * (column - 1);
    const int y0 = GridTop_ + 1 + (CellHeight_ + 1) * (row - 1);
    return Ring{x0, y0, x0 + CellWidth_ + 2, y0 + CellHeight_ + 2};
}

// In FrameColor the ring marks the left button's colour; in BackColor it erases a ring.
void PalettePanel::DrawSwatchFrame(std::int16_t Index, std::int32_t Color) {
    const std::optional<Ring> ring = VisibleRing(Index);
    if (!ring) {
        return;
    }
    const auto [x0, y0, x1, y1] = *ring;
    Line(x0, y0, x1, y0, Color);
    Line(x1 - 1, y0, x1 - 1, y1, Color);
    Line(x1, y1 - 1, x0, y1 - 1, Color);
    Line(x0, y1 - 1, x0, y0, Color);
}

// The ramp of greys grows one entry a call and carries on across calls, so the first ring
// drawn fixes its length for good.
void PalettePanel::AddHoverColor(int K) {
    if (K <= HoverColorsLast_) {
        return;
    }
    ++HoverColorsLast_;
    ShadeStep_ = static_cast<std::int16_t>(ShadeStep_ == 6 ? 1 : ShadeStep_ + 1);
    const int grey = 51 * (ShadeStep_ - 1);
    HoverColors_.push_back(ScreenColor(grey, grey, grey));
}

// Clockwise from the top-left corner, one colour of HoverColors a pixel; the bottom-right
// corner is set twice, as the end of the right run and the start of the bottom run.
void PalettePanel::DrawHoverFrame(std::int16_t Index) {
    const std::optional<Ring> ring = VisibleRing(Index);
    if (!ring) {
        return;
    }
    // The selection ring first, so the hover ring wins where the two share grid lines.
    DrawSwatchFrame(MouseColor1_, FrameColor_);
    const auto [x0, y0, x1, y1] = *ring;
    int k = -1;
    const auto next = [&](int x, int y) {
        ++k;
        AddHoverColor(k);
        Dot(x, y, HoverColors_[k]);
    };
    for (int x = x0; x <= x1 - 1; ++x) {
        next(x, y0);
    }
    for (int y = y0 + 1; y <= y1 - 1; ++y) {
        next(x1 - 1, y);
    }
    for (int x = x1 - 1; x >= x0; --x) {
        next(x, y1 - 1);
    }
    for (int y = y1 - 2; y >= y0 + 1; --y) {
        next(x0, y);
    }
}

// Everything at or below the grid's bottom line is the arrow bar: at the program's size that is
// the 17th row, and for a small panel with shorter swatches it stays so on the rows past it.
void PalettePanel::HitTest(float X, float Y) {
    ClearHover();
    const double x = X;
    const double y = Y;
    if (!HasGrid_ || x < XPos_ || x > XPos_ + Width_ - 1 || y < YPos_ || y > YPos_ + Height_ - 1) {
        return;
    }
    const double dx = std::nearbyint(x - XPos_);
    const double dy = std::nearbyint(y - YPos_);
    if (dy < GridTop_) {
        return;  // the colour indicator
    }
    const int column = static_cast<int>(std::floor(dx / (CellWidth_ + 1))) + 1;
    const int row = static_cast<int>(std::trunc((dy - GridTop_ - 1) / (CellHeight_ + 1))) + 1;
    if (row > kRows) {
        (GridWidth_ / 2 >= dx ? HoverPrevious_ : HoverNext_) = true;
        return;
    }
    if (column < 1 || column > kColumns) {
        return;
    }
    HoverColumn_ = static_cast<std::int16_t>(column);
    HoverRow_ = static_cast<std::int16_t>(row);
    HoverIndex_ =
        static_cast<std::int16_t>((FirstColumn_ - 1) * kRows + (column - 1) * kRows + (row - 1));
}

void PalettePanel::ClearHover() {
    HoverColumn_ = 0;
    HoverRow_ = 0;
    HoverIndex_ = kNoIndex;
    HoverPrevious_ = false;
    HoverNext_ = false;
}

void PalettePanel::ShowPointer(bool Picker) {
    if (!DrawObject_) {
        return;
    }
    if (Picker) {
        DrawObject_->MouseIcon(ColorPickContainer_ ? ColorPickContainer_->MouseIcon() : nullptr);
        DrawObject_->MousePointer(PointerShape::Custom);
    } else {
        DrawObject_->MousePointer(PointerShape::Default);
    }
}

// A step past the first or the last column changes nothing and redraws nothing.
void PalettePanel::Scroll(int Step) {
    const int column = std::clamp(FirstColumn_ + Step, 1, kLastFirstColumn);
    if (column == FirstColumn_) {
        return;
    }
    FirstColumn_ = static_cast<std::int16_t>(column);
    RedrawPanel();
}

void PalettePanel::Box(double X1, double Y1, double X2, double Y2, std::int32_t Color) {
    if (DrawObject_) {
        DrawObject_->FilledRectangle(XPos_ + X1, YPos_ + Y1, XPos_ + X2, YPos_ + Y2, Color);
    }
}

void PalettePanel::Line(double X1, double Y1, double X2, double Y2, std::int32_t Color) {
    if (DrawObject_) {
        DrawObject_->Line(XPos_ + X1, YPos_ + Y1, XPos_ + X2, YPos_ + Y2, Color);
    }
}

void PalettePanel::Dot(double X, double Y, std::int32_t Color) {
    if (DrawObject_) {
        DrawObject_->SetPixel(XPos_ + X, YPos_ + Y, Color);
    }
}

}  // namespace tessarine
