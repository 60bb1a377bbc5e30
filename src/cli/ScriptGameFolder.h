#pragma once

#include <string>

#include "palette/PaletteClass.h"
#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {

class PAKClass;

// A game folder opened for one command of the command line, as "&Open ..." opens it: the
// archive's tiles and tile maps, and the palette. Refusals throw CommandRefused with the
// window's message.
class ScriptGameFolder {
  public:
    // The folder as given (a separator is added when missing).
    explicit ScriptGameFolder(const std::string& Folder);

    const std::string& Folder() const { return Folder_; }
    // The archive file of the folder; refuses when the folder holds none.
    std::string ArchivePath() const;
    // The archive as it is on disk; refuses a missing or unreadable one.
    PAKClass LoadArchive() const;

    // Decodes the tile set and the tile maps; refuses a missing archive or an unreadable one.
    void ReadGameData();
    // Saves the tiles and tile maps into the folder's archive as "&Save" does, with its checks
    // and refusals.
    void SaveGameData() const;

    TilesClass Tiles;
    TileMapClass TileMaps;
    PaletteClass Palette;

  private:
    std::string Folder_;
};

}  // namespace tessarine
