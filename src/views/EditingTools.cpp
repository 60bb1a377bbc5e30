/*
 * Turns mouse events over the window surface into edits of the tiles shown in the edit view's
 * cells. Each point is rounded to window pixels and matched to a cell and tile pixel through the
 * layout the edit view recorded on the form. The active tool is applied there, and the line since
 * the last press or move of the same button is filled in so fast strokes leave no gaps. Every
 * pixel change goes through ChangePixel. The form's Hover and Preview fields are shared state:
 * ApplyTool sets the hover first, then moves the one-pixel preview.
 */
#include "views/EditingTools.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/CheckedInt.h"
#include "platform/Raster.h"
#include "platform/Surface.h"
#include "views/EditView.h"

namespace tessarine {
namespace {

// Values of Form_.ActiveTool; any other value paints nothing.
constexpr std::int16_t kPen = 1;
constexpr std::int16_t kReplacer = 2;
constexpr std::int16_t kColorPick = 3;

std::int16_t Rounded(double Value, const char* What) {
    return ToInt16(RoundToPixel(Value), What);
}

// Only a step exactly between 16 and 17 colours, either way, changes the marks; 15 to 16 or 17 to
// 18 gives false.
bool CrossesColorLimit(std::int16_t Before, std::int16_t After) {
    return (Before == 16 && After == 17) || (Before == 17 && After == 16);
}

}  // namespace

void EditingTools::MouseDown(std::int16_t Button, float X, float Y) {
    // The colour pick does nothing on a press and starts no stroke; it acts on moves and on the
    // release.
    if (Form_.ActiveTool != kPen && Form_.ActiveTool != kReplacer) {
        return;
    }
    const std::int16_t x = Rounded(X, "mouse x");
    const std::int16_t y = Rounded(Y, "mouse y");
    ApplyTool(Button, x, y, false);
    // The press point becomes the start of the next move's filled line.
    StrokeButton_ = Button;
    StrokeX_ = x;
    StrokeY_ = y;
}

void EditingTools::MouseMove(std::int16_t Button, float X, float Y) {
    // The line from the previous point is filled before this point is painted, and this point then
    // starts the next line; a move with no button sets StrokeButton_ to 0.
    const auto [x, y] = ContinueStroke(Button, X, Y);
    ApplyTool(Button, x, y, false);
    StrokeButton_ = Button;
    StrokeX_ = x;
    StrokeY_ = y;
}

// A release away from the last move finishes the line up to it before painting there.
void EditingTools::MouseUp(std::int16_t Button, float X, float Y) {
    const auto [x, y] = ContinueStroke(Button, X, Y);
    ApplyTool(Button, x, y, true);
    EndStroke();
}

std::pair<std::int16_t, std::int16_t> EditingTools::ContinueStroke(std::int16_t Button, float X,
                                                                   float Y) {
    const std::int16_t x = Rounded(X, "mouse x");
    const std::int16_t y = Rounded(Y, "mouse y");
    // Only the button of the last press or move continues the line; another button starts afresh
    // from this point.
    if (Button == StrokeButton_) {
        FillStroke(Button, x, y);
    }
    return {x, y};
}

void EditingTools::ApplyTool(std::int16_t Button, std::int16_t X, std::int16_t Y, bool Released) {
    if (!InPicture(X, Y)) {
        LeavePicture(X, Y);
        return;
    }
    ShowToolCursor();
    const EditPixel hover = FindEditPixel(X, Y);
    // The hover is stored before the tool acts because RedrawForColorLimit reads it back from the
    // form.
    Form_.HoverCell = hover.Cell;
    Form_.HoverX = hover.X;
    Form_.HoverY = hover.Y;
    if (hover.Cell != 0 && Button != 0) {
        // The hovered cell is passed as PreviewedCell: the preview is about to cover its square,
        // so ChangePixel skips redrawing it.
        if (UseTool(Button, hover, hover.Cell)) {
            RedrawForColorLimit();
        }
        // A pick ends with its release: the colour is taken, then the pen becomes active and the
        // tool strip is redrawn.
        if (Form_.ActiveTool == kColorPick && Released) {
            Form_.ActiveTool = kPen;
            Form_.DrawToolStrip();
        }
    }
    // The old preview square is restored only when the pointer has left that pixel; a preview
    // still on it is simply drawn again.
    const bool moved = Form_.PreviewCell != Form_.HoverCell || Form_.PreviewX != Form_.HoverX ||
                       Form_.PreviewY != Form_.HoverY;
    if (moved && Form_.PreviewCell > 0) {
        ErasePreview();
    }
    if (Form_.HoverCell > 0 && Form_.ActiveTool != kColorPick) {
        DrawPreview();
    }
    Form_.PreviewCell = Form_.HoverCell;
    Form_.PreviewX = Form_.HoverX;
    Form_.PreviewY = Form_.HoverY;
}

// The picture's bounds count the column and row just past it as inside.
bool EditingTools::InPicture(std::int16_t X, std::int16_t Y) const {
    return X >= Form_.EditLeft && X <= Form_.EditRight && Y >= Form_.EditTop &&
           Y <= Form_.EditBottom;
}

EditingTools::EditPixel EditingTools::FindEditPixel(std::int16_t X, std::int16_t Y) const {
    EditPixel found;
    const int zoom = Form_.EditZoom;
    if (zoom < 1 || !InPicture(X, Y)) {
        return found;
    }
    // side reaches one past a cell's last pixel, so its gap column and row still hit it and min
    // clamps them to 16: at zoom 4, offset 0 gives pixel 1, and offsets 63 and 64 both give 16.
    const int side = 16 * zoom;
    // No break: where two cells' ranges overlap, the later cell wins.
    for (std::int16_t i = 1; i <= Form_.EditCellCount; ++i) {
        const EditCell& cell = *CellAt(i);
        if (X < cell.X || X > cell.X + side || Y < cell.Y || Y > cell.Y + side) {
            continue;
        }
        found.Cell = i;
        found.X = static_cast<std::int16_t>(std::min((X - cell.X) / zoom + 1, 16));
        found.Y = static_cast<std::int16_t>(std::min((Y - cell.Y) / zoom + 1, 16));
    }
    return found;
}

// Over the right-hand panel the palette panel has set the pointer; elsewhere it is the default.
void EditingTools::LeavePicture(std::int16_t X, std::int16_t Y) {
    const PaletteClass& palette = *VariableModule::Palette;
    Surface& window = Form_.FormSurface();
    if (X < window.InnerWidth() - palette.Width() || Y > palette.Height() + 35) {
        window.MousePointer(PointerShape::Default);
    }
    if (Form_.PreviewCell > 0) {
        ErasePreview();
    }
}

// With no tool active the icon of the last tool stays.
void EditingTools::ShowToolCursor() {
    Surface& window = Form_.FormSurface();
    switch (Form_.ActiveTool) {
        case kPen:
            window.MouseIcon(Form_.lblPenContainer().MouseIcon());
            break;
        case kReplacer:
            window.MouseIcon(Form_.lblReplacerContainer().MouseIcon());
            break;
        case kColorPick:
            window.MouseIcon(Form_.lblColorPickContainer().MouseIcon());
            break;
        default:
            break;
    }
    window.MousePointer(PointerShape::Custom);
}

bool EditingTools::UseTool(std::int16_t Button, const EditPixel& Pixel,
                           std::int16_t PreviewedCell) {
    PaletteClass& palette = *VariableModule::Palette;
    const std::int16_t tile = CellAt(Pixel.Cell)->Tile;
    const std::int16_t c = VariableModule::Tiles->GetPixel(tile, Pixel.X, Pixel.Y);
    const std::int16_t left = palette.MouseColor1();
    const std::int16_t right = palette.MouseColor2();
    switch (Form_.ActiveTool) {
        case kPen:
            // The pen paints the button's colour, left MouseColor1 and right MouseColor2, and
            // leaves a pixel already of that colour alone.
            if (Button == 1 && c != left) {
                return ChangePixel(tile, Pixel.X, Pixel.Y, left, PreviewedCell);
            }
            if (Button == 2 && c != right) {
                return ChangePixel(tile, Pixel.X, Pixel.Y, right, PreviewedCell);
            }
            break;
        case kReplacer:
            // The replacer changes only pixels of the button's own colour: with left 3 and right
            // 5, a left click turns a 3 into 5 and a right click turns a 5 into 3.
            if (Button == 1 && c == left) {
                return ChangePixel(tile, Pixel.X, Pixel.Y, right, PreviewedCell);
            }
            if (Button == 2 && c == right) {
                return ChangePixel(tile, Pixel.X, Pixel.Y, left, PreviewedCell);
            }
            break;
        case kColorPick:
            // The pick changes no pixel, so it reports no crossing.
            palette.TakeColor(Button, c);
            break;
        default:
            break;
    }
    return false;
}

// A frame may show the same tile in several cells; each gets the new pixel, one square each.
bool EditingTools::ChangePixel(std::int16_t Tile, std::int16_t X, std::int16_t Y,
                               std::int16_t Color, std::int16_t PreviewedCell) {
    if (Tile == 0) {
        return false;  // a cell that shows no tile stays colour 0; the pick still reads it
    }
    TilesClass& tiles = *VariableModule::Tiles;
    // The colour count is read on both sides of SetPixel, and only that pair decides the return
    // value.
    const std::int16_t before = tiles.ColorCount(Tile);
    tiles.SetPixel(Tile, X, Y, Color);
    Form_.DrawViewerTile(Tile);
    const std::int16_t after = tiles.ColorCount(Tile);
    EditView& view = Form_.TheEditView();
    for (std::int16_t i = 1; i <= Form_.EditCellCount; ++i) {
        const EditCell& cell = *CellAt(i);
        if (cell.Tile == Tile && i != PreviewedCell) {
            view.DrawEditPixel(cell, X, Y);
        }
    }
    return CrossesColorLimit(before, after);
}

void EditingTools::RedrawForColorLimit() {
    // The hover is saved because DrawEditView drops it; it is written back only while the cell
    // number still lies within the rebuilt EditCellCount.
    const std::int16_t cell = Form_.HoverCell;
    const std::int16_t x = Form_.HoverX;
    const std::int16_t y = Form_.HoverY;
    Form_.DrawEditView(false);
    if (cell <= Form_.EditCellCount) {
        Form_.HoverCell = cell;
        Form_.HoverX = x;
        Form_.HoverY = y;
    }
}

// A preview from before the edit view was rebuilt with fewer cells names no cell any more; the
// rebuilt picture has drawn over it.
void EditingTools::ErasePreview() {
    if (const EditCell* cell = CellAt(Form_.PreviewCell)) {
        Form_.TheEditView().DrawEditPixel(*cell, Form_.PreviewX, Form_.PreviewY);
    }
    // The fields are reset even when no cell was found, so a stale preview is never erased again.
    Form_.PreviewCell = 0;
    Form_.PreviewX = 0;
    Form_.PreviewY = 0;
}

void EditingTools::DrawPreview() {
    const EditCell& cell = *CellAt(Form_.HoverCell);
    const int zoom = Form_.EditZoom;
    // The top-left of the hovered pixel's enlarged square: at zoom 4, cell.X 100 and HoverX 3, it
    // spans x 108 to 111.
    const int x0 = cell.X + (Form_.HoverX - 1) * zoom;
    const int y0 = cell.Y + (Form_.HoverY - 1) * zoom;
    // The preview always shows MouseColor1, whichever button is held.
    Form_.FormSurface().FilledRectangle(
        x0, y0, x0 + zoom - 1, y0 + zoom - 1,
        VariableModule::Palette->GetRGB(VariableModule::Palette->MouseColor1()));
}

const EditCell* EditingTools::CellAt(std::int16_t Index) const {
    // Index i is EditCells[i - 1]; null outside 1..EditCellCount or past the cells actually
    // stored.
    if (Index < 1 || Index > Form_.EditCellCount ||
        static_cast<std::size_t>(Index) > Form_.EditCells.size()) {
        return nullptr;
    }
    return &Form_.EditCells[static_cast<std::size_t>(Index - 1)];
}

// One point per enlarged pixel along the longer axis, so consecutive points lie on the same or
// neighbouring pixels and the painted line has no gaps. The ends are the moves themselves.
void EditingTools::FillStroke(std::int16_t Button, std::int16_t X, std::int16_t Y) {
    const std::int16_t tool = Form_.ActiveTool;
    const int zoom = Form_.EditZoom;
    // A zoom below 1 would divide by zero in the step count.
    if ((Button != 1 && Button != 2) || (tool != kPen && tool != kReplacer) || zoom < 1) {
        return;
    }
    const int dx = X - StrokeX_;
    const int dy = Y - StrokeY_;
    // steps is the longer axis in enlarged pixels, rounded up. For zoom 4, dx 10 and dy 3 it is 3,
    // giving inner points at a third and two thirds. With 0 or 1 step, nothing lies between the
    // ends.
    const int steps = (std::max(std::abs(dx), std::abs(dy)) + zoom - 1) / zoom;
    const EditPixel last = FindEditPixel(X, Y);
    EditPixel previous = FindEditPixel(StrokeX_, StrokeY_);
    bool crossed = false;
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const EditPixel pixel = FindEditPixel(Rounded(StrokeX_ + t * dx, "stroke x"),
                                              Rounded(StrokeY_ + t * dy, "stroke y"));
        // Points off the cells, repeats of the last filled pixel, and the end pixel, which
        // ApplyTool paints next, are skipped.
        if (pixel.Cell == 0 || pixel == previous || pixel == last) {
            continue;
        }
        // UseTool comes first so it still runs after a crossing. The view is rebuilt once after
        // the line, not once per pixel.
        crossed = UseTool(Button, pixel, 0) || crossed;
        previous = pixel;
    }
    if (crossed) {
        RedrawForColorLimit();
    }
}

// The one place a stroke ends.
void EditingTools::EndStroke() {
    StrokeButton_ = 0;
}

}  // namespace tessarine
