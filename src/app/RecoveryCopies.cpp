/*
 * Decides when the open folder's recovery copy is written, removed, offered or refused, and hands
 * the disk work to the RecoveryWriter in Writer_. Edits arm the window's recovery timer; its tick
 * compares the models with SavedTiles_ and SavedMaps_, the state kept at the last open or save,
 * and writes a copy or removes this session's earlier one. Opening_ holds writes off between
 * OpeningFolder and FolderOpened or OpenRefused. Each game folder maps to one file named by a hash
 * of its normalized path.
 */
#include "app/RecoveryCopies.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <iomanip>
#include <sstream>
#include <system_error>

#include "app/MainForm.h"
#include "app/ModelContent.h"
#include "app/StatusLine.h"
#include "app/Texts.h"
#include "app/VariableModule.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/FileService.h"
#include "platform/MenuItem.h"
#include "platform/Platform.h"
#include "platform/Timer.h"
#include "platform/Window.h"

namespace tessarine {
namespace fs = std::filesystem;
namespace {

// The folder as one text however it was written: absolute, without "." and "..", without a
// separator at the end.
std::string FolderKey(const std::string& Folder) {
    // Errors are ignored: weakly_canonical resolves the part that exists and keeps the rest, so a
    // folder that vanished still gets a key.
    std::error_code ignored;
    fs::path path = fs::weakly_canonical(fs::absolute(fs::path(Folder), ignored), ignored);
    std::string key = path.lexically_normal().generic_string();
    // The loop stops at one character, so the root "/" stays "/".
    while (key.size() > 1 && key.back() == '/') {
        key.pop_back();
    }
    return key;
}

// FNV-1a, 64 bits: the same name for the same folder on every run and every system.
std::string HashName(const std::string& Text) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : Text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    std::ostringstream name;
    name << std::hex << std::setw(16) << std::setfill('0') << hash;
    return name.str();
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A free name beside File for a refused copy: File.refused, File.refused-2, ...
fs::path AsideName(const fs::path& File) {
    fs::path aside = File.string() + ".refused";
    // The loop stops at the first name not on disk, so earlier refused copies are never
    // overwritten: with "x.refused" present the next is "x.refused-2".
    for (int n = 2; FileService::FileExists(aside); ++n) {
        aside = File.string() + ".refused-" + std::to_string(n);
    }
    return aside;
}

}  // namespace

RecoveryCopies::RecoveryCopies(MainForm& Form) : Form_(Form) {}

fs::path RecoveryCopies::CopiesFolder() const {
    return Form_.Services().TheDataFolder().Path() / "recovery";
}

fs::path RecoveryCopies::CopyFile(const std::string& Folder) const {
    return CopiesFolder() / (HashName(FolderKey(Folder)) + ".recovery");
}

std::string RecoveryCopies::TimeText(std::int64_t SavedAt) {
    const auto when = static_cast<std::time_t>(SavedAt);
    // Only the window's thread asks, so the shared result of localtime is safe here.
    const std::tm* local = std::localtime(&when);
    // localtime gives null when the time cannot be represented, such as an out-of-range SavedAt.
    if (local == nullptr) {
        return "an unknown time";
    }
    std::ostringstream text;
    text << std::put_time(local, "%Y-%m-%d %H:%M:%S");
    return text.str();
}

void RecoveryCopies::DataChanged() {
    // An interval of 0 means no write is due; a running timer is left alone, so a run of edits is
    // written at most kDelayMs after the first of them, not pushed back by each.
    if (!Folder_.empty() && !Opening_ && Form_.RecoveryTimer().Interval() == 0) {
        Form_.RecoveryTimer().Interval(kDelayMs);
    }
}

void RecoveryCopies::RecoveryTimer_Timer() {
    // The timer is stopped first so each tick writes once until DataChanged arms it again;
    // failures of earlier jobs are reported even when nothing is written now.
    Form_.RecoveryTimer().Interval(0);
    ReportFailure();
    if (Folder_.empty() || Opening_) {
        return;
    }
    if (!SameAsSaved()) {
        WriteCopy();
    } else if (CopyWritten_) {
        Writer_.Remove(CopyFile(Folder_));
        CopyWritten_ = false;
    }
}

void RecoveryCopies::WritePending() {
    if (Form_.RecoveryTimer().Interval() != 0) {
        RecoveryTimer_Timer();
    }
}

void RecoveryCopies::OpeningFolder() {
    WritePending();
    Opening_ = true;
}

void RecoveryCopies::OpenRefused() {
    Opening_ = false;
}

void RecoveryCopies::Finish() {
    WritePending();
    Writer_.Wait();
}

void RecoveryCopies::FolderOpened(const std::string& Folder) {
    // Any due tick is dropped: the data just opened become the saved state, so there is nothing to
    // write.
    Form_.RecoveryTimer().Interval(0);
    Opening_ = false;
    Folder_ = Folder;
    KeepAsSaved();
    CopyWritten_ = false;
    Withdraw();
    const fs::path file = CopyFile(Folder_);
    // Without the wait, a write queued earlier for this folder could still be under way when the
    // file is checked and read below.
    Writer_.Wait();  // a copy of this folder still on its way
    if (!FileService::FileExists(file)) {
        return;
    }
    RecoveryCopy copy;
    try {
        copy = RecoveryCopyFile::Decode(FileService::ReadBinaryFile(file));
    } catch (const std::exception& error) {
        Refuse(file, error.what());
        return;
    }
    // Two folders whose names share a hash: the copy belongs to the other one.
    if (FolderKey(copy.GameFolder) == FolderKey(Folder_)) {
        Offer(std::move(copy));
    }
}

void RecoveryCopies::Saved(const std::string& Folder) {
    Writer_.Remove(CopyFile(Folder));
    // The file is removed for any saved folder; only when it is the open folder does the saved
    // state move and the offer go.
    if (!Folder_.empty() && FolderKey(Folder) == FolderKey(Folder_)) {
        KeepAsSaved();
        CopyWritten_ = false;
        Withdraw();
    }
}

void RecoveryCopies::Recovered() {
    Withdraw();
}

void RecoveryCopies::RefuseOffered(const std::string& Problem) {
    Withdraw();
    // Once this session has written its own copy, the file no longer holds the refused one.
    if (CopyWritten_) {
        Form_.Services().TheDialogs().ShowMessage(
            MessageIcon::Stop, "Recovery copy refused",
            "The recovery copy cannot be read: " + Problem + "\n\nNothing was changed.");
        return;
    }
    // Otherwise the file still holds the refused copy, so it is renamed aside.
    Refuse(CopyFile(Folder_), Problem);
}

bool RecoveryCopies::SameAsSaved() const {
    return ModelContent::SameTiles(*VariableModule::Tiles, SavedTiles_) &&
           ModelContent::SameMaps(*VariableModule::TileMaps, SavedMaps_);
}

void RecoveryCopies::KeepAsSaved() {
    SavedTiles_ = *VariableModule::Tiles;
    SavedMaps_ = *VariableModule::TileMaps;
}

// The copies of the models cost far less than encoding them, which the worker does.
void RecoveryCopies::WriteCopy() {
    // CopyWritten_ is set when the job is queued, not when it is on disk; a failed write shows up
    // later through ReportFailure.
    Writer_.Write(CopyFile(Folder_), RecoveryWriter::Snapshot{Folder_, *VariableModule::Tiles,
                                                              *VariableModule::TileMaps, Now()});
    CopyWritten_ = true;
}

void RecoveryCopies::Offer(RecoveryCopy Copy) {
    Note_ = "Unsaved edits of this folder from " + TimeText(Copy.SavedAt) +
            " can be recovered: File > Recover unsaved edits ...";
    Offered_ = std::move(Copy);
    Form_.FileRecover().Enabled(true);
    Form_.TheStatusLine().Report(Note_);
}

void RecoveryCopies::Withdraw() {
    Offered_.reset();
    Form_.FileRecover().Enabled(false);
    if (!Note_.empty()) {
        // Only this class's own note is taken off the status line, so other reports stay.
        Form_.TheStatusLine().Withdraw(Note_);
    }
    Note_.clear();
}

void RecoveryCopies::Refuse(const fs::path& File, const std::string& Problem) {
    const fs::path aside = AsideName(File);
    std::error_code error;
    fs::rename(File, aside, error);
    const std::string kept =
        error ? "It could not be renamed (" + error.message() + ") and stays where it is."
              : "It was renamed to " + Quoted(aside.string()) + " and is kept there.";
    Form_.Services().TheDialogs().ShowMessage(MessageIcon::Stop, "Recovery copy refused",
                                              "The recovery copy " + Quoted(File.string()) +
                                                  " cannot be read: " + Problem + "\n\n" + kept +
                                                  " Nothing else was changed.");
}

void RecoveryCopies::ReportFailure() {
    const std::string failure = Writer_.TakeFailure();
    if (!failure.empty()) {
        // Note_ takes the failure text, so the next Withdraw clears it from the status line as
        // well.
        Note_ = "Edits cannot be kept for recovery: " + failure;
        Form_.TheStatusLine().Report(Note_);
    }
}

}  // namespace tessarine
