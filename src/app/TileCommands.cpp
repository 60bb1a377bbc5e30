#include "app/TileCommands.h"

#include "app/BusyPointer.h"
#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/Dialogs.h"
#include "platform/MenuItem.h"
#include "platform/Platform.h"
#include "views/TileView.h"

namespace tessarine {

// Works in tile mode and TileMap mode alike; the selection and the edit view stay as they are.
// A tile past what the tile view shows could never be seen or selected: none is added then.
void TileCommands::TileAddNew_Click() {
    if (VariableModule::Tiles->Count() >= TileView::MaxTiles) {
        Form_.Services().TheDialogs().ShowMessage(
            MessageIcon::Information, "Unable to add a tile",
            "The tile set already holds " + std::to_string(TileView::MaxTiles) +
                " tiles, the most the editor shows.\n\nNo tile was added.");
        return;
    }
    BusyPointer busy(Form_.Services().TheScreen());
    VariableModule::Tiles->AddTile();
    Form_.RefreshTileView();
    ShowMapViews();
}

// Removes the selected tile and selects tile 1. The tile maps keep their tile numbers.
void TileCommands::TileRemove_Click() {
    if (Form_.SelectedTile < 1) {
        Form_.Services().TheDialogs().ShowMessage(
            MessageIcon::Information, "Please select a tile.",
            "Tiles can not be remove while in TileMap mode.\n\n"
            "Please select a tile from the TileView and try again.");
        return;
    }
    BusyPointer busy(Form_.Services().TheScreen());
    Form_.ClearHighlight();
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
