/*
 * Opens a game folder: it reads its archive into the shared tile and tile-map models, shows the
 * result, and reports each failure in a dialog. OpenChosenFolder wraps OpenGameData between the
 * recovery copies' opening calls. On success it records the folder, enables the file, edit and
 * tile menus, and clears the undo history. OpenGameData changes the models only after a read that
 * threw nothing and found a member, then checks for an error, a missing archive and an empty
 * archive, in that order.
 */
#include "app/OpenCommand.h"

#include <exception>

#include "app/BusyPointer.h"
#include "app/FolderModule.h"
#include "app/GameArchive.h"
#include "app/MainForm.h"
#include "app/OpenRecentCommand.h"
#include "app/RecoveryCopies.h"
#include "app/SaveCommand.h"
#include "app/StandardFormFunctionsModule.h"
#include "app/StatusLine.h"
#include "app/StatusTexts.h"
#include "app/Texts.h"
#include "app/VariableModule.h"
#include "history/EditHistory.h"
#include "platform/Dialogs.h"
#include "platform/MenuItem.h"
#include "platform/Platform.h"
#include "platform/ScrollBar.h"
#include "platform/Window.h"

namespace tessarine {

const char* const OpenCommand::kNothingChanged =
    "Nothing was read from it: the tiles, the tile maps, the undo history and the game folder "
    "are those held before.";

// The browse dialog starts at the folder OpenRecentCommand last recorded, and whatever it returns
// goes to OpenChosenFolder.
void OpenCommand::FileOpen_Click() {
    OpenChosenFolder(FolderModule::BrowseForFolder(
        Form_.Services().TheDialogs(), "Please select a folder containing \"DUNE.PAK\" :",
        Form_.TheOpenRecentCommand().LastFolder()));
}

void OpenCommand::OpenChosenFolder(const std::string& Answer) {
    // An empty answer leaves everything as it was, including the recovery copies, which hear
    // nothing.
    if (Answer.empty()) {
        return;
    }
    const std::string folder = StandardFormFunctionsModule::AddBackslash(Answer);
    // The copy of the folder open until now never takes the next folder's data.
    Form_.TheRecoveryCopies().OpeningFolder();
    // After a refusal the game folder, menus and history keep what the folder opened before set.
    if (!OpenGameData(folder)) {
        Form_.TheRecoveryCopies().OpenRefused();
        return;
    }
    Form_.GameFolder = folder;
    Form_.TheOpenRecentCommand().Opened(folder);
    Form_.FileSave().Enabled(true);
    Form_.FileSaveTo().Enabled(true);
    Form_.FileExportTiles().Enabled(true);
    Form_.FileImportTiles().Enabled(true);
    Form_.FileImportArtwork().Enabled(true);
    Form_.EditMenu().Enabled(true);
    Form_.TileMenu().Enabled(true);
    // Also when the folder held one member only: the steps belong to the folder opened before.
    Form_.History().Clear();
    Form_.TheRecoveryCopies().FolderOpened(folder);
}

bool OpenCommand::OpenGameData(const std::string& Folder) {
    // The folder is normalised here as well, so a caller that passes it without the trailing
    // backslash gets the same archive path.
    const std::string folder = StandardFormFunctionsModule::AddBackslash(Folder);
    const std::string archivePath = GameArchive::FindArchiveFile(folder);
    GameData data;
    std::string problem;
    {
        // The busy pointer's scope closes before any dialog, so the pointer is restored while a
        // message is shown.
        BusyPointer busy(Form_.Services().TheScreen());
        try {
            data = GameDataReader::Read(archivePath, *VariableModule::Tiles,
                                        *VariableModule::TileMaps);
        } catch (const std::exception& error) {
            problem = error.what();
        }
        // When reading threw or found no member, the models keep their previous contents, as each
        // failure message says.
        if (problem.empty() && data.HoldsMember()) {
            TakeDecodedData(data);
            ShowOpenedData();
        }
    }
    if (!problem.empty()) {
        Form_.Services().TheDialogs().ShowMessage(
            MessageIcon::Stop, "Unable to open !",
            problem + "\n\nNothing was changed: the tiles and tile maps are those held before.");
        return false;
    }
    if (!data.ArchiveFound) {
        ReportMissingArchive(folder);
        return false;
    }
    if (!data.HoldsMember()) {
        ReportNothingToRead(archivePath);
        return false;
    }
    // Only a successful open notes the archive path for the save command.
    Form_.TheSaveCommand().NoteArchive(archivePath);
    Form_.TheStatusLine().Report(StatusTexts::Opened(
        VariableModule::Tiles->Count(), VariableModule::TileMaps->Count(), archivePath));
    return true;
}

// The models are never replaced: the decoded contents move into them.
void OpenCommand::TakeDecodedData(GameData& Data) {
    // A member that was not read leaves its model with what it held before.
    if (Data.Tiles) {
        *VariableModule::Tiles = std::move(*Data.Tiles);
    }
    if (Data.TileMaps) {
        *VariableModule::TileMaps = std::move(*Data.TileMaps);
    }
}

void OpenCommand::ShowOpenedData() {
    // Tile 1 is selected and no tile map is. The views are redrawn only when there are tiles,
    // while the layout and the highlight of tile 1 run either way.
    Form_.SelectedTile = 1;
    Form_.SelectedTileMap = 0;
    if (VariableModule::Tiles->Count() > 0) {
        Form_.RefreshTileView();
        Form_.TileMapViewScroll().Value(0);  // a new folder's list starts at the top
        Form_.DrawTileMapList();
        Form_.DrawFrameView(0, false);
    }
    Form_.LayoutWindow();
    Form_.ClearHighlight();
    Form_.AddHighlight(1);
    Form_.StartHighlight();
}

void OpenCommand::ReportNothingToRead(const std::string& ArchivePath) {
    Form_.Services().TheDialogs().ShowMessage(
        MessageIcon::Information, "Nothing to open",
        "The archive " + Quoted(ArchivePath) + " holds neither " +
            Quoted(std::string(GameArchive::kTilesMember)) + " nor " +
            Quoted(std::string(GameArchive::kTileMapsMember)) + ".\n\n" + kNothingChanged);
}

void OpenCommand::ReportMissingArchive(const std::string& Folder) {
    // The missing-archive message is built from the folder, and it ends with the same
    // kNothingChanged sentence as the other failures.
    const UserMessage missing = GameDataReader::MissingArchive(Folder, kNothingChanged);
    Form_.Services().TheDialogs().ShowMessage(missing.Icon, missing.Title, missing.Text);
}

}  // namespace tessarine
