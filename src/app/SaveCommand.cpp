#include "app/SaveCommand.h"

#include <optional>

#include "app/BusyPointer.h"
#include "app/FolderModule.h"
#include "app/GameDataSaver.h"
#include "app/MainForm.h"
#include "app/RecoveryCopies.h"
#include "app/StandardFormFunctionsModule.h"
#include "app/VariableModule.h"
#include "archive/PAKClass.h"
#include "platform/Platform.h"
#include "platform/Utf8Path.h"
#include "tiles/TilesClass.h"

namespace tessarine {

void SaveCommand::FileSave_Click() {
    if (!Form_.GameFolder.empty()) {
        SaveGameData(Form_.GameFolder);
    }
}

void SaveCommand::FileSaveTo_Click() {
    const std::string answer = FolderModule::BrowseForFolder(
        Form_.Services().TheDialogs(),
        "Please select a folder containing \"DUNE.PAK\" where you want to save to :");
    if (!answer.empty()) {
        SaveGameData(answer);
    }
}

void SaveCommand::SaveGameData(const std::string& Folder) {
    const TilesClass& tiles = *VariableModule::Tiles;
    std::optional<UserMessage> refusal = GameDataSaver::CheckTiles(tiles);
    if (!refusal) {
        BusyPointer busy(Form_.Services().TheScreen());
        PAKClass archive;
        refusal = GameDataSaver::PrepareArchive(StandardFormFunctionsModule::AddBackslash(Folder),
                                                tiles, *VariableModule::TileMaps, archive);
        if (!refusal) {
            refusal = GameDataSaver::WriteArchive(archive);
        }
    }
    if (refusal) {
        Show(*refusal);
        return;
    }
    Form_.TheRecoveryCopies().Saved(StandardFormFunctionsModule::AddBackslash(Folder));
}

void SaveCommand::Show(const UserMessage& Shown) {
    Form_.Services().TheDialogs().ShowMessage(Shown.Icon, Shown.Title, Shown.Text);
}

}  // namespace tessarine
