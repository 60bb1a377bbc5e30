/*
 * Turns main-window key presses into tool choices, tile navigation or tile-map navigation,
 * returning whether a key was taken. Form_KeyDown tries the tool keys first in every mode, then
 * goes by the selection. A selected tile wins over a selected map, and with neither only tool keys
 * are handled. Tile navigation finds its target with TileAfter, then goes through the tile view's
 * own reveal and select, as a click would.
 */
#include "app/KeyCommands.h"

#include <algorithm>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/ScrollBar.h"
#include "views/TileMapView.h"
#include "views/TileView.h"
#include "views/ToolStrip.h"

namespace tessarine {
namespace {

// The row width used by TileAfter: tile t sits in row (t - 1) / 8, so tiles 1 to 8 form row 0.
constexpr int kTilesPerRow = 8;
// The tool numbers passed to the tool strip's SelectTool; 1 is also the ActiveTool that MainForm
// starts with.
constexpr std::int16_t kPen = 1;
constexpr std::int16_t kReplacer = 2;
constexpr std::int16_t kColorPick = 3;

}  // namespace

bool KeyCommands::Form_KeyDown(KeyCode Key, std::int16_t Shift) {
    // Any modifier leaves the key unhandled, so menu shortcuts such as Ctrl+Left reach the menus.
    if (Shift != 0) {
        return false;
    }
    if (ToolKey(Key)) {
        return true;
    }
    if (Form_.SelectedTile >= 1) {
        return TileKey(Key);
    }
    if (Form_.SelectedTileMap >= 1) {
        return TileMapKey(Key);
    }
    return false;
}

bool KeyCommands::ToolKey(KeyCode Key) {
    switch (Key) {
        case KeyCode::B:
            Form_.TheToolStrip().SelectTool(kPen);
            return true;
        case KeyCode::R:
            Form_.TheToolStrip().SelectTool(kReplacer);
            return true;
        case KeyCode::I:
            Form_.TheToolStrip().SelectTool(kColorPick);
            return true;
        case KeyCode::X:
            VariableModule::Palette->SwapMouseColors();
            return true;
        default:
            return false;
    }
}

bool KeyCommands::TileKey(KeyCode Key) {
    switch (Key) {
        case KeyCode::Left:
        case KeyCode::Right:
        case KeyCode::Up:
        case KeyCode::Down:
        case KeyCode::Home:
        case KeyCode::End:
        case KeyCode::PageUp:
        case KeyCode::PageDown:
            break;
        default:
            return false;
    }
    // With no tiles the key is still taken, but nothing moves: TileAfter needs at least one tile
    // to clamp into.
    if (VariableModule::Tiles->Count() < 1) {
        return true;
    }
    const std::int16_t tile = TileAfter(Key);
    TileView& view = Form_.TheTileView();
    // Revealed even when the tile stays the same, so a key pressed at an edge brings a selection
    // that was scrolled away back into view.
    view.RevealTile(tile);
    if (tile != Form_.SelectedTile) {
        view.SelectTile(tile, true);
    }
    return true;
}

// Up and Down keep the column; Down from a row above the last, partly filled one with no tile
// below lands on the last tile, as in a grid of icons. Page Up and Page Down move by the rows
// the view shows.
std::int16_t KeyCommands::TileAfter(KeyCode Key) const {
    const int count = VariableModule::Tiles->Count();
    // A selection outside 1 to count, such as 0, is treated as the nearest valid tile.
    const int tile = std::clamp<int>(Form_.SelectedTile, 1, count);
    const int page = kTilesPerRow * Form_.TheTileView().VisibleRows();
    const auto row = [](int Tile) { return (Tile - 1) / kTilesPerRow; };
    int next = tile;
    switch (Key) {
        case KeyCode::Left:
            next = tile - 1;
            break;
        case KeyCode::Right:
            next = tile + 1;
            break;
        case KeyCode::Up:
            next = tile - kTilesPerRow >= 1 ? tile - kTilesPerRow : tile;
            break;
        case KeyCode::Down:
            // With 21 tiles, row 2 holds 17 to 21. Down from 15 (row 1) finds no tile 23 and goes
            // to 21. Down from 19, already in the last row, stays on 19.
            next = tile + kTilesPerRow <= count ? tile + kTilesPerRow
                   : row(tile) < row(count)     ? count
                                                : tile;
            break;
        case KeyCode::Home:
            next = 1;
            break;
        case KeyCode::End:
            next = count;
            break;
        case KeyCode::PageUp:
            // Page moves may overshoot; the final clamp stops them at the first or last tile.
            next = tile - page;
            break;
        case KeyCode::PageDown:
            next = tile + page;
            break;
        default:
            break;
    }
    return static_cast<std::int16_t>(std::clamp(next, 1, count));
}

bool KeyCommands::TileMapKey(KeyCode Key) {
    ScrollBar& frames = Form_.FrameViewScroll();
    const std::int16_t map = Form_.SelectedTileMap;
    switch (Key) {
        case KeyCode::Left:
        case KeyCode::Right:
            // Steps only while the frame bar is enabled, keeping the value between its Min and
            // Max. The key counts as taken either way.
            if (frames.Enabled()) {
                frames.Value(static_cast<std::int16_t>(
                    std::clamp(frames.Value() + (Key == KeyCode::Left ? -1 : 1),
                               static_cast<int>(frames.Min()), static_cast<int>(frames.Max()))));
            }
            return true;
        case KeyCode::Up:
        case KeyCode::Down: {
            const auto next = static_cast<std::int16_t>(
                std::clamp(map + (Key == KeyCode::Up ? -1 : 1), 1, int{TileMapView::ListedMaps}));
            TileMapView& list = Form_.TheTileMapView();
            list.RevealTileMap(next);
            if (next != map) {
                list.SelectTileMap(next);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tessarine
