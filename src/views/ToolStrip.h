#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class MainForm;

// The tool strip above the palette panel: its three tool buttons and the click that picks a tool.
class ToolStrip {
  public:
    explicit ToolStrip(MainForm& Form) : Form_(Form) {}

    void DrawToolStrip();
    // The tool strip rule of a mouse release at (X, Y) on the window surface: a click inside the
    // strip makes its tool active and redraws the strip.
    void SelectToolAt(float X, float Y);

  private:
    MainForm& Form_;
};

}  // namespace tessarine
