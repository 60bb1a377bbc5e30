#pragma once

#include <utility>

namespace tessarine {

class MainForm;
class ScrollBar;
class Surface;

// Places the three view columns, the tool strip, the palette panel and the edit view at every
// resize and after opening.
class WindowLayout {
  public:
    explicit WindowLayout(MainForm& Form) : Form_(Form) {}

    // Clears the window surface and redraws what the program draws on it (tool strip, palette
    // panel at the right edge, edit view), then stacks the tile view, the frame view and the
    // tile map list in a column at the left edge. A window taller than the column's smallest
    // height shares the spare height out (GrowthFor); the lists keep their scrolled places
    // as far as their new ranges allow. A window narrower than the column and the panel lets
    // them overlap.
    void LayoutWindow();

    // The smallest inner area in which the left column, the tool strip with the palette panel
    // and an edit view of zoom 1 for the largest map all fit; the window is not made smaller.
    std::pair<int, int> MinimumClientSize() const;

  private:
    // How much taller than their smallest heights the tile view and the tile map list are made.
    struct ColumnGrowth {
        int TileView = 0;
        int TileMapList = 0;
    };
    // Shares Spare pixels below the column: two parts to the tile view in whole rows of 17,
    // one part to the tile map list in whole rows of 64; nothing for a negative Spare.
    static ColumnGrowth GrowthFor(int Spare);
    // The column at its smallest: the tile view, the frame view and the map list of old.
    int SmallestColumnHeight() const;
    void PlaceTileView(int Growth);
    void PlaceFrameView();
    void PlaceTileMapView(int Growth);
    // Which controls can be used: none of the views' while the tile set is empty.
    void SetAvailability();

    MainForm& Form_;
};

}  // namespace tessarine
