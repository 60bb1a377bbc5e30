#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tessarine {

class SettingsStore;

// The game folders opened last, most recent first, each once and at most MaxFolders, and the
// folder opened last; both kept in the settings store, so they outlast the run. A folder is
// kept without a trailing separator (a root keeps its own).
class RecentFolders {
  public:
    static constexpr std::size_t MaxFolders = 8;

    explicit RecentFolders(SettingsStore& Store) : Store_(Store) {}

    std::vector<std::string> Folders() const;
    // The folder opened last, "" before the first; it stays when its entry is removed.
    std::string LastFolder() const;
    // Puts Folder first (moving it up when it is listed already) and makes it the last folder;
    // the oldest beyond MaxFolders drops off.
    void Opened(const std::string& Folder);
    // Takes Folder off the list; nothing when it is not listed.
    void Remove(const std::string& Folder);

  private:
    void Store(const std::vector<std::string>& Folders);

    SettingsStore& Store_;
};

}  // namespace tessarine
