#pragma once

#include <cstddef>
#include <string>

#include "app/RecentFolders.h"

namespace tessarine {

class MainForm;

// "Open &recent": the recent game folders as the commands "&1 <folder>" to "&8 <folder>",
// most recent first; choosing one opens it as "&Open ..." does. A folder that no longer
// exists is taken off the list with an information message instead.
class OpenRecentCommand {
  public:
    explicit OpenRecentCommand(MainForm& Form);

    // Shows the list in the submenu: one command per folder, the others hidden, and the
    // submenu disabled while the list is empty.
    void UpdateMenu();
    // A folder was opened: it goes first on the list and becomes the folder the picker of
    // "&Open ..." shows first.
    void Opened(const std::string& Folder);
    // Where the folder picker of "&Open ..." starts.
    std::string LastFolder() const { return Folders_.LastFolder(); }

    // Position is 1 for the command "&1 ...".
    void FileRecent_Click(std::size_t Position);

  private:
    MainForm& Form_;
    RecentFolders Folders_;
};

}  // namespace tessarine
