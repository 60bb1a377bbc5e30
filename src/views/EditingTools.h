#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class MainForm;

// The pen, the colour replacer and the colour pick acting on the edit view, with the one-pixel
// preview under the pointer.
class EditingTools {
  public:
    explicit EditingTools(MainForm& Form) : Form_(Form) {}

    // A mouse move over the window surface after the palette panel had it.
    void MouseMove(std::int16_t Button, float X, float Y);
    // A button release over the window surface after the palette panel and the tool strip.
    void MouseUp(std::int16_t Button, float X, float Y);
    void ApplyTool(std::int16_t Button, std::int16_t X, std::int16_t Y, bool Released);

  private:
    MainForm& Form_;
};

}  // namespace tessarine
