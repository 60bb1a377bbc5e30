#include "app/GameDataReader.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/GameArchive.h"
#include "app/Texts.h"
#include "archive/PAKClass.h"
#include "platform/FileService.h"
#include "platform/Utf8Path.h"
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

GameData GameDataReader::Read(const std::string& ArchivePath, const TilesClass& CurrentTiles,
                              const TileMapClass& CurrentTileMaps) {
    GameData data;
    data.ArchiveFound = FileService::FileExists(Utf8Path::ToPath(ArchivePath));
    PAKClass archive;
    archive.Load(ArchivePath);
    for (const auto& member : *archive.Files()) {
        const std::string name = GameArchive::UpperCase(member->Name());
        if (name == GameArchive::kTilesMember) {
            CheckTileFile(*member, ArchivePath);
            if (member->Data().empty()) {
                data.Tiles.emplace();
            } else {
                DecodeMember(data.Tiles, CurrentTiles, *member, ArchivePath);
            }
        } else if (name == GameArchive::kTileMapsMember) {
            DecodeMember(data.TileMaps, CurrentTileMaps, *member, ArchivePath);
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

UserMessage GameDataReader::MissingArchive(const std::string& Folder,
                                           const std::string& Consequence) {
    std::error_code ignored;
    const std::string where = std::filesystem::is_directory(Utf8Path::ToPath(Folder), ignored)
                                  ? "There is no \"DUNE.PAK\" in the folder " + Quoted(Folder) + "."
                                  : "The folder " + Quoted(Folder) + " does not exist.";
    return UserMessage{
        MessageIcon::Information, "No \"DUNE.PAK\" found",
        where + "\n\n" + Consequence + " Please select a folder containing \"DUNE.PAK\"."};
}

}  // namespace tessarine
