/*
 * Keeps the recent-folder list and the last folder under two keys of the settings store; each
 * method reads the list afresh from the store and writes it back whole, so nothing is held between
 * calls.
 */
#include "app/RecentFolders.h"

#include <algorithm>
#include <filesystem>

#include "platform/SettingsStore.h"

namespace tessarine {
namespace {

constexpr const char* kFoldersKey = "RecentFolders";
constexpr const char* kLastFolderKey = "LastFolder";

// "/games/one/" and "/games/one" are one folder.
std::string WithoutTrailingSeparator(const std::string& Folder) {
    std::filesystem::path path(Folder);
    // "/games/one/" has an empty filename but a relative path, so its parent "/games/one" is
    // taken; a root such as "/" has no relative path and keeps its separator.
    if (!path.has_filename() && path.has_relative_path()) {
        path = path.parent_path();
    }
    return path.string();
}

}  // namespace

std::vector<std::string> RecentFolders::Folders() const {
    std::vector<std::string> folders = Store_.TextList(kFoldersKey);
    if (folders.size() > MaxFolders) {
        folders.resize(MaxFolders);  // a store written by hand
    }
    return folders;
}

std::string RecentFolders::LastFolder() const {
    return Store_.Text(kLastFolderKey);
}

void RecentFolders::Opened(const std::string& Folder) {
    const std::string folder = WithoutTrailingSeparator(Folder);
    std::vector<std::string> folders = Folders();
    // Erasing before inserting keeps each folder once: reopening the third folder moves it to the
    // front instead of adding it again.
    std::erase(folders, folder);
    folders.insert(folders.begin(), folder);
    if (folders.size() > MaxFolders) {
        folders.resize(MaxFolders);
    }
    Store(folders);
    Store_.Text(kLastFolderKey, folder);
}

void RecentFolders::Remove(const std::string& Folder) {
    std::vector<std::string> folders = Folders();
    if (std::erase(folders, WithoutTrailingSeparator(Folder)) > 0) {
        Store(folders);
    }
}

void RecentFolders::Store(const std::vector<std::string>& Folders) {
    Store_.TextList(kFoldersKey, Folders);
}

}  // namespace tessarine
