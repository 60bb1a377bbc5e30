#pragma once

#include <string>

#include "app/UserMessage.h"

namespace tessarine {

class MainForm;

// "&Save" and "Save &to ...": encodes the tiles and tile maps back into a folder's archive.
// Nothing is written unless the whole archive can be: tiles over the colour or tile file
// limits, a target without the archive or without exactly one of each edited member, and data
// that cannot be encoded are refused with a message first. A failed write leaves the archive
// on disk whole; the program's state never changes on saving.
class SaveCommand {
  public:
    explicit SaveCommand(MainForm& Form) : Form_(Form) {}

    void FileSave_Click();
    void FileSaveTo_Click();
    void SaveGameData(const std::string& Folder);

  private:
    void Show(const UserMessage& Shown);

    MainForm& Form_;
};

}  // namespace tessarine
