#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class MainForm;

// Dragging a tile from the tile view into a cell of the current tile-map frame, and dropping it
// back onto the tile view.
class DragDrop {
  public:
    explicit DragDrop(MainForm& Form) : Form_(Form) {}

    void TileViewer_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);

  private:
    MainForm& Form_;
};

}  // namespace tessarine
