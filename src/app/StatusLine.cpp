/*
 * Builds the status line's text from what lies under the pointer in each view, falling back to the
 * last command's report. The Over handlers run on pointer moves; each builds a text and passes it
 * to Show, which writes the window's status text only when it differs. Report_ holds the report
 * that Clear, an empty hover and a tool number below 1 bring back. Report sets it, and Withdraw
 * empties it while it still matches.
 */
#include "app/StatusLine.h"
#include "app/StatusTexts.h"
#include "views/ToolStrip.h"

#include <optional>

#include <cmath>
#include <cstdint>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/ScrollBar.h"
#include "platform/Window.h"
#include "views/TileMapView.h"
#include "views/TileView.h"

namespace tessarine {
namespace {

using VariableModule::Palette;
using VariableModule::TileMaps;
using VariableModule::Tiles;

std::string Counted(int Count, const std::string& Thing) {
    // Adds "s" for every count but 1, so 0 reads "0 colors".
    return std::to_string(Count) + " " + Thing + (Count == 1 ? "" : "s");
}

// "143 = RGB(255, 128, 0)": a palette index and the colour the screen shows for it.
std::string ColorText(std::int16_t Index) {
    // Red sits in the low byte of the colour, green in the next and blue in the third: 0x0080FF
    // reads RGB(255, 128, 0).
    const std::int32_t color = Palette->GetRGB(Index);
    return std::to_string(Index) + " = RGB(" + std::to_string(color & 0xFF) + ", " +
           std::to_string((color >> 8) & 0xFF) + ", " + std::to_string((color >> 16) & 0xFF) + ")";
}

std::string PixelText(std::int16_t Tile, std::int16_t X, std::int16_t Y) {
    return "pixel (" + std::to_string(X) + ", " + std::to_string(Y) + "), index " +
           ColorText(Tiles->GetPixel(Tile, X, Y));
}

bool Within(float Value, std::int16_t Low, std::int16_t High) {
    // Pointer positions are fractional; rounding first makes 9.6 count as 10 against a bound of
    // 10.
    const double rounded = std::nearbyint(Value);
    return rounded >= Low && rounded <= High;
}

}  // namespace

void StatusLine::OverTileView(float X, float Y) {
    const std::int16_t tile = Form_.TheTileView().TileAt(X, Y);
    // Tile 0 means the point is on no tile, so the report shows instead.
    if (tile == 0) {
        Clear();
        return;
    }
    Show("Tile " + std::to_string(tile) + " of " + std::to_string(Tiles->Count()) + ", " +
         Counted(Tiles->ColorCount(tile), "color"));
}

void StatusLine::OverWindow(float X, float Y) {
    if (const std::optional<std::int16_t> tool = Form_.TheToolStrip().ToolAt(X, Y)) {
        // Tool numbers below 1 show the report instead of a name.
        Show(*tool >= 1 ? StatusTexts::ToolName(*tool) : Report_);
        return;
    }
    const std::int16_t swatch = Palette->Panel().HoverIndex();
    // A negative hover index means the pointer is over no swatch.
    if (swatch >= 0) {
        Show("Index " + ColorText(swatch));
        return;
    }
    // The tools keep the hovered cell from the last move inside the picture.
    const bool inPicture =
        Within(X, Form_.EditLeft, Form_.EditRight) && Within(Y, Form_.EditTop, Form_.EditBottom);
    const std::string pixel = inPicture ? EditPixelText() : "";
    Show(pixel.empty() ? Report_ : pixel);
}

void StatusLine::OverTileMapList(float Y) {
    const std::int16_t map = TileMapView::MapAt(Y);
    Show(TileMaps->Title(map) + ", " + std::to_string(TileMaps->Width(map)) + "x" +
         std::to_string(TileMaps->Height(map)) + ", " + Counted(TileMaps->Frames(map), "frame"));
}

void StatusLine::Clear() {
    Show(Report_);
}

void StatusLine::Report(const std::string& Text) {
    Report_ = Text;
    Show(Text);
}

void StatusLine::Withdraw(const std::string& Text) {
    if (Report_ == Text) {
        Report("");
    }
}

std::string StatusLine::EditPixelText() const {
    const std::int16_t cell = Form_.HoverCell;
    // The cell is checked against both the edit view's cell count and the cells stored, so the
    // index below stays inside EditCells.
    if (cell < 1 || cell > Form_.EditCellCount ||
        static_cast<std::size_t>(cell) > Form_.EditCells.size()) {
        return "";
    }
    const std::int16_t tile = Form_.EditCells[static_cast<std::size_t>(cell - 1)].Tile;
    // A SelectedTile of 1 or more means tile mode, where the edit view shows one tile.
    if (Form_.SelectedTile >= 1) {
        return "Tile " + std::to_string(tile) + ", " + PixelText(tile, Form_.HoverX, Form_.HoverY);
    }
    // Frames counted from 0, as the frame view's caption counts them.
    const std::int16_t map = Form_.SelectedTileMap;
    // At least 1, so a map of width 0 cannot divide by zero; with width 4, cell 6 is (5 % 4 + 1, 5
    // / 4 + 1) = (2, 2).
    const int across = std::max<int>(TileMaps->Width(map), 1);
    const std::string where = TileMaps->Title(map) + ", Frame " +
                              std::to_string(Form_.FrameViewScroll().Value() - 1) + " of " +
                              std::to_string(TileMaps->Frames(map) - 1) + ", cell (" +
                              std::to_string((cell - 1) % across + 1) + ", " +
                              std::to_string((cell - 1) / across + 1) + "), ";
    if (tile == 0) {
        return where + "no tile";
    }
    return where + "tile " + std::to_string(tile) + ", " +
           PixelText(tile, Form_.HoverX, Form_.HoverY);
}

void StatusLine::Show(const std::string& Text) {
    // Writing only changed text keeps each pointer move from setting the same status text again.
    if (Form_.Form().StatusText() != Text) {
        Form_.Form().StatusText(Text);
    }
}

}  // namespace tessarine
