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
    // Tile mode with Tile selected and outlined (nothing outlined when the set has no such tile)
    // and shown in the edit view; a selected tile map is let go, as a click on a tile does.
    void SelectTile(std::int16_t Tile);
    // How the window stands after a tile is removed.
    void SelectFirstTile() { SelectTile(1); }

  private:
    MainForm& Form_;
};

}  // namespace tessarine
