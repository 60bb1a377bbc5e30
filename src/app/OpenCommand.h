#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

class MainForm;

// "&Open ...": asks for the game folder and decodes its archive into the tiles and tile maps.
class OpenCommand {
  public:
    explicit OpenCommand(MainForm& Form) : Form_(Form) {}

    void FileOpen_Click();
    void OpenGameData(const std::string& Folder);

  private:
    MainForm& Form_;
};

}  // namespace tessarine
