#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class MainForm;

// Every tile of the set at natural size in TileViewer, the selection by a click, and the moving
// outline around the highlighted tiles.
class TileView {
  public:
    explicit TileView(MainForm& Form) : Form_(Form) {}

    void RefreshTileView();
    void DrawViewerTile(std::int16_t TileIndex);
    void DrawHighlightFrame(std::int16_t TileIndex, bool Erase);
    void ClearHighlight();
    void AddHighlight(std::int16_t TileIndex);
    void StartHighlight();
    void AnimateHighlight();

    void TileViewer_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void TileViewScroll_Change();
    void HighlightTimer_Timer();

  private:
    MainForm& Form_;
};

}  // namespace tessarine
