#pragma once

#include <string>

namespace tessarine {

class MainForm;

// "&Export tiles ..." and "&Import tiles ..." of the "&File" menu: the tile set to a PNG tile
// sheet for other pixel editors, and a sheet back into the tile set.
class TileSheetCommands {
  public:
    explicit TileSheetCommands(MainForm& Form) : Form_(Form) {}

    // Asks for a file and writes the sheet there; ".png" is added to a name without it, and
    // the file so named is not replaced unasked.
    void FileExportTiles_Click();
    // Asks for a PNG or BMP sheet and replaces the tile set with its tiles. A sheet that cannot
    // be taken is refused with a message saying why, and nothing changes. A sheet of fewer tiles
    // than the maps name is taken, and a message says how many cells now name no tile.
    void FileImportTiles_Click();

    // Redraws every view that shows tiles after the tile set changed whole; the selected tile
    // stays unless it is gone, and then tile 1 is selected.
    void ShowNewTileSet();

  private:
    static std::string WithPngEnding(const std::string& Path);
    void Refuse(const std::string& Title, const std::string& Text);

    MainForm& Form_;
};

}  // namespace tessarine
