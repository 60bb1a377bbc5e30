#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class MainForm;

// Places the three view columns, the tool strip, the palette panel and the edit view at every
// resize and after opening.
class WindowLayout {
  public:
    explicit WindowLayout(MainForm& Form) : Form_(Form) {}

    void LayoutWindow();

  private:
    MainForm& Form_;
};

}  // namespace tessarine
