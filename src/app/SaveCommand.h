#pragma once

#include <string>

#include "app/ArchiveRecord.h"
#include "app/UserMessage.h"

namespace tessarine {

class MainForm;

// "&Save" and "Save &to ...": encodes the tiles and tile maps back into a folder's archive.
// Nothing is written unless the whole archive can be: tiles over the colour or tile file
// limits, a target without the archive or without exactly one of each edited member, data
// that cannot be encoded, and an archive whose permissions deny writing are refused with a
// message first. An archive that changed on disk since it was opened or saved here is replaced
// only when the user says so. A failed write leaves the archive on disk whole; the program's
// state never changes on saving.
class SaveCommand {
  public:
    explicit SaveCommand(MainForm& Form) : Form_(Form) {}

    void FileSave_Click();
    void FileSaveTo_Click();
    void SaveGameData(const std::string& Folder);

    // Remembers the archive at Path as it was just read, to notice another program's write.
    void NoteArchive(const std::string& Path) { Archives_.Note(Path); }

  private:
    // Whether to save over an archive that changed on disk since this window read or wrote it.
    bool MaySaveOver(const std::string& Path);
    void Show(const UserMessage& Shown);

    MainForm& Form_;
    ArchiveRecord Archives_;
};

}  // namespace tessarine
