#include "views/DragDrop.h"

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/CheckedInt.h"
#include "platform/Platform.h"
#include "platform/Raster.h"
#include "platform/ScreenColor.h"
#include "platform/ScrollBar.h"
#include "platform/Surface.h"
#include "platform/SystemColors.h"
#include "views/FrameView.h"
#include "views/TileMapView.h"
#include "views/TileView.h"

namespace tessarine {
namespace {

constexpr std::int32_t kDropOutline = ScreenColor(0, 192, 0);

std::int16_t Rounded(float Value, const char* What) {
    return ToInt16(RoundToPixel(Value), What);
}

}  // namespace

void DragDrop::TileViewer_MouseDown(std::int16_t Button, std::int16_t, float X, float Y) {
    PressedTile_ = Button == 1 ? Form_.TheTileView().TileAt(X, Y) : std::int16_t{0};
}

// A quick flick leaves the pressed tile before the first move arrives: the press decides.
void DragDrop::TileViewer_MouseMove(std::int16_t Button, std::int16_t, float X, float Y) {
    if (Button != 1 || Form_.SelectedTileMap == 0) {
        return;
    }
    const std::int16_t tile = PressedTile_.value_or(Form_.TheTileView().TileAt(X, Y));
    if (tile == 0) {
        return;
    }
    PressedTile_.reset();
    Form_.DragTile = tile;
    // On the screen the drop is handled before this returns; nothing may follow it here.
    Form_.TileViewer().Drag();
}

void DragDrop::Form_DragOver(float X, float Y) {
    const DropPoint point = FindDropCell(X, Y);
    if (!point.InPicture) {
        return;  // an outline already drawn stays
    }
    OutlineDropCell(point.Cell);
}

void DragDrop::Form_DragDrop(float X, float Y) {
    const DropPoint point = FindDropCell(X, Y);
    if (point.InPicture) {
        DropInto(point.Cell);
    }
}

void DragDrop::FrameView_DragOver(float X, float Y) {
    OutlineDropCell(Form_.TheFrameView().CellAt(Form_.SelectedTileMap, X, Y));
}

void DragDrop::FrameView_DragDrop(float X, float Y) {
    DropInto(Form_.TheFrameView().CellAt(Form_.SelectedTileMap, X, Y));
}

void DragDrop::OutlineDropCell(std::int16_t Cell) {
    EraseDropOutline();
    if (Cell != 0 && Cell <= Form_.EditCellCount) {
        DrawDropOutline(Cell, kDropOutline);
        Form_.DropCell = Cell;
    }
}

void DragDrop::DropInto(std::int16_t Cell) {
    EraseDropOutline();
    if (Cell == 0) {
        return;
    }
    StoreDragTile(Cell);
    Form_.DrawEditView(false);
    Form_.DrawFrameView(Form_.SelectedTileMap, false);
    Form_.TheTileMapView().RedrawRow(Form_.SelectedTileMap);
}

// Unlike a click, the drop outlines no tile and leaves the tile map menu as it is.
void DragDrop::TileViewer_DragDrop(float X, float Y) {
    TileView& view = Form_.TheTileView();
    const std::int16_t tile = view.TileAt(X, Y);
    if (tile != 0) {
        view.SelectTile(tile, false);
    }
}

DragDrop::DropPoint DragDrop::FindDropCell(float X, float Y) const {
    const std::int16_t x = Rounded(X, "drop x");
    const std::int16_t y = Rounded(Y, "drop y");
    DropPoint point;
    if (y > Form_.EditBottom || y < Form_.EditTop || x > Form_.EditRight || x < Form_.EditLeft) {
        return point;
    }
    point.InPicture = true;
    const int side = 16 * Form_.EditZoom;
    for (std::int16_t k = 1; k <= Form_.EditCellCount; ++k) {
        const EditCell& cell = Form_.EditCells.at(static_cast<std::size_t>(k - 1));
        if (cell.X <= x && x <= cell.X + side - 1 && cell.Y <= y && y <= cell.Y + side - 1) {
            point.Cell = k;
            break;
        }
    }
    return point;
}

void DragDrop::EraseDropOutline() {
    if (Form_.DropCell == 0) {
        return;
    }
    // An outline from before the edit view was rebuilt with fewer cells has no cell left to
    // find; the rebuilt picture has drawn over it.
    if (Form_.DropCell <= Form_.EditCellCount) {
        DrawDropOutline(Form_.DropCell, Form_.Services().TheSystemColors().ButtonFace());
    }
    Form_.DropCell = 0;
}

// The outline runs on the gap lines around the cell, or just outside the picture.
void DragDrop::DrawDropOutline(std::int16_t Cell, std::int32_t Color) {
    const EditCell& cell = Form_.EditCells.at(static_cast<std::size_t>(Cell - 1));
    const int side = 16 * Form_.EditZoom;
    Form_.FormSurface().Rectangle(cell.X - 1, cell.Y - 1, cell.X + side, cell.Y + side, Color);
}

// The edit cells follow the frame row by row, so the Cell-th cell of the map is the one hit.
void DragDrop::StoreDragTile(std::int16_t Cell) {
    TileMapClass& maps = *VariableModule::TileMaps;
    const std::int16_t map = Form_.SelectedTileMap;
    const std::int16_t frame = Form_.FrameViewScroll().Value();
    const std::int16_t tile = ToInt16(Form_.DragTile - 1, "the dropped tile number");
    int count = 0;
    for (std::int16_t ty = 1; ty <= maps.Height(map); ++ty) {
        for (std::int16_t tx = 1; tx <= maps.Width(map); ++tx) {
            if (++count == Cell) {
                maps.Tile(map, frame, tx, ty, tile);
                return;
            }
        }
    }
}

}  // namespace tessarine
