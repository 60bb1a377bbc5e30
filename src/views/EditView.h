#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class MainForm;

// The enlarged picture of the selected tile or frame on the window surface, and its layout
// record (EditLeft ... EditCells) that the tools and drops read.
class EditView {
  public:
    explicit EditView(MainForm& Form) : Form_(Form) {}

    void DrawEditView(bool Clear);
    void DrawZoomedTile(std::int16_t X, std::int16_t Y, std::int16_t TileIndex, std::int16_t Zoom);

  private:
    MainForm& Form_;
};

}  // namespace tessarine
