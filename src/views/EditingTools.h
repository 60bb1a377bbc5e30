#pragma once

#include <cstdint>
#include <utility>

namespace tessarine {

class MainForm;
struct EditCell;

// The pen, the colour replacer and the colour pick acting on the edit view, with the one-pixel
// preview under the pointer. A quick stroke is filled in between two moves, so every enlarged
// pixel the pointer passes over is painted even when the window system reports moves sparsely.
class EditingTools {
  public:
    explicit EditingTools(MainForm& Form) : Form_(Form) {}

    // A button press over the window surface: the pen and the replacer paint there and start
    // their stroke from there, so the next move's line begins at the press. The colour pick
    // waits for the release.
    void MouseDown(std::int16_t Button, float X, float Y);
    // A mouse move over the window surface after the palette panel had it.
    void MouseMove(std::int16_t Button, float X, float Y);
    // A button release over the window surface after the palette panel and the tool strip.
    void MouseUp(std::int16_t Button, float X, float Y);
    // Finds the cell and tile pixel under (X, Y), applies the active tool there for Button (0
    // for none) and moves the preview. Released is true for a button release.
    void ApplyTool(std::int16_t Button, std::int16_t X, std::int16_t Y, bool Released);

  private:
    // A tile pixel of the edit view: the cell (1-based, 0 for none) and the pixel in its tile.
    struct EditPixel {
        std::int16_t Cell = 0;
        std::int16_t X = 0;
        std::int16_t Y = 0;
        friend bool operator==(const EditPixel&, const EditPixel&) = default;
    };

    bool InPicture(std::int16_t X, std::int16_t Y) const;
    // The tile pixel under a point of the picture; the gap column and row after a cell count
    // as the cell's last pixel column and row. No cell is hit while the zoom is below 1.
    EditPixel FindEditPixel(std::int16_t X, std::int16_t Y) const;
    void LeavePicture(std::int16_t X, std::int16_t Y);
    void ShowToolCursor();
    // The active tool's action for Button at one pixel; true when a change took the tile
    // between 16 and 17 colours. PreviewedCell is the cell whose square at the pixel the
    // preview covers next (0 for none): it is not redrawn in vain.
    bool UseTool(std::int16_t Button, const EditPixel& Pixel, std::int16_t PreviewedCell);
    // Every pixel change goes through here: the tile, the tile view and each edit cell that
    // shows the tile. True when the change took the tile between 16 and 17 colours.
    bool ChangePixel(std::int16_t Tile, std::int16_t X, std::int16_t Y, std::int16_t Color,
                     std::int16_t PreviewedCell);
    // The whole edit view is redrawn to add or remove the too-many-colours marks. The hovered
    // pixel survives the rebuild, which keeps the layout.
    void RedrawForColorLimit();
    // Redraws the previewed pixel in its real colour and forgets it.
    void ErasePreview();
    void DrawPreview();
    const EditCell* CellAt(std::int16_t Index) const;

    // Applies the tool at the pixels on the line between the previous move and this move or
    // release, without either end, when both hold the same single button.
    void FillStroke(std::int16_t Button, std::int16_t X, std::int16_t Y);
    // The event's point rounded to window pixels, after the line up to it is filled when the
    // event holds the stroke's button.
    std::pair<std::int16_t, std::int16_t> ContinueStroke(std::int16_t Button, float X, float Y);
    // A release ends the stroke: the next move starts a new line.
    void EndStroke();

    MainForm& Form_;
    // The button held at the last press or move (0 after a release) and where that was.
    std::int16_t StrokeButton_ = 0;
    std::int16_t StrokeX_ = 0;
    std::int16_t StrokeY_ = 0;
};

}  // namespace tessarine
