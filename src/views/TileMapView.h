#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class MainForm;

// The list of the 26 tile maps with their previews in TileMapViewer, and the selection of a map.
class TileMapView {
  public:
    explicit TileMapView(MainForm& Form) : Form_(Form) {}

    void DrawTileMapList();

    void TileMapViewer_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void TileMapViewScroll_Change();

  private:
    MainForm& Form_;
};

}  // namespace tessarine
