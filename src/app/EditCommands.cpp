#include "app/EditCommands.h"

#include "app/MainForm.h"
#include "app/TileCommands.h"
#include "app/TileMapCommands.h"
#include "app/TileSheetCommands.h"
#include "app/VariableModule.h"
#include "history/EditHistory.h"
#include "platform/MenuItem.h"
#include "views/TileMapView.h"

namespace tessarine {

void EditCommands::EditUndo_Click() {
    if (const EditStep* step = Form_.History().Undo()) {
        ShowStep(*step, true);
    }
}

void EditCommands::EditRedo_Click() {
    if (const EditStep* step = Form_.History().Redo()) {
        ShowStep(*step, false);
    }
}

void EditCommands::UpdateMenu() {
    Form_.EditUndo().Enabled(Form_.History().CanUndo());
    Form_.EditRedo().Enabled(Form_.History().CanRedo());
}

// Each action's step is shown as the action itself showed what it changed.
void EditCommands::ShowStep(const EditStep& Step, bool Undone) {
    switch (Step.Action()) {
        case EditAction::Stroke:
            ShowPaintedTiles(Step);
            break;
        case EditAction::Drop:
            ShowChangedCells(Step);
            break;
        case EditAction::AddTile:
        case EditAction::RemoveTile:
            ShowAddedOrRemovedTile(Step);
            break;
        case EditAction::Import:
        case EditAction::Recover:
            Form_.TheTileSheetCommands().ShowNewTileSet();
            break;
        case EditAction::AddFrame:
        case EditAction::RemoveFrame:
        case EditAction::MoveFrame:
            Form_.TheTileMapCommands().ShowFrameStep(Step, Undone);
            break;
    }
}

// As the tools show a change: the tile in the tile view; and the edit view, whose pixels the
// tools draw under the pointer, whole.
void EditCommands::ShowPaintedTiles(const EditStep& Step) {
    for (const std::int16_t tile : Step.PaintedTiles()) {
        Form_.DrawViewerTile(tile);
    }
    Form_.DrawEditView(false);
}

// The changed map is selected and the frame concerned shown, so the change is seen.
void EditCommands::ShowChangedCells(const EditStep& Step) {
    if (const auto changed = Step.ChangedMapFrame()) {
        Form_.TheTileMapView().ShowMapChange(changed->first, changed->second);
    }
}

// As "&Add new tile" and "&Remove tile" show theirs.
void EditCommands::ShowAddedOrRemovedTile(const EditStep& Step) {
    Form_.RefreshTileView();
    if (Step.Action() == EditAction::RemoveTile ||
        Form_.SelectedTile > VariableModule::Tiles->Count()) {
        Form_.TheTileCommands().SelectFirstTile();
    }
    Form_.TheTileCommands().ShowMapViews();
}

}  // namespace tessarine
