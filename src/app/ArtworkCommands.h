#pragma once

#include <string>

namespace tessarine {

class MainForm;

// "Import &artwork ..." of the "&File" menu and "Re&duce to 16 colors" of the "&Tile" menu:
// a picture in any colours made into tiles, and tiles of too many colours brought to 16. The
// work itself is the core's (ArtworkImport, TileColorReduction); these ask, apply and tell.
class ArtworkCommands {
  public:
    explicit ArtworkCommands(MainForm& Form) : Form_(Form) {}

    // Asks for a picture and replaces the tile set with its tiles, then says what became of
    // its colours. A picture that cannot be taken is refused with a message, and nothing
    // changes.
    void FileImportArtwork_Click();
    // Reduces every tile of more than 16 colours to 16; says so when there is none.
    void TileReduceColors_Click();

  private:
    void Tell(const std::string& Title, const std::string& Text);

    MainForm& Form_;
};

}  // namespace tessarine
