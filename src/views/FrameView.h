#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class MainForm;
class Surface;

// The current frame of the selected tile map with its captions in FrameViewContainer. Drawing
// a frame also makes its tiles the highlighted tiles of the tile view and redraws the edit
// view, which shows the same frame enlarged.
class FrameView {
  public:
    explicit FrameView(MainForm& Form) : Form_(Form) {}

    // Shows frame FrameViewScroll.Value() of map MapIndex; with NewSelection the scroll bar is
    // first set to the map's frames and to frame 1. MapIndex 0 shows "No TileMap selected" and
    // leaves the highlight and the edit view as they are.
    void DrawFrameView(std::int16_t MapIndex, bool NewSelection);
    // Shows frame FrameViewScroll.Value() of map MapIndex as DrawFrameView does, but draws the
    // edit view over what it shows, clearing its area only where the picture's place changed:
    // for a step to another frame, where the cells paint the picture anew and its margins
    // stay as they are.
    void RedrawFrame(std::int16_t MapIndex);

    void FrameViewScroll_Change();

    // The cell of the drawn frame of map MapIndex under point (X, Y) of FrameViewContainer, in
    // the edit view's numbering (row by row from 1); 0 off the frame.
    std::int16_t CellAt(std::int16_t MapIndex, float X, float Y) const;

  private:
    void Draw(std::int16_t MapIndex, bool NewSelection, bool ClearEditView);
    // The top-left corner of the drawn frame of map MapIndex.
    int FrameLeft(std::int16_t MapIndex) const;
    static int FrameTop(std::int16_t MapIndex);
    void DrawFrame(std::int16_t MapIndex);
    void PrintCaptions(std::int16_t MapIndex);
    void PrintTitle(Surface& View, const std::string& Text);

    MainForm& Form_;
};

}  // namespace tessarine
