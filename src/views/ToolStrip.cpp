/*
 * Draws the white tool strip at the right of the window surface, as wide as the palette, with
 * three buttons drawn from the tools' cursor pictures. It also maps a pointer position to a tool
 * number. The strip's left edge is worked out again on every call from the surface's inner width
 * minus the palette width, so a resize or a new palette moves it. SelectTool stores the tool in
 * Form_.ActiveTool and redraws, so the green button always follows that field.
 */
#include "views/ToolStrip.h"

#include <cmath>
#include <string>

#include "app/MainForm.h"
#include "app/StatusTexts.h"
#include "app/VariableModule.h"
#include "platform/CheckedInt.h"
#include "platform/CursorPictures.h"
#include "platform/ScreenColor.h"
#include "platform/Surface.h"
#include "platform/Window.h"

namespace tessarine {
namespace {

constexpr double kStripBottom = 30;
constexpr double kToolCellWidth = 35;
constexpr std::int32_t kStripColor = ScreenColor(255, 255, 255);
constexpr std::int32_t kActiveDark = ScreenColor(0, 128, 0);
constexpr std::int32_t kActiveLight = ScreenColor(0, 192, 0);
constexpr std::int32_t kIdleDark = ScreenColor(128, 128, 128);
constexpr std::int32_t kIdleLight = ScreenColor(192, 192, 192);
// A pixel whose top byte is 0 is transparent and is not drawn.
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

}  // namespace

double ToolStrip::StripLeft() const {
    return static_cast<double>(Form_.FormSurface().InnerWidth()) - VariableModule::Palette->Width();
}

void ToolStrip::DrawToolStrip() {
    const double left = StripLeft();
    // The buttons sit at fixed offsets from this rounded edge: pen at 5, replacer at 45 and colour
    // pick at 80.
    const auto x0 = ToInt16(static_cast<std::int64_t>(std::nearbyint(left)), "tool strip left");
    Form_.FormSurface().FilledRectangle(left, 0, Form_.FormSurface().InnerWidth(), kStripBottom,
                                        kStripColor);
    DrawPenButton(ToInt16(x0 + 5, "pen button left"), 3, Form_.ActiveTool == 1);
    DrawReplacerButton(ToInt16(x0 + 45, "replacer button left"), 8, Form_.ActiveTool == 2);
    DrawColorPickButton(ToInt16(x0 + 80, "colour pick button left"), 7, Form_.ActiveTool == 3);
}

// The buttons show the pictures of the tools' own mouse cursors.
void ToolStrip::DrawPenButton(std::int16_t X, std::int16_t Y, bool Active) {
    DrawGlyph(*CursorPictures::Pen(), X, Y, Active);
}

void ToolStrip::DrawReplacerButton(std::int16_t X, std::int16_t Y, bool Active) {
    DrawGlyph(*CursorPictures::Replacer(), X, Y, Active);
}

void ToolStrip::DrawColorPickButton(std::int16_t X, std::int16_t Y, bool Active) {
    DrawGlyph(*CursorPictures::ColorPick(), X, Y, Active);
}

std::optional<std::int16_t> ToolStrip::ToolAt(float X, float Y) const {
    const double right = Form_.FormSurface().InnerWidth();
    // Both ends are inclusive, and a NaN coordinate fails every comparison, so it gives no tool.
    if (!(StripLeft() <= X && X <= right && 0 <= Y && Y <= kStripBottom)) {
        return std::nullopt;
    }
    // Cells of 35 pixels are counted from the right edge. With right 400: X 390 gives n 10, so
    // tool 3; X 340 gives n 60, so tool 2; X 300 gives n 100, so tool 1; and X 295 gives n 105, so
    // 0.
    const double n = std::nearbyint(right - X);
    return static_cast<std::int16_t>(3 - std::trunc(n / kToolCellWidth));
}

void ToolStrip::SelectToolAt(float X, float Y) {
    if (const std::optional<std::int16_t> tool = ToolAt(X, Y)) {
        SelectTool(*tool);
    }
}

void ToolStrip::SelectTool(std::int16_t Tool) {
    Form_.ActiveTool = Tool;
    DrawToolStrip();
}

void ToolStrip::DrawGlyph(const CursorImage& Picture, std::int16_t X, std::int16_t Y, bool Active) {
    const std::int32_t dark = Active ? kActiveDark : kIdleDark;
    const std::int32_t light = Active ? kActiveLight : kIdleLight;
    Surface& surface = Form_.FormSurface();
    // Each run of equal pixels in a row is one small filled rectangle.
    for (int row = 0; row < Picture.Height; ++row) {
        // Pixels are stored row-major, Width entries per row.
        const std::uint32_t* pixels = Picture.Pixels.data() + row * Picture.Width;
        int start = 0;
        while (start < Picture.Width) {
            int end = start + 1;
            while (end < Picture.Width && pixels[end] == pixels[start]) {
                ++end;
            }
            // Transparent runs are skipped, so the strip's white shows through. Among opaque
            // pixels, only exact opaque white takes the light colour; every other colour takes the
            // dark one.
            if ((pixels[start] & kOpaque) != 0) {
                surface.FilledRectangle(X + start, Y + row, X + end - 1, Y + row,
                                        pixels[start] == kWhite ? light : dark);
            }
            start = end;
        }
    }
}

}  // namespace tessarine
