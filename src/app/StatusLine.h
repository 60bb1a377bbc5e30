#pragma once

#include <string>

namespace tessarine {

class MainForm;

// The content of the status line: what lies under the pointer, in words (a tile of the tile
// view, a pixel of the edit view, a swatch of the palette panel, a row of the tile map list, a
// tool of the strip); anywhere else the last command's report (what it did and where), so the
// user keeps seeing which folder "&Save" writes.
class StatusLine {
  public:
    explicit StatusLine(MainForm& Form) : Form_(Form) {}

    // A move over TileViewer, at a point of TileViewer.
    void OverTileView(float X, float Y);
    // A move over the window surface, after the palette panel and the tools had it.
    void OverWindow(float X, float Y);
    // A move over TileMapViewer, at a height of TileMapViewer.
    void OverTileMapList(float Y);
    // The pointer is over nothing the status line tells of.
    void Clear();
    // A command's report: shown now, and whenever the pointer is over nothing else.
    void Report(const std::string& Text);
    // Takes back Text if it is still the report.
    void Withdraw(const std::string& Text);

  private:
    // The edit view's pixel under the pointer, "" for none.
    std::string EditPixelText() const;
    void Show(const std::string& Text);

    MainForm& Form_;
    std::string Report_;
};

}  // namespace tessarine
