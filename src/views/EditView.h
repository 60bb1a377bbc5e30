#pragma once

#include <cstdint>

namespace tessarine {

class MainForm;
class Surface;
struct EditCell;

// The enlarged picture of the selected tile or frame on the window surface, and its layout
// record (EditLeft ... EditCells) that the tools and drops read.
class EditView {
  public:
    explicit EditView(MainForm& Form) : Form_(Form) {}

    // Lays the picture out in the free area between the view column and the palette panel,
    // records the layout and draws it. Clear asks for the free area to be cleared first; it is
    // also cleared whenever the new picture would not cover the one on screen. Drops the hover
    // preview, whose cell may no longer exist. Before anything is selected it draws nothing and
    // records no cell.
    void DrawEditView(bool Clear);
    // One tile enlarged Zoom times with its top-left corner at (X, Y); at Zoom 1 or less at
    // natural size.
    void DrawZoomedTile(std::int16_t X, std::int16_t Y, std::int16_t TileIndex, std::int16_t Zoom);
    // Pixel (PixelX, PixelY) of a cell of the picture (both 1..16) in its real colour, exactly
    // as DrawZoomedTile draws it at the current EditZoom.
    void DrawEditPixel(const EditCell& Cell, std::int16_t PixelX, std::int16_t PixelY);

  private:
    // Where and how large the picture on screen is; equal pictures cover the same pixels.
    struct Picture {
        std::int16_t Left = 0;
        std::int16_t Top = 0;
        std::int16_t Zoom = 0;
        std::int16_t Across = 0;
        std::int16_t Down = 0;

        bool Empty() const { return Across < 1 || Down < 1; }
        friend bool operator==(const Picture&, const Picture&) = default;
    };
    // What does not change from one square of a tile to the next.
    struct SquareStyle {
        std::int32_t Face = 0;
        std::int32_t Shadow = 0;
        bool TooMany = false;
    };

    SquareStyle StyleOf(std::int16_t TileIndex) const;
    // The square of tile pixel (PixelX, PixelY), index Color, of the tile at (X, Y).
    static void DrawSquare(Surface& Target, int X, int Y, int Zoom, int PixelX, int PixelY,
                           std::int16_t Color, const SquareStyle& Style);
    // The marks inside that square, drawn over its colour: the cross of index 0 and the frame
    // and cross of a tile of too many colours. Zoom 2 or more.
    static void DrawSquareMarks(Surface& Target, int X, int Y, int Zoom, int PixelX, int PixelY,
                                std::int16_t Color, const SquareStyle& Style);
    // Clears the free area from AreaLeft to AreaRight and from the top to AreaBottom, all but
    // the squares that New's cells paint.
    void ClearAround(const Picture& New, int AreaLeft, int AreaRight, int AreaBottom,
                     std::int32_t Face);
    void Record(const Picture& New);
    void DrawCells(const Picture& New);

    MainForm& Form_;
    Picture Shown_;
};

}  // namespace tessarine
