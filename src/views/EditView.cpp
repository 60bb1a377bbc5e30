#include "views/EditView.h"

#include <algorithm>
#include <string>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/CheckedInt.h"
#include "platform/IndexBlock.h"
#include "platform/Platform.h"
#include "platform/ScreenColor.h"
#include "platform/ScrollBar.h"
#include "platform/Surface.h"
#include "platform/SystemColors.h"
#include "views/Centring.h"
#include "views/MapCell.h"
#include "views/TilePainter.h"

namespace tessarine {
namespace {

using VariableModule::Palette;
using VariableModule::TileMaps;
using VariableModule::Tiles;

constexpr int kTileSide = 16;
constexpr int kMostColors = 16;
constexpr std::int32_t kTooManyFrame = ScreenColor(255, 0, 0);
constexpr std::int32_t kTooManyCross = ScreenColor(255, 92, 0);

// Floor of A / B for B > 0, also for a negative A (a free area too small for any zoom).
int FloorDiv(int A, int B) {
    const int quotient = A / B;
    return (A % B != 0 && A < 0) ? quotient - 1 : quotient;
}

// Side of a picture of Cells tiles in a row at Zoom: the tiles and a one-pixel gap between them.
int PictureSide(int Cells, int Zoom) {
    return kTileSide * Zoom * Cells + (Cells - 1);
}

}  // namespace

void EditView::DrawEditView(bool Clear) {
    Surface& surface = Form_.FormSurface();
    const int left = Form_.TileViewContainer().Width();
    const int freeWidth = surface.InnerWidth() - (Palette->Width() + left);
    const int freeHeight = surface.InnerHeight();

    Picture next;
    next.Across = 1;
    next.Down = 1;
    if (Form_.SelectedTile < 1) {
        next.Across = TileMaps->Width(Form_.SelectedTileMap);
        next.Down = TileMaps->Height(Form_.SelectedTileMap);
    }
    if (next.Empty()) {
        next = Picture{};
    } else {
        // The tiles of the longer side and their gaps fit the smaller side of the free area.
        const int longer = std::max(next.Across, next.Down);
        const int size = std::min(freeWidth, freeHeight);
        const int zoom = std::max(0, FloorDiv(size - (longer - 1), kTileSide * longer));
        next.Zoom = ToInt16(zoom, "edit view zoom");
        next.Left = ToInt16(left + CentredStart(freeWidth, PictureSide(next.Across, zoom)),
                            "edit view left edge");
        next.Top =
            ToInt16(CentredStart(freeHeight, PictureSide(next.Down, zoom)), "edit view top edge");
    }

    // A picture that is not the one on screen leaves parts of the old one visible (around it or
    // in its gaps). With no free width the rectangle would reach over the column and the panel.
    const bool covers = Shown_.Empty() || Shown_ == next;
    if (freeWidth > 0 && (Clear || !covers)) {
        const std::int32_t face = Form_.Services().TheSystemColors().ButtonFace();
        if (next.Empty() || next.Zoom < 1) {
            surface.FilledRectangle(left, 0, left + freeWidth - 1, freeHeight, face);
        } else {
            ClearAround(next, left, left + freeWidth - 1, freeHeight, face);
        }
    }
    Record(next);
    Shown_ = next;
    DrawCells(next);
}

// The cells of the new picture paint every pixel of their squares, so clearing the rest of the
// area (the margins and the gaps between the cells) leaves the same pixels as clearing it whole,
// at a fraction of the cost on a large window.
void EditView::ClearAround(const Picture& New, int AreaLeft, int AreaRight, int AreaBottom,
                           std::int32_t Face) {
    Surface& surface = Form_.FormSurface();
    const auto fill = [&](int X1, int Y1, int X2, int Y2) {
        if (X1 <= X2 && Y1 <= Y2) {
            surface.FilledRectangle(X1, Y1, X2, Y2, Face);
        }
    };
    const int right = New.Left + PictureSide(New.Across, New.Zoom);  // just past the picture
    const int bottom = New.Top + PictureSide(New.Down, New.Zoom);
    fill(AreaLeft, 0, AreaRight, New.Top - 1);
    fill(AreaLeft, bottom, AreaRight, AreaBottom);
    fill(AreaLeft, New.Top, New.Left - 1, bottom - 1);
    fill(right, New.Top, AreaRight, bottom - 1);
    const int step = kTileSide * New.Zoom + 1;
    for (int gap = 1; gap < New.Across; ++gap) {
        fill(New.Left + step * gap - 1, New.Top, New.Left + step * gap - 1, bottom - 1);
    }
    for (int gap = 1; gap < New.Down; ++gap) {
        fill(New.Left, New.Top + step * gap - 1, right - 1, New.Top + step * gap - 1);
    }
}

void EditView::DrawZoomedTile(std::int16_t X, std::int16_t Y, std::int16_t TileIndex,
                              std::int16_t Zoom) {
    Surface& surface = Form_.FormSurface();
    // A tile string shorter than a tile reads as colour 0 where it ends, as GetPixel does.
    std::string pixels = Tiles->Tile(TileIndex);
    pixels.resize(kTileSide * kTileSide, '\0');
    const SquareStyle style = StyleOf(TileIndex);
    // The squares are drawn whole first; each mark stays inside its own square.
    surface.DrawBlock(X, Y,
                      IndexBlock{reinterpret_cast<const unsigned char*>(pixels.data()), kTileSide,
                                 kTileSide, kTileSide},
                      TilePainter::TileColors(*Palette, style.Face), std::max<int>(Zoom, 1));
    if (Zoom <= 1) {
        return;  // too many colours are not marked at natural size
    }
    for (int y = 1; y <= kTileSide; ++y) {
        for (int x = 1; x <= kTileSide; ++x) {
            const auto color = static_cast<unsigned char>(
                pixels[static_cast<std::size_t>(kTileSide * (y - 1) + (x - 1))]);
            DrawSquareMarks(surface, X, Y, Zoom, x, y, color, style);
        }
    }
}

void EditView::DrawEditPixel(const EditCell& Cell, std::int16_t PixelX, std::int16_t PixelY) {
    DrawSquare(Form_.FormSurface(), Cell.X, Cell.Y, Form_.EditZoom, PixelX, PixelY,
               Tiles->GetPixel(Cell.Tile, PixelX, PixelY), StyleOf(Cell.Tile));
}

EditView::SquareStyle EditView::StyleOf(std::int16_t TileIndex) const {
    const SystemColors& colors = Form_.Services().TheSystemColors();
    return {colors.ButtonFace(), colors.ButtonShadow(), Tiles->ColorCount(TileIndex) > kMostColors};
}

void EditView::DrawSquare(Surface& Target, int X, int Y, int Zoom, int PixelX, int PixelY,
                          std::int16_t Color, const SquareStyle& Style) {
    const std::int32_t fill = Color == 0 ? Style.Face : Palette->GetRGB(Color);
    if (Zoom <= 1) {
        // Natural size; too many colours are not marked at this size.
        Target.SetPixel(X + PixelX - 1, Y + PixelY - 1, fill);
        return;
    }
    const int x0 = X + Zoom * (PixelX - 1);
    const int y0 = Y + Zoom * (PixelY - 1);
    Target.FilledRectangle(x0, y0, x0 + Zoom - 1, y0 + Zoom - 1, fill);
    DrawSquareMarks(Target, X, Y, Zoom, PixelX, PixelY, Color, Style);
}

void EditView::DrawSquareMarks(Surface& Target, int X, int Y, int Zoom, int PixelX, int PixelY,
                               std::int16_t Color, const SquareStyle& Style) {
    if (Color != 0 && !Style.TooMany) {
        return;
    }
    const int x0 = X + Zoom * (PixelX - 1);
    const int y0 = Y + Zoom * (PixelY - 1);
    const int x1 = x0 + Zoom - 1;
    const int y1 = y0 + Zoom - 1;
    // The inner rectangle, one pixel in from the square's edge, carries the frame and the cross.
    const auto frameAndCross = [&](std::int32_t Frame, std::int32_t Cross) {
        Target.Rectangle(x0 + 1, y0 + 1, x1 - 1, y1 - 1, Frame);
        Target.Line(x0 + 1, y0 + 1, x1 - 1, y1 - 1, Cross);
        Target.Line(x1 - 1, y0 + 1, x0 + 1, y1 - 1, Cross);
    };
    if (Color == 0) {
        frameAndCross(Style.Shadow, Style.Shadow);
    }
    if (Style.TooMany) {
        frameAndCross(kTooManyFrame, kTooManyCross);
    }
}

void EditView::Record(const Picture& New) {
    Form_.EditLeft = New.Left;
    Form_.EditTop = New.Top;
    Form_.EditRight = ToInt16(New.Left + (New.Empty() ? 0 : PictureSide(New.Across, New.Zoom)),
                              "edit view right edge");
    Form_.EditBottom = ToInt16(New.Top + (New.Empty() ? 0 : PictureSide(New.Down, New.Zoom)),
                               "edit view bottom edge");
    Form_.EditZoom = New.Zoom;
    Form_.EditCellCount = ToInt16(New.Across * New.Down, "edit view cell count");

    Form_.EditCells.clear();
    const int step = kTileSide * New.Zoom + 1;
    for (int ty = 0; ty < New.Down; ++ty) {
        for (int tx = 0; tx < New.Across; ++tx) {
            const std::int16_t tile = Form_.SelectedTile >= 1
                                          ? Form_.SelectedTile
                                          : MapCellTile(*TileMaps, *Tiles, Form_.SelectedTileMap,
                                                        Form_.FrameViewScroll().Value(),
                                                        static_cast<std::int16_t>(tx + 1),
                                                        static_cast<std::int16_t>(ty + 1));
            Form_.EditCells.push_back({tile, ToInt16(New.Left + step * tx, "edit cell left edge"),
                                       ToInt16(New.Top + step * ty, "edit cell top edge")});
        }
    }

    // The hover preview named a cell of the old picture; it is gone with it.
    Form_.HoverCell = 0;
    Form_.PreviewCell = 0;
    Form_.PreviewX = 0;
    Form_.PreviewY = 0;
}

void EditView::DrawCells(const Picture& New) {
    for (const EditCell& cell : Form_.EditCells) {
        DrawZoomedTile(cell.X, cell.Y, cell.Tile, New.Zoom);
    }
}

}  // namespace tessarine
