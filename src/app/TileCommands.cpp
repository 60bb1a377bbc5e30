#include "app/TileCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/BusyPointer.h"
#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/Dialogs.h"
#include "platform/MenuItem.h"
#include "platform/Platform.h"
#include "tilemaps/TileMapCells.h"
#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {

// Works in tile mode and TileMap mode alike; the selection and the edit view stay as they are.
// A tile past what the tile file holds could never be saved: none is added then.
void TileCommands::TileAddNew_Click() {
    const std::int16_t count = VariableModule::Tiles->Count();
    if (count >= TilesClass::kMaxTiles) {
        Form_.Services().TheDialogs().ShowMessage(
            MessageIcon::Information, "Unable to add a tile",
            "The tile set already holds " + std::to_string(count) + " tiles; the tile file holds " +
                std::to_string(TilesClass::kMaxTiles) + " at most.\n\nNo tile was added.");
        return;
    }
    BusyPointer busy(Form_.Services().TheScreen());
    VariableModule::Tiles->AddTile();
    Form_.RefreshTileView();
    ShowMapViews();
}

// Removes the selected tile and selects tile 1. The cells naming later tiles follow them down,
// so every map shows the same pictures; a tile that a map uses stays, with a message.
void TileCommands::TileRemove_Click() {
    if (Form_.SelectedTile < 1) {
        Form_.Services().TheDialogs().ShowMessage(
            MessageIcon::Information, "Please select a tile.",
            "Tiles can not be remove while in TileMap mode.\n\n"
            "Please select a tile from the TileView and try again.");
        return;
    }
    if (RefuseTileInUse(Form_.SelectedTile)) {
        return;
    }
    BusyPointer busy(Form_.Services().TheScreen());
    Form_.ClearHighlight();
    const std::int16_t entry = static_cast<std::int16_t>(Form_.SelectedTile - 1);
    TileMapCells::CloseGapAfter(*VariableModule::TileMaps, entry, VariableModule::Tiles->Count());
    VariableModule::Tiles->RemoveTile(Form_.SelectedTile);
    Form_.RefreshTileView();
    SelectFirstTile();
}

// The first tile of a set read empty brings the tile map list, which was not drawn for an empty
// set (its scroll bar had no range yet). A map on screen may have cells that name the tile just
// added or taken back: the frame view and the edit view show its cells again.
void TileCommands::ShowMapViews() {
    if (VariableModule::Tiles->Count() == 1) {
        Form_.DrawTileMapList();
    }
    if (Form_.SelectedTileMap != 0) {
        Form_.DrawFrameView(Form_.SelectedTileMap, false);
    }
}

// Frames are counted from 0 as the frame view's caption counts them; cells from 1.
bool TileCommands::RefuseTileInUse(std::int16_t Tile) {
    if (Tile > VariableModule::Tiles->Count()) {
        return false;
    }
    const TileMapClass& maps = *VariableModule::TileMaps;
    const std::vector<TileMapCellPlace> uses =
        TileMapCells::Naming(maps, static_cast<std::int16_t>(Tile - 1));
    if (uses.empty()) {
        return false;
    }
    std::string text = "Tile " + std::to_string(Tile) + " is used by " +
                       std::to_string(uses.size()) +
                       (uses.size() == 1 ? " tile map cell:\n" : " tile map cells:\n");
    const std::size_t shown = std::min(uses.size(), kUsesNamed);
    for (std::size_t i = 0; i < shown; ++i) {
        const TileMapCellPlace& use = uses[i];
        text += "    " + maps.Title(use.Map) + ", frame " + std::to_string(use.Frame - 1) +
                ", cell (" + std::to_string(use.TileX) + ", " + std::to_string(use.TileY) + ")\n";
    }
    if (uses.size() > shown) {
        text += "    and " + std::to_string(uses.size() - shown) + " more\n";
    }
    text += uses.size() == 1 ? "\nNo tile was removed. Place another tile in that cell first."
                             : "\nNo tile was removed. Place other tiles in those cells first.";
    Form_.Services().TheDialogs().ShowMessage(MessageIcon::Information, "Unable to remove the tile",
                                              text);
    return true;
}

void TileCommands::SelectTile(std::int16_t Tile) {
    Form_.ClearHighlight();
    const bool leavesMap = Form_.SelectedTileMap != 0;
    Form_.SelectedTile = Tile;
    Form_.SelectedTileMap = 0;
    if (Tile <= VariableModule::Tiles->Count()) {
        Form_.AddHighlight(Tile);
        Form_.StartHighlight();
    }
    Form_.DrawEditView(false);
    if (leavesMap) {
        Form_.DrawFrameView(0, false);
        Form_.TileMapMenu().Enabled(false);
    }
}

}  // namespace tessarine
