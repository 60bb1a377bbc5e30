#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class MainForm;

// "&Add new tile" and "&Remove tile" of the "&Tile" menu.
class TileCommands {
  public:
    explicit TileCommands(MainForm& Form) : Form_(Form) {}

    void TileAddNew_Click();
    void TileRemove_Click();
    // Tile mode with tile 1 selected and outlined (nothing outlined in an empty set) and shown
    // in the edit view: how the window stands after a tile is removed.
    void SelectFirstTile();

  private:
    MainForm& Form_;
};

}  // namespace tessarine
