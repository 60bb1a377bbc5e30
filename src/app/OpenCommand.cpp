#include "app/OpenCommand.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/BusyPointer.h"
#include "app/FolderModule.h"
#include "app/GameArchive.h"
#include "app/MainForm.h"
#include "app/SaveCommand.h"
#include "app/StandardFormFunctionsModule.h"
#include "app/StatusTexts.h"
#include "app/Texts.h"
#include "app/VariableModule.h"
#include "archive/PAKClass.h"
#include "history/EditHistory.h"
#include "platform/Dialogs.h"
#include "platform/FileService.h"
#include "platform/MenuItem.h"
#include "platform/Platform.h"
#include "platform/ScrollBar.h"
#include "platform/Window.h"
#include "tiles/IcnChunkReader.h"
#include "views/TileView.h"

namespace tessarine {
namespace {

// Runs Read on one member; a refusal names the member and the archive, whatever part of the
// reading found the fault.
template <typename Read>
void ReadMember(const PAKFileClass& Member, const std::string& ArchivePath, Read&& Reading) {
    try {
        Reading();
    } catch (const std::exception& error) {
        throw std::runtime_error("The member " + Quoted(Member.Name()) + " of " +
                                 Quoted(ArchivePath) + " cannot be read: " + error.what());
    }
}

// Decodes one member into Model, a copy of what the model held, so that data the decoder
// passes over (not a file of its kind) keeps the earlier contents as a decode in place would.
template <typename Model>
void DecodeMember(std::optional<Model>& Target, const Model& Current, const PAKFileClass& Member,
                  const std::string& ArchivePath) {
    if (!Target) {
        Target.emplace(Current);
    }
    ReadMember(Member, ArchivePath, [&] { Target->Decompress(Member.Data()); });
}

// The tile set's reader passes over data that is not a tile file and keeps what it held, which
// would show the previous folder's tiles as this folder's, and a save would then write them into
// this archive. Such a member is refused; an empty one (what saving an empty set writes) is
// read as no tiles.
void CheckTileFile(const PAKFileClass& Member, const std::string& ArchivePath) {
    ReadMember(Member, ArchivePath, [&] {
        if (!Member.Data().empty() && IcnChunkReader::ParseForm(Member.Data()).empty()) {
            throw std::runtime_error("it is not a tile file (no ICON form).");
        }
    });
}

}  // namespace

const char* const OpenCommand::kNothingChanged =
    "Nothing was read from it: the tiles, the tile maps, the undo history and the game folder "
    "are those held before.";

void OpenCommand::FileOpen_Click() {
    OpenChosenFolder(FolderModule::BrowseForFolder(Form_.Services().TheDialogs(),
                                                   "Please select a folder containing "
                                                   "\"DUNE.PAK\" :"));
}

void OpenCommand::OpenChosenFolder(const std::string& Answer) {
    if (Answer.empty()) {
        return;
    }
    const std::string folder = StandardFormFunctionsModule::AddBackslash(Answer);
    if (!OpenGameData(folder)) {
        return;
    }
    Form_.GameFolder = folder;
    Form_.FileSave().Enabled(true);
    Form_.FileSaveTo().Enabled(true);
    Form_.FileExportTiles().Enabled(true);
    Form_.FileImportTiles().Enabled(true);
    Form_.EditMenu().Enabled(true);
    Form_.TileMenu().Enabled(true);
    // Also when the folder held one member only: the steps belong to the folder opened before.
    Form_.History().Clear();
}

bool OpenCommand::OpenGameData(const std::string& Folder) {
    const std::string folder = StandardFormFunctionsModule::AddBackslash(Folder);
    const std::string archivePath = GameArchive::FindArchiveFile(folder);
    Decoded data;
    std::string problem;
    {
        BusyPointer busy(Form_.Services().TheScreen());
        try {
            data = ReadGameData(archivePath);
        } catch (const std::exception& error) {
            problem = error.what();
        }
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
    Form_.TheSaveCommand().NoteArchive(archivePath);
    Form_.Form().StatusText(StatusTexts::Opened(VariableModule::Tiles->Count(),
                                                VariableModule::TileMaps->Count(), archivePath));
    return true;
}

OpenCommand::Decoded OpenCommand::ReadGameData(const std::string& ArchivePath) {
    Decoded data;
    data.ArchiveFound = FileService::FileExists(ArchivePath);
    PAKClass archive;
    archive.Load(ArchivePath);
    for (const auto& member : *archive.Files()) {
        const std::string name = GameArchive::UpperCase(member->Name());
        if (name == GameArchive::kTilesMember) {
            CheckTileFile(*member, ArchivePath);
            if (member->Data().empty()) {
                data.Tiles.emplace();
            } else {
                DecodeMember(data.Tiles, *VariableModule::Tiles, *member, ArchivePath);
            }
        } else if (name == GameArchive::kTileMapsMember) {
            DecodeMember(data.TileMaps, *VariableModule::TileMaps, *member, ArchivePath);
        }
    }
    // A set the tile view cannot show would be taken in but never seen; refuse it whole.
    if (data.Tiles && data.Tiles->Count() > TileView::MaxTiles) {
        throw std::runtime_error(
            "The member " + Quoted(std::string(GameArchive::kTilesMember)) + " of " +
            Quoted(ArchivePath) + " holds " + std::to_string(data.Tiles->Count()) +
            " tiles; the editor shows at most " + std::to_string(TileView::MaxTiles) + ".");
    }
    return data;
}

// The models are never replaced: the decoded contents move into them.
void OpenCommand::TakeDecodedData(Decoded& Data) {
    if (Data.Tiles) {
        *VariableModule::Tiles = std::move(*Data.Tiles);
    }
    if (Data.TileMaps) {
        *VariableModule::TileMaps = std::move(*Data.TileMaps);
    }
}

void OpenCommand::ShowOpenedData() {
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
    std::error_code ignored;
    const std::string where = std::filesystem::is_directory(Folder, ignored)
                                  ? "There is no \"DUNE.PAK\" in the folder " + Quoted(Folder) + "."
                                  : "The folder " + Quoted(Folder) + " does not exist.";
    Form_.Services().TheDialogs().ShowMessage(
        MessageIcon::Information, "No \"DUNE.PAK\" found",
        where + "\n\n" + kNothingChanged + " Please select a folder containing \"DUNE.PAK\".");
}

}  // namespace tessarine
