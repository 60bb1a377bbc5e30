#pragma once

#include <string>
#include <vector>

#include "tilemaps/TileMapClass.h"

namespace tessarine {

class MainForm;
struct RecoveryCopy;

// "Re&cover unsaved edits ...": puts the tiles and tile maps of the open folder's recovery copy
// into the editor, through the models' own changes, so the history takes them as one step
// that "&Undo" takes back; then redraws every view and says from when the edits are. A copy
// that cannot be read is refused (and renamed) and one whose maps do not fit the open maps is
// refused; both leave everything as it was.
class RecoverCommand {
  public:
    explicit RecoverCommand(MainForm& Form) : Form_(Form) {}

    void FileRecover_Click();

  private:
    // The copy's tiles and maps; throws with the reason when they cannot be read.
    static std::vector<std::string> TilesOf(const RecoveryCopy& Copy);
    static TileMapClass MapsOf(const RecoveryCopy& Copy);

    MainForm& Form_;
};

}  // namespace tessarine
