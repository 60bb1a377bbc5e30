/*
 * Checks tiles and builds the archive for saving in separate steps, each returning a refusal for
 * the user or nothing. PrepareArchive loads the folder's archive into a local object, replaces the
 * data of its two members and hands it to the caller's Archive only when every step went through,
 * so any refusal leaves Archive untouched. WriteArchive then writes that object back to the file
 * name it was loaded from.
 */
#include "app/GameDataSaver.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "app/GameArchive.h"
#include "app/Texts.h"
#include "archive/PAKClass.h"
#include "platform/FileService.h"
#include "platform/Utf8Path.h"
#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

// CheckColors counts a tile as bad when it has more than this many distinct colours.
constexpr std::int16_t kMostColorsPerTile = 16;

const char* const kUnableToSave = "Unable to save !";
const char* const kNothingSaved = "Nothing was saved";

// Plural by appending "s": CountOf(1, "member") gives "1 member", and CountOf(0, "member") gives
// "0 members".
std::string CountOf(std::size_t Count, const std::string& Noun) {
    return std::to_string(Count) + " " + Noun + (Count == 1 ? "" : "s");
}

}  // namespace

std::optional<UserMessage> GameDataSaver::CheckTiles(const TilesClass& Tiles) {
    std::optional<UserMessage> refusal = CheckColors(Tiles);
    // Colour problems are reported alone. The file limits are checked only when every tile's
    // colours pass.
    return refusal ? refusal : CheckTileFileLimits(Tiles);
}

std::optional<UserMessage> GameDataSaver::CheckColors(const TilesClass& Tiles) {
    std::int16_t bad = 0;
    // Tiles are numbered from 1 to Count, so an empty set has no bad tile.
    for (std::int16_t i = 1; i <= Tiles.Count(); ++i) {
        if (Tiles.ColorCount(i) > kMostColorsPerTile) {
            ++bad;
        }
    }
    if (bad == 0) {
        return std::nullopt;
    }
    return UserMessage{MessageIcon::Stop, kUnableToSave,
                       std::to_string(bad) + " tile" + (bad == 1 ? " has " : "s have ") +
                           "too many colors !\n\n"
                           "Please check your tiles and correct the problem before saving again."};
}

std::optional<UserMessage> GameDataSaver::CheckTileFileLimits(const TilesClass& Tiles) {
    const std::int16_t count = Tiles.Count();
    // Both limits are measured before anything is reported, so a single message can name both
    // problems.
    const std::int32_t palettes = Tiles.RemapPalettesNeeded();
    const bool tooManyTiles = count > TilesClass::kMaxTiles;
    const bool tooManyPalettes = palettes > TilesClass::kMaxRemapPalettes;
    if (!tooManyTiles && !tooManyPalettes) {
        return std::nullopt;
    }
    std::string problems;
    if (tooManyTiles) {
        // The excess is the count minus the limit; for example, a set ten tiles over reads "10
        // more than the …".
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
    return UserMessage{
        MessageIcon::Stop, kUnableToSave,
        problems + "\nPlease " + remedy + " before saving again. Nothing was written."};
}

std::optional<UserMessage> GameDataSaver::PrepareArchive(const std::string& Folder,
                                                         const TilesClass& Tiles,
                                                         const TileMapClass& TileMaps,
                                                         PAKClass& Archive) {
    const std::string path = GameArchive::FindArchiveFile(Folder);
    // The archive is never created: an absent file stops the save before any loading or encoding.
    if (!FileService::FileExists(Utf8Path::ToPath(path))) {
        return UserMessage{
            MessageIcon::Information, kNothingSaved,
            "There is no \"DUNE.PAK\" in the folder " + Quoted(Folder) +
                ", so nothing was written.\n\nSaving replaces the tiles and tile maps "
                "of an existing \"DUNE.PAK\"; it does not create one."};
    }
    // A file whose permissions deny writing is refused before any loading or encoding.
    if (!FileService::MayReplace(Utf8Path::ToPath(path))) {
        return UserMessage{MessageIcon::Stop, kUnableToSave,
                           Quoted(path) +
                               " is read-only: its permissions deny writing it, so nothing was "
                               "written.\n\nAllow writing the file, or save into another folder "
                               "with \"Save to ...\"; the edits are still open."};
    }
    // Loaded into a local so that a failure at any later step leaves the caller's Archive as it
    // was.
    PAKClass archive;
    try {
        archive.Load(path);
    } catch (const std::exception& error) {
        return UserMessage{MessageIcon::Stop, kUnableToSave,
                           std::string(error.what()) + "\n\nNothing was written."};
    }
    std::vector<std::shared_ptr<PAKFileClass>> tileFiles;
    std::vector<std::shared_ptr<PAKFileClass>> mapFiles;
    // Names are compared in upper case, so "icon.icn" counts as the tiles member. Every match is
    // collected, so duplicates can be counted.
    for (const auto& member : *archive.Files()) {
        const std::string name = GameArchive::UpperCase(member->Name());
        if (name == GameArchive::kTilesMember) {
            tileFiles.push_back(member);
        } else if (name == GameArchive::kTileMapsMember) {
            mapFiles.push_back(member);
        }
    }
    // Zero, or two or more, members of either name refuse the save. For example, two ICON.MAP
    // members give "1 member named … and 2 members named …".
    if (tileFiles.size() != 1 || mapFiles.size() != 1) {
        return UserMessage{
            MessageIcon::Information, kNothingSaved,
            Quoted(path) + " holds " + CountOf(tileFiles.size(), "member") +
                " named \"ICON.ICN\" and " + CountOf(mapFiles.size(), "member") +
                " named \"ICON.MAP\", so nothing was written.\n\nSaving needs exactly "
                "one of each."};
    }
    try {
        // Only the in-memory members change here. If the second Compress throws, the first member
        // changed only in the local archive, which is then dropped.
        tileFiles.front()->Data(Tiles.Compress());
        mapFiles.front()->Data(TileMaps.Compress());
    } catch (const std::exception& error) {
        return UserMessage{MessageIcon::Stop, kUnableToSave,
                           "The tiles and tile maps cannot be written: " +
                               std::string(error.what()) + "\n\nNothing was written."};
    }
    // Handed over only on full success; every refusal above returns with Archive unchanged.
    Archive = std::move(archive);
    return std::nullopt;
}

std::optional<UserMessage> GameDataSaver::WriteArchive(PAKClass& Archive) {
    // Bound before Save so that the refusal can name the file that failed.
    const std::string& path = Archive.FileName();
    try {
        Archive.Save();
    } catch (const std::exception& error) {
        return UserMessage{
            MessageIcon::Stop, kUnableToSave,
            Quoted(path) + " could not be written: " + error.what() +
                "\n\nThe archive on disk is as it was, and the edits are still open: "
                "they can be saved into another folder with \"Save to ...\"."};
    }
    return std::nullopt;
}

}  // namespace tessarine
