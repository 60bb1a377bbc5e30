#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SoakAction.h"
#include "SoakPlatform.h"
#include "app/MainForm.h"

namespace tessarine::soak {

// What the tiles and tile maps hold, compared byte for byte: each tile's pixels and the tile
// map file as the encoder writes it.
struct ModelSnapshot {
    std::vector<std::string> Tiles;
    std::string TileMaps;
    friend bool operator==(const ModelSnapshot&, const ModelSnapshot&) = default;
};

// The main window on the in-memory platform, a scratch folder of game folders (good ones and
// malformed ones) and tile sheets (good ones and bad ones), and the performing of one action as
// the window system would deliver it.
class SoakWorld {
  public:
    // Makes the scratch folder (removed again by the destructor) and shows the window.
    SoakWorld();
    ~SoakWorld();
    SoakWorld(const SoakWorld&) = delete;
    SoakWorld& operator=(const SoakWorld&) = delete;

    // Delivers the action; one the user could not take now (a disabled command, a stopped
    // timer, a disabled scroll bar) is passed over.
    void Perform(const SoakAction& Action);

    MainForm& Form() { return *Form_; }
    SoakPlatform& Platform() { return Platform_; }
    // The window surface first, then every other surface the window made.
    std::vector<MemorySurface*> Targets();
    // The answers a folder or a file picker may give; "" is the user cancelling.
    const std::vector<std::string>& FolderAnswers() const { return FolderAnswers_; }
    const std::vector<std::string>& FileAnswers() const { return FileAnswers_; }

    ModelSnapshot Snapshot() const;
    // A menu caption with this world's scratch folder written as "<scratch>", so a recorded
    // "Open recent" command names the same folder in another run.
    std::string Portable(const std::string& Caption) const;
    // The game folder opened first.
    std::string FirstFolder() const { return FolderAnswers_.front(); }

  private:
    void MakeGameFolders();
    void MakeSheets();
    void Point(const SoakAction& Action);
    void Drag(const SoakAction& Action);
    void Choose(const SoakAction& Action);
    void Place(const SoakAction& Action);

    std::filesystem::path Root_;
    SoakPlatform Platform_{1600, 1000};
    std::unique_ptr<MainForm> Form_;
    std::vector<std::string> FolderAnswers_;
    std::vector<std::string> FileAnswers_;
};

}  // namespace tessarine::soak
