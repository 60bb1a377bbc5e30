#pragma once

#include <cstdint>

namespace tessarine {

class MainForm;
class ScrollBar;

// The mouse wheel over the views. Over the tile view and the tile map list a notch scrolls as
// far as the user's wheel setting of clicks on the scroll bar's arrow (three unless set
// otherwise); over the frame view it steps one frame; over the palette panel it scrolls one
// column. Everything moves through the scroll bars and the panel's arrow-bar scrolling, so
// their own handlers redraw. Notches are positive away from the user: back, up, left.
class MouseWheel {
  public:
    explicit MouseWheel(MainForm& Form) : Form_(Form) {}

    void TileView_MouseWheel(std::int16_t Notches);
    void TileMapView_MouseWheel(std::int16_t Notches);
    void FrameView_MouseWheel(std::int16_t Notches);
    // Over the window surface: the palette panel takes the wheel where it is drawn.
    void Form_MouseWheel(std::int16_t Notches, float X, float Y);

  private:
    // Moves an enabled bar by Steps small changes back (positive) or on (negative).
    static void Step(ScrollBar& Bar, int Steps);
    int ArrowClicks(std::int16_t Notches) const;

    MainForm& Form_;
};

}  // namespace tessarine
