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

    // The information that Folder (ending in a separator) holds no archive, or does not exist.
    static UserMessage MissingArchive(const std::string& Folder);
};

}  // namespace tessarine
