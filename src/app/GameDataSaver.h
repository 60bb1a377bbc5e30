#pragma once

#include <optional>
#include <string>

#include "app/UserMessage.h"

namespace tessarine {

class PAKClass;
class TileMapClass;
class TilesClass;

// The checks and the writing behind "&Save", shared by the window and the command line: each
// step returns the refusal the user is shown, or nothing when it went through. Nothing is
// written unless every step before the write went through.
class GameDataSaver {
  public:
    // The first refusal of the two below, the colours first.
    static std::optional<UserMessage> CheckTiles(const TilesClass& Tiles);
    // The refusal for tiles of more than 16 colours.
    static std::optional<UserMessage> CheckColors(const TilesClass& Tiles);
    // The refusal for a set the tile file cannot hold (too many tiles or remap palettes).
    static std::optional<UserMessage> CheckTileFileLimits(const TilesClass& Tiles);

    // Loads the archive of Folder (ending in a separator) into Archive and puts the encoded
    // tiles and tile maps into its two members; the refusal when the folder has no archive,
    // the archive is unreadable, does not hold exactly one of each member, or the data cannot
    // be encoded. Writes nothing.
    static std::optional<UserMessage> PrepareArchive(const std::string& Folder,
                                                     const TilesClass& Tiles,
                                                     const TileMapClass& TileMaps,
                                                     PAKClass& Archive);
    // Writes the prepared archive back over its file; the refusal when the write fails, the
    // file on disk then being as it was.
    static std::optional<UserMessage> WriteArchive(PAKClass& Archive);
};

}  // namespace tessarine
