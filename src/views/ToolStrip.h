#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessarine {

class MainForm;
struct CursorImage;

// The tool strip above the palette panel: its three tool buttons, the click that picks a tool
// and the tool's name in the status line while the pointer is over it.
class ToolStrip {
  public:
    explicit ToolStrip(MainForm& Form) : Form_(Form) {}

    // The white strip across the panel's width, rows 0 to 30, with the pen, replacer and
    // colour-pick buttons; the active tool's button in green, the others in grey.
    void DrawToolStrip();
    // The glyphs with their top-left corner at (X, Y).
    void DrawPenButton(std::int16_t X, std::int16_t Y, bool Active);
    void DrawReplacerButton(std::int16_t X, std::int16_t Y, bool Active);
    void DrawColorPickButton(std::int16_t X, std::int16_t Y, bool Active);
    // The tool strip rule of a mouse release at (X, Y) on the window surface: a click inside the
    // strip makes its tool active (none for the strip's leftmost column) and redraws the strip.
    void SelectToolAt(float X, float Y);
    // Makes Tool (1 pen, 2 colour replacer, 3 colour pick) active and redraws the strip, as a
    // click on its button does.
    void SelectTool(std::int16_t Tool);
    // The tool a pointer at (X, Y) is over: 1 to 3, 0 for the strip's leftmost column; none
    // outside the strip.
    std::optional<std::int16_t> ToolAt(float X, float Y) const;

  private:
    // The strip's left edge W - PW, as a real number.
    double StripLeft() const;
    // A tool picture in two colours: its black pixels dark, its white pixels light.
    void DrawGlyph(const CursorImage& Picture, std::int16_t X, std::int16_t Y, bool Active);

    MainForm& Form_;
};

}  // namespace tessarine
