#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessarine {

class MainForm;

// The list of the 26 tile maps in TileMapViewer, each row a preview and its title, and the
// selection of a map by a click, which enters tile-map mode.
class TileMapView {
  public:
    // The preview of one map: Across x Down cells, row by row; each cell a 0-based tile number,
    // or -1 where the map holds no such cell.
    struct Preview {
        std::int16_t Across = 0;
        std::int16_t Down = 0;
        std::vector<std::int16_t> Cells;
    };

    explicit TileMapView(MainForm& Form) : Form_(Form) {}

    // Draws every row and resets TileMapViewScroll to the top.
    void DrawTileMapList();
    // Draws the row of map MapIndex (1 to 26) again, preview and title, from the maps as they
    // are now; the list keeps its place.
    void DrawTileMapRow(std::int16_t MapIndex);
    // The preview of map MapIndex (1 to 26) from the tile maps as they are now.
    static Preview PreviewOf(std::int16_t MapIndex);

    void TileMapViewer_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void TileMapViewScroll_Change();

  private:
    void DrawRow(std::int16_t MapIndex, int RowTop);

    MainForm& Form_;
};

}  // namespace tessarine
