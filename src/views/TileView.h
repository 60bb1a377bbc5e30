#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "views/TilePainter.h"

namespace tessarine {

class MainForm;
class Surface;

// Every tile of the set at natural size in TileViewer, eight to a row on a 17-pixel pitch; the
// selection of a tile by a click; and the highlight, a moving outline in six greys around every
// tile of the highlight list, kept on the gap lines between the tiles.
class TileView {
  public:
    // The most tiles the view can show: 17 pixels a row of eight within a 16-bit height.
    static constexpr std::int16_t MaxTiles = 15416;

    explicit TileView(MainForm& Form) : Form_(Form) {}

    // Sizes TileViewer to the tile set, draws every tile and scrolls back to the top. Throws
    // std::overflow_error, leaving the view as it was, when the view would be taller than a
    // 16-bit height allows (more than MaxTiles).
    void RefreshTileView();
    // Redraws one tile in its cell; tiles of more than 16 colours in red shades.
    void DrawViewerTile(std::int16_t TileIndex);
    // One outline around the tile's cell, each pixel one grey further than the one before; or,
    // with Erase, the outline taken away again.
    void DrawHighlightFrame(std::int16_t TileIndex, bool Erase);
    // Stops the animation, erases every outline and empties the list.
    void ClearHighlight();
    void AddHighlight(std::int16_t TileIndex);
    // Starts the animation when the list holds a tile; the outlines appear at the first tick.
    void StartHighlight();
    // One animation step: every outline once, and the pattern moves on by at least one grey.
    void AnimateHighlight();

    // The tile under a point of TileViewer, 0 for none. A point right of the last column
    // counts as column 8; a point on a gap line belongs to the cell right of it or below it.
    std::int16_t TileAt(float X, float Y) const;

    // Leaves tile-map mode if it is on and shows TileIndex in the edit view. A click also
    // outlines the tile and disables the tile map menu (OutlineAndMenu); a drop does neither.
    void SelectTile(std::int16_t TileIndex, bool OutlineAndMenu);

    // How many rows of tiles the view shows whole at a time (at least one).
    std::int16_t VisibleRows() const;
    // Fits TileViewScroll's range and page to the rows of the set and the rows in sight, keeps
    // its value within the range, and moves TileViewer to it; the bar's handlers take no notice.
    // Without tiles the bar keeps its range and only TileViewer follows its value.
    void FitScrollRange();
    // Scrolls the view just far enough that the tile's row is in sight.
    void RevealTile(std::int16_t TileIndex);

    void TileViewer_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void TileViewScroll_Change();
    void HighlightTimer_Timer();

  private:
    void SetScrollRange(int FirstRow);
    // The colour tables, built again only when the palette or the button face has changed:
    // a pen stroke redraws a tile at every step.
    const TilePainter& Painter();
    void DrawTile(const TilePainter& Painter, std::int16_t TileIndex);
    void SetOutlinePixel(Surface& Viewer, int X, int Y);

    MainForm& Form_;
    std::optional<TilePainter> Painter_;
    std::uint64_t PainterRevision_ = 0;
    std::int32_t PainterFace_ = 0;
};

}  // namespace tessarine
