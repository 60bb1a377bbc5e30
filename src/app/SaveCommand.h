#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class MainForm;

// "&Save" and "Save &to ...": encodes the tiles and tile maps back into a folder's archive.
class SaveCommand {
  public:
    explicit SaveCommand(MainForm& Form) : Form_(Form) {}

    void FileSave_Click();
    void FileSaveTo_Click();
    void SaveGameData(const std::string& Folder);

  private:
    MainForm& Form_;
};

}  // namespace tessarine
