#pragma once

#include <cstdint>

namespace tessarine {

class EditStep;
class MainForm;

// The frame commands of the "Tile&Map" menu: add, remove and move a frame of the selected map,
// and its properties; and the one routine that shows a map's frame after it changed.
class TileMapCommands {
  public:
    explicit TileMapCommands(MainForm& Form) : Form_(Form) {}

    // Each acts in tile-map mode on the frame shown, and does nothing in tile mode.
    void TileMapAddNewFrame_Click();
    void TileMapRemoveFrame_Click();
    void TileMapMoveFrameEarlier_Click();
    void TileMapMoveFrameLater_Click();
    void TileMapProperties_Click();

    // Tile-map mode with frame Frame of map MapIndex in the frame view and the edit view, the
    // frame scroll bar set to the map's frames, and the map's row of the tile map list drawn
    // again: how the window stands after a map's frames changed.
    void ShowFrame(std::int16_t MapIndex, std::int16_t Frame);
    // Shows the frame that an undone or redone step of a frame command concerns.
    void ShowFrameStep(const EditStep& Step, bool Undone);

  private:
    // The frame shown of the selected map, or 0 outside tile-map mode.
    std::int16_t ShownFrame() const;
    void MoveFrame(int Offset);

    MainForm& Form_;
};

}  // namespace tessarine
