#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/RecoveryWriter.h"
#include "history/RecoveryCopyFile.h"
#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {

class MainForm;

// The recovery copies of unsaved work: while the tiles or tile maps differ from what was last
// opened or saved, a copy of them sits in the "recovery" folder of the user's data folder, one
// file per game folder, written at most kDelayMs after each step, undo or redo, on a worker
// thread. Saving into a folder, or undoing back to what was saved, removes the folder's copy;
// opening another folder or quitting keeps it. Opening a folder that has a copy offers it for
// "Re&cover unsaved edits ..."; a copy that cannot be read is refused with a message and
// renamed, never deleted. Nothing here writes into a game folder.
class RecoveryCopies {
  public:
    static constexpr std::int32_t kDelayMs = 1000;

    explicit RecoveryCopies(MainForm& Form);

    // The history changed: a copy is due within kDelayMs, unless one already is.
    void DataChanged();
    // The timer's tick: writes the copy, or removes it when the data are as saved.
    void RecoveryTimer_Timer();
    // Writes a copy that is due now, so quitting keeps the edits.
    void WritePending();
    // A folder is being opened: writes what is due for the folder open so far, then writes
    // nothing while the models take the new folder's data, until FolderOpened or OpenRefused.
    void OpeningFolder();
    void OpenRefused();
    // Before the window goes: writes what is due and waits until it is on disk.
    void Finish();

    // Folder was opened: what it holds now counts as saved, and its copy, when there is one, is
    // offered (or refused when it cannot be read).
    void FolderOpened(const std::string& Folder);
    // The tiles and tile maps were saved into Folder: its copy goes.
    void Saved(const std::string& Folder);

    // The copy the open folder had when it was opened, until it is recovered or saved over.
    const std::optional<RecoveryCopy>& Offered() const { return Offered_; }
    // The offered copy was put into the editor.
    void Recovered();
    // Refuses the offered copy after it turned out unreadable: Problem tells why.
    void RefuseOffered(const std::string& Problem);

    // Where the copies live, and the copy of one game folder.
    std::filesystem::path CopiesFolder() const;
    std::filesystem::path CopyFile(const std::string& Folder) const;
    // Waits until every copy asked for is written or removed; for tests.
    void WaitForWrites() { Writer_.Wait(); }

    // The time of a copy as the status line and messages show it (local time).
    static std::string TimeText(std::int64_t SavedAt);

  private:
    bool IsOpenFolder(const std::string& Folder) const;
    bool SameAsSaved() const;
    void KeepAsSaved();
    void WriteCopy();
    void Offer(RecoveryCopy Copy);
    void Withdraw();
    void Refuse(const std::filesystem::path& File, const std::string& Problem);
    void ReportFailure();

    MainForm& Form_;
    RecoveryWriter Writer_;
    std::string Folder_;  // the open game folder, "" before one is opened
    TilesClass SavedTiles_;
    TileMapClass SavedMaps_;
    // A copy of this session's edits may be on disk: the data as saved again removes it.
    bool CopyWritten_ = false;
    bool Opening_ = false;
    std::optional<RecoveryCopy> Offered_;
    std::string Note_;  // what this class put on the status line
};

}  // namespace tessarine
