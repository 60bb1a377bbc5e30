#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessarine {

class MainForm;
class TilePainter;

// The list of the 26 tile maps in TileMapViewer, each row a preview and its title, and the
// selection of a map by a click, which enters tile-map mode; the selected map's row is marked.
class TileMapView {
  public:
    // The preview of one map: Across x Down cells, row by row; each cell a 0-based tile number,
    // or -1 where the map holds no such cell.
    struct Preview {
        std::int16_t Across = 0;
        std::int16_t Down = 0;
        std::vector<std::int16_t> Cells;
    };

    // The list holds the first 26 maps, one row each.
    static constexpr std::int16_t ListedMaps = 26;

    explicit TileMapView(MainForm& Form) : Form_(Form) {}

    // Draws every row, the selected map's marked by a frame in the highlight colour, and keeps
    // TileMapViewScroll where it was (FitScrollRange).
    void DrawTileMapList();
    // Redraws one row, its preview as the map is now.
    void RedrawRow(std::int16_t MapIndex);
    // Moves the mark to the selected map's row (none in tile mode).
    void MarkSelectedMap();
    // Shows a change to map MapIndex in frame Frame, so it is seen: the map selected (tile-map
    // mode), the frame in the frame view and the edit view, and its row redrawn. Undo and redo
    // of a map's cells or frames call it.
    void ShowMapChange(std::int16_t MapIndex, std::int16_t Frame);
    // The preview of map MapIndex (1 to 26) from the tile maps as they are now.
    static Preview PreviewOf(std::int16_t MapIndex);

    // The map under a point of TileMapViewer: rows are counted from y 0, a point below the last
    // row names the last map and one above the first row the first.
    static std::int16_t MapAt(float Y);
    // Enters tile-map mode with map MapIndex (1 to 26) at its first frame, as a click on its
    // row does.
    void SelectTileMap(std::int16_t MapIndex);
    // Scrolls the list just far enough that the map's row is in sight.
    void RevealTileMap(std::int16_t MapIndex);
    // How many rows of the list are in sight whole at a time (at least one).
    int VisibleMaps() const;
    // Fits TileMapViewScroll's range and page to the rows in sight, keeps its value within the
    // range, and moves TileMapViewer to it; the bar's handlers take no notice. Without tiles
    // (the list hidden) the bar keeps its range and only TileMapViewer follows its value.
    void FitScrollRange();

    void TileMapViewer_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void TileMapViewScroll_Change();

  private:
    void DrawRow(const TilePainter& Painter, std::int16_t MapIndex, int RowTop);

    MainForm& Form_;
    std::int16_t MarkedMap_ = 0;  // the row drawn with the mark
};

}  // namespace tessarine
