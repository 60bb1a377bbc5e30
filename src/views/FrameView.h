#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class MainForm;

// The current frame of the selected tile map with its captions in FrameViewContainer.
class FrameView {
  public:
    explicit FrameView(MainForm& Form) : Form_(Form) {}

    void DrawFrameView(std::int16_t MapIndex, bool NewSelection);

    void FrameViewScroll_Change();

  private:
    MainForm& Form_;
};

}  // namespace tessarine
