#pragma once

#include <cstdint>
#include <optional>

namespace tessarine {

class MainForm;

// Dragging a tile from the tile view into a cell of the current tile-map frame, and dropping it
// back onto the tile view. The tile travels in the window's DragTile; the cell outlined in green
// under the pointer is its DropCell.
class DragDrop {
  public:
    explicit DragDrop(MainForm& Form) : Form_(Form) {}

    // A press on the tile view: the tile under it is what a drag from this press takes.
    void TileViewer_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // A move over the tile view with only the left button held starts a drag in tile-map mode,
    // of the tile under the press (under the move when no press was seen).
    void TileViewer_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // A release on the tile view: the press is over.
    void TileViewer_MouseUp() { PressedTile_.reset(); }
    // The drag over the window surface: the green outline follows the cell under the pointer.
    void Form_DragOver(float X, float Y);
    // The drop on the window surface: the dragged tile goes into the current frame at that cell.
    void Form_DragDrop(float X, float Y);
    // The drag over the frame view and its drop there act on the same cell of the edit view.
    void FrameView_DragOver(float X, float Y);
    void FrameView_DragDrop(float X, float Y);
    // The drop back onto the tile view: the tile under the pointer becomes the selected tile.
    void TileViewer_DragDrop(float X, float Y);

  private:
    // What a rounded point of the window surface names in the edit view's picture.
    struct DropPoint {
        bool InPicture = false;
        std::int16_t Cell = 0;  // 0 on a gap line
    };

    DropPoint FindDropCell(float X, float Y) const;
    // The outline moves to Cell (1-based, 0 for none), or off the picture.
    void OutlineDropCell(std::int16_t Cell);
    // The dragged tile goes into Cell of the current frame, and the views show it.
    void DropInto(std::int16_t Cell);
    // Moves the outline off the cell it is on, if any.
    void EraseDropOutline();
    void DrawDropOutline(std::int16_t Cell, std::int32_t Color);
    // Stores the dragged tile into the current frame of the selected map at edit cell Cell.
    void StoreDragTile(std::int16_t Cell);

    MainForm& Form_;
    // The tile under the last press on the tile view (0 for none) until the release.
    std::optional<std::int16_t> PressedTile_;
};

}  // namespace tessarine
