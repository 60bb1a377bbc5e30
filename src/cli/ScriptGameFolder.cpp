/*
 * Opens a game folder for one command-line run. ArchivePath finds the folder's archive file and
 * refuses when it is absent, and both LoadArchive and ReadGameData go through it. Every failure is
 * rethrown as CommandRefused, carrying either the message a reader or saver returns or "Unable to
 * open !" with the exception text. SaveGameData checks the tiles, prepares the archive and writes
 * it, in that order, and stops at the first refusal.
 */
#include "cli/ScriptGameFolder.h"

#include <exception>
#include <optional>
#include <utility>

#include "app/GameArchive.h"
#include "app/GameDataReader.h"
#include "app/GameDataSaver.h"
#include "app/StandardFormFunctionsModule.h"
#include "archive/PAKClass.h"
#include "cli/CommandRefused.h"
#include "platform/FileService.h"
#include "platform/Utf8Path.h"

namespace tessarine {
namespace {

constexpr const char* kUnableToOpen = "Unable to open !";

// The saver steps report a refusal as an optional message, and an empty one means the next step
// may run.
void RefuseWhen(const std::optional<UserMessage>& Refusal) {
    if (Refusal) {
        throw CommandRefused(*Refusal);
    }
}

}  // namespace

ScriptGameFolder::ScriptGameFolder(const std::string& Folder)
    : Folder_(StandardFormFunctionsModule::AddBackslash(Folder)) {}

std::string ScriptGameFolder::ArchivePath() const {
    const std::string path = GameArchive::FindArchiveFile(Folder_);
    if (!FileService::FileExists(Utf8Path::ToPath(path))) {
        throw CommandRefused(GameDataReader::MissingArchive(Folder_));
    }
    return path;
}

PAKClass ScriptGameFolder::LoadArchive() const {
    const std::string path = ArchivePath();
    PAKClass archive;
    try {
        archive.Load(path);
    } catch (const std::exception& error) {
        throw CommandRefused(kUnableToOpen, error.what());
    }
    return archive;
}

void ScriptGameFolder::ReadGameData() {
    const std::string path = ArchivePath();
    GameData data;
    try {
        // Read is given the current Tiles and TileMaps, and only the parts it returns replace
        // them; an empty part keeps the prior value.
        data = GameDataReader::Read(path, Tiles, TileMaps);
    } catch (const std::exception& error) {
        throw CommandRefused(kUnableToOpen, error.what());
    }
    if (data.Tiles) {
        Tiles = std::move(*data.Tiles);
    }
    if (data.TileMaps) {
        TileMaps = std::move(*data.TileMaps);
    }
}

void ScriptGameFolder::SaveGameData() const {
    // A tile set refused here stops the save before any archive is prepared or written.
    RefuseWhen(GameDataSaver::CheckTiles(Tiles));
    PAKClass archive;
    RefuseWhen(GameDataSaver::PrepareArchive(Folder_, Tiles, TileMaps, archive));
    RefuseWhen(GameDataSaver::WriteArchive(archive));
}

}  // namespace tessarine
