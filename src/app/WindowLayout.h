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
    // tile map list in a fixed column at the left edge; the lists keep their scrolled places.
    // A window narrower than the column and the panel lets them overlap.
    void LayoutWindow();

    // The smallest inner area in which the left column, the tool strip with the palette panel
    // and an edit view of zoom 1 for the largest map all fit; the window is not made smaller.
    std::pair<int, int> MinimumClientSize() const;

  private:
    void PlaceTileView();
    void PlaceFrameView();
    void PlaceTileMapView();
    // Which controls can be used: none of the views' while the tile set is empty.
    void SetAvailability();

    MainForm& Form_;
};

}  // namespace tessarine
