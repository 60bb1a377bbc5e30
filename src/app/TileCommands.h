#pragma once

#include <cstddef>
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
    // The map views after the tile set grew or shrank: the list once the set has its first
    // tile, and in tile-map mode the map's frame and the edit view, so no cell shows a tile
    // that is gone or hides one that came.
    void ShowMapViews();

  private:
    // How many uses of a tile the refusal to remove it names; it counts the rest.
    static constexpr std::size_t kUsesNamed = 5;

    // Shows why Tile cannot be removed when a tile map uses it; true then.
    bool RefuseTileInUse(std::int16_t Tile);

    MainForm& Form_;
};

}  // namespace tessarine
