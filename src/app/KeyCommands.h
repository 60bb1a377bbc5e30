#pragma once

#include <cstdint>

#include "platform/KeyCode.h"

namespace tessarine {

class MainForm;

// The keys of the main window. In tile mode the arrows, Home, End, Page Up and Page Down move
// the selection through the tile view as clicks on tiles do, keeping it in sight; in tile-map
// mode Left and Right step the frame and Up and Down select the previous or next map. B, R
// and I pick the pen, the colour replacer and the colour pick; X swaps the buttons' colours.
// Keys held with Shift, Ctrl or Alt are left to the menus.
class KeyCommands {
  public:
    explicit KeyCommands(MainForm& Form) : Form_(Form) {}

    // True when the key was one of these (even where it had nothing to move).
    bool Form_KeyDown(KeyCode Key, std::int16_t Shift);

  private:
    bool ToolKey(KeyCode Key);
    bool TileKey(KeyCode Key);
    bool TileMapKey(KeyCode Key);
    // The tile a navigation key leads to from the selected one.
    std::int16_t TileAfter(KeyCode Key) const;

    MainForm& Form_;
};

}  // namespace tessarine
