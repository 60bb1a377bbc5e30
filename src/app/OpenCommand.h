#pragma once

#include <string>

#include "app/GameDataReader.h"

namespace tessarine {

class MainForm;

// "&Open ...": asks for the game folder and decodes its archive into the tiles and tile maps.
// A folder is taken only when everything in its archive could be read: a refused archive or
// member leaves the data, the selection, the views, GameFolder and the menus as they were.
class OpenCommand {
  public:
    explicit OpenCommand(MainForm& Form) : Form_(Form) {}

    void FileOpen_Click();

    // Opens the folder the user chose, or gave on the command line ("" does nothing): when its
    // data could be read the folder becomes GameFolder and the save commands and the "&Tile"
    // menu are enabled. A folder without the archive, or whose archive holds neither member,
    // gets an information message saying what is missing, and is not taken.
    void OpenChosenFolder(const std::string& Answer);

    // Decodes the members "ICON.ICN" and "ICON.MAP" of the folder's archive, in archive order,
    // selects tile 1 and redraws every view. False, after a message naming the file and the
    // problem, when the archive or a member is refused, or when there is nothing to read (no
    // archive, or neither member in it); nothing has changed then.
    bool OpenGameData(const std::string& Folder);

  private:
    // What a message says when an open read nothing and so changed nothing.
    static const char* const kNothingChanged;

    void TakeDecodedData(GameData& Data);
    void ShowOpenedData();
    void ReportMissingArchive(const std::string& Folder);
    void ReportNothingToRead(const std::string& ArchivePath);

    MainForm& Form_;
};

}  // namespace tessarine
