#pragma once

#include <optional>
#include <string>

#include "app/UserMessage.h"
#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {

// What one game folder's archive decodes to; a model whose member the archive lacks is empty.
struct GameData {
    bool ArchiveFound = false;
    std::optional<TilesClass> Tiles;
    std::optional<TileMapClass> TileMaps;
    // Whether the archive held either member: an archive of neither has nothing to open.
    bool HoldsMember() const { return Tiles.has_value() || TileMaps.has_value(); }
};

// The reading behind "&Open ...", shared by the window and the command line: decodes the
// members "ICON.ICN" and "ICON.MAP" of an archive, in archive order, into new models.
class GameDataReader {
  public:
    // Decodes the archive at ArchivePath without touching CurrentTiles and CurrentTileMaps,
    // which a member the decoder passes over keeps as its contents (as a decode in place would).
    // Throws std::runtime_error with a message for the user naming the file and the problem.
    static GameData Read(const std::string& ArchivePath, const TilesClass& CurrentTiles,
                         const TileMapClass& CurrentTileMaps);

    // The information that Folder (ending in a separator) holds no archive, or does not exist;
    // Consequence says what became of the data.
    static UserMessage MissingArchive(
        const std::string& Folder,
        const std::string& Consequence = "No tiles or tile maps were read from it.");
};

}  // namespace tessarine
