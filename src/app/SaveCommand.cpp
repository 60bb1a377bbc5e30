#include "app/SaveCommand.h"

#include <exception>
#include <memory>
#include <vector>

#include "app/BusyPointer.h"
#include "app/FolderModule.h"
#include "app/GameArchive.h"
#include "app/MainForm.h"
#include "app/StandardFormFunctionsModule.h"
#include "app/StatusTexts.h"
#include "app/Texts.h"
#include "app/VariableModule.h"
#include "archive/PAKClass.h"
#include "platform/FileService.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

constexpr std::int16_t kMostColorsPerTile = 16;

const char* const kUnableToSave = "Unable to save !";
const char* const kNothingSaved = "Nothing was saved";

std::string CountOf(std::size_t Count, const std::string& Noun) {
    return std::to_string(Count) + " " + Noun + (Count == 1 ? "" : "s");
}

}  // namespace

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
    std::optional<Message> refusal = CheckColors();
    if (!refusal) {
        refusal = CheckTileFileLimits();
    }
    if (!refusal) {
        BusyPointer busy(Form_.Services().TheScreen());
        refusal = WriteArchive(StandardFormFunctionsModule::AddBackslash(Folder));
    }
    if (refusal) {
        Show(*refusal);
    }
}

std::optional<SaveCommand::Message> SaveCommand::CheckColors() {
    const TilesClass& tiles = *VariableModule::Tiles;
    std::int16_t bad = 0;
    for (std::int16_t i = 1; i <= tiles.Count(); ++i) {
        if (tiles.ColorCount(i) > kMostColorsPerTile) {
            ++bad;
        }
    }
    if (bad == 0) {
        return std::nullopt;
    }
    return Message{MessageIcon::Stop, kUnableToSave,
                   std::to_string(bad) + " tile" + (bad == 1 ? " has " : "s have ") +
                       "too many colors !\n\n"
                       "Please check your tiles and correct the problem before saving again."};
}

std::optional<SaveCommand::Message> SaveCommand::CheckTileFileLimits() {
    const TilesClass& tiles = *VariableModule::Tiles;
    const std::int16_t count = tiles.Count();
    const std::int32_t palettes = tiles.RemapPalettesNeeded();
    const bool tooManyTiles = count > TilesClass::kMaxTiles;
    const bool tooManyPalettes = palettes > TilesClass::kMaxRemapPalettes;
    if (!tooManyTiles && !tooManyPalettes) {
        return std::nullopt;
    }
    std::string problems;
    if (tooManyTiles) {
        problems += "The tile set holds " + CountOf(static_cast<std::size_t>(count), "tile") +
                    ", " + std::to_string(count - TilesClass::kMaxTiles) + " more than the " +
                    std::to_string(TilesClass::kMaxTiles) + " a tile file can hold.\n";
    }
    if (tooManyPalettes) {
        problems += "The tiles use " + std::to_string(palettes) + " different sets of colors, " +
                    std::to_string(palettes - TilesClass::kMaxRemapPalettes) + " more than the " +
                    std::to_string(TilesClass::kMaxRemapPalettes) +
                    " remap palettes a tile file can hold.\n";
    }
    // Only removing tiles helps against the first limit; sharing colour sets also helps against
    // the second.
    const std::string remedy = !tooManyPalettes ? "remove tiles"
                               : !tooManyTiles  ? "give more tiles the same set of colors"
                                                : "remove tiles, or give more tiles the same set "
                                                  "of colors,";
    return Message{MessageIcon::Stop, kUnableToSave,
                   problems + "\nPlease " + remedy + " before saving again. Nothing was written."};
}

std::optional<SaveCommand::Message> SaveCommand::WriteArchive(const std::string& Folder) {
    const std::string path = GameArchive::FindArchiveFile(Folder);
    if (!FileService::FileExists(path)) {
        return Message{MessageIcon::Information, kNothingSaved,
                       "There is no \"DUNE.PAK\" in the folder " + Quoted(Folder) +
                           ", so nothing was written.\n\nSaving replaces the tiles and tile maps "
                           "of an existing \"DUNE.PAK\"; it does not create one."};
    }
    if (!FileService::MayReplace(path)) {
        return Message{MessageIcon::Stop, kUnableToSave,
                       Quoted(path) +
                           " is read-only: its permissions deny writing it, so nothing was "
                           "written.\n\nAllow writing the file, or save into another folder "
                           "with \"Save to ...\"; the edits are still open."};
    }
    if (!MaySaveOver(path)) {
        return std::nullopt;
    }
    PAKClass archive;
    try {
        archive.Load(path);
    } catch (const std::exception& error) {
        return Message{MessageIcon::Stop, kUnableToSave,
                       std::string(error.what()) + "\n\nNothing was written."};
    }
    std::vector<std::shared_ptr<PAKFileClass>> tileFiles;
    std::vector<std::shared_ptr<PAKFileClass>> mapFiles;
    for (const auto& member : *archive.Files()) {
        const std::string name = GameArchive::UpperCase(member->Name());
        if (name == GameArchive::kTilesMember) {
            tileFiles.push_back(member);
        } else if (name == GameArchive::kTileMapsMember) {
            mapFiles.push_back(member);
        }
    }
    if (tileFiles.size() != 1 || mapFiles.size() != 1) {
        return Message{MessageIcon::Information, kNothingSaved,
                       Quoted(path) + " holds " + CountOf(tileFiles.size(), "member") +
                           " named \"ICON.ICN\" and " + CountOf(mapFiles.size(), "member") +
                           " named \"ICON.MAP\", so nothing was written.\n\nSaving needs exactly "
                           "one of each."};
    }
    try {
        tileFiles.front()->Data(VariableModule::Tiles->Compress());
        mapFiles.front()->Data(VariableModule::TileMaps->Compress());
    } catch (const std::exception& error) {
        return Message{MessageIcon::Stop, kUnableToSave,
                       "The tiles and tile maps cannot be written: " + std::string(error.what()) +
                           "\n\nNothing was written."};
    }
    try {
        archive.Save();
    } catch (const std::exception& error) {
        return Message{MessageIcon::Stop, kUnableToSave,
                       Quoted(path) + " could not be written: " + error.what() +
                           "\n\nThe archive on disk is as it was, and the edits are still open: "
                           "they can be saved into another folder with \"Save to ...\"."};
    }
    Archives_.Note(path);
    Form_.Form().StatusText(StatusTexts::Saved(VariableModule::Tiles->Count(),
                                               VariableModule::TileMaps->Count(), path));
    return std::nullopt;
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

void SaveCommand::Show(const Message& Shown) {
    Form_.Services().TheDialogs().ShowMessage(Shown.Icon, Shown.Title, Shown.Text);
}

}  // namespace tessarine
