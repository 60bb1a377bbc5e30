/*
 * Saves the tile set and tile maps into a folder's archive, either in the open game folder or in
 * one the user picks. SaveGameData runs three steps in order: the tile check, the archive
 * preparation and the write. Each step can return a message instead of going on, and the first
 * message ends the save and is shown. Between preparing and writing, the record of archives read
 * or written here decides whether the user must agree to replace a changed file.
 */
#include "app/SaveCommand.h"

#include <optional>

#include "app/BusyPointer.h"
#include "app/FolderModule.h"
#include "app/GameDataSaver.h"
#include "app/MainForm.h"
#include "app/RecoveryCopies.h"
#include "app/StandardFormFunctionsModule.h"
#include "app/StatusLine.h"
#include "app/StatusTexts.h"
#include "app/Texts.h"
#include "app/VariableModule.h"
#include "archive/PAKClass.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {

void SaveCommand::FileSave_Click() {
    // An empty game folder means none was opened, and nothing is saved.
    if (!Form_.GameFolder.empty()) {
        SaveGameData(Form_.GameFolder);
    }
}

void SaveCommand::FileSaveTo_Click() {
    const std::string answer = FolderModule::BrowseForFolder(
        Form_.Services().TheDialogs(),
        "Please select a folder containing \"DUNE.PAK\" where you want to save to :");
    // An empty answer means the folder picker was cancelled.
    if (!answer.empty()) {
        SaveGameData(answer);
    }
}

void SaveCommand::SaveGameData(const std::string& Folder) {
    const TilesClass& tiles = *VariableModule::Tiles;
    std::optional<UserMessage> refusal = GameDataSaver::CheckTiles(tiles);
    // Declared outside the blocks so its file name is still at hand for the record and the report
    // after the write.
    PAKClass archive;
    if (!refusal) {
        BusyPointer busy(Form_.Services().TheScreen());
        refusal = GameDataSaver::PrepareArchive(StandardFormFunctionsModule::AddBackslash(Folder),
                                                tiles, *VariableModule::TileMaps, archive);
        if (!refusal) {
            // Declining returns before any message, report or record change, so nothing on disk or
            // on screen changes.
            if (!MaySaveOver(archive.FileName())) {
                return;  // the user keeps what another program wrote
            }
            refusal = GameDataSaver::WriteArchive(archive);
        }
    }
    if (refusal) {
        Show(*refusal);
        return;
    }
    // Recording the archive as just written means ChangedSince compares the next save against this
    // write, not against the earlier read.
    Archives_.Note(archive.FileName());
    Form_.TheStatusLine().Report(
        StatusTexts::Saved(tiles.Count(), VariableModule::TileMaps->Count(), archive.FileName()));
    Form_.TheRecoveryCopies().Saved(StandardFormFunctionsModule::AddBackslash(Folder));
}

bool SaveCommand::MaySaveOver(const std::string& Path) {
    if (!Archives_.ChangedSince(Path)) {
        return true;
    }
    return Form_.Services().TheDialogs().AskToProceed(
        "Archive changed on disk",
        Quoted(Path) +
            " changed on disk since it was opened or last saved here: another program, or "
            "another window, wrote it.\n\nSaving over it replaces its tile file and tile map "
            "file with the ones shown here; its other members stay as they are on disk now.",
        "Save over it");
}

void SaveCommand::Show(const UserMessage& Shown) {
    Form_.Services().TheDialogs().ShowMessage(Shown.Icon, Shown.Title, Shown.Text);
}

}  // namespace tessarine
