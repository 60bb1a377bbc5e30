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

  private:
    MainForm& Form_;
};

}  // namespace tessarine
