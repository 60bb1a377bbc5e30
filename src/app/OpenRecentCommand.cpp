/*
 * Fills the "Open recent" submenu from the stored list of recent folders and turns a chosen entry
 * into an open through OpenCommand. Each change made here to the list goes through Folders_ and is
 * followed by UpdateMenu, so the menu matches the store. A chosen folder is checked on disk first;
 * a missing one is removed and reported instead of opened.
 */
#include "app/OpenRecentCommand.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/MainForm.h"
#include "app/OpenCommand.h"
#include "app/Texts.h"
#include "platform/Dialogs.h"
#include "platform/MenuItem.h"
#include "platform/Platform.h"

namespace tessarine {
namespace {

// "&" in a folder's name is shown as itself, not taken for an access key.
std::string MenuText(const std::string& Text) {
    // Each "&" is doubled, so "A&B" becomes "A&&B", which the menu shows as "A&B".
    std::string shown;
    for (const char c : Text) {
        shown += c;
        if (c == '&') {
            shown += '&';
        }
    }
    return shown;
}

}  // namespace

OpenRecentCommand::OpenRecentCommand(MainForm& Form)
    : Form_(Form), Folders_(Form.Services().TheSettings()) {}

void OpenRecentCommand::UpdateMenu() {
    const std::vector<std::string> folders = Folders_.Folders();
    // All MaxFolders items are visited, not only the listed ones, so items left over from a longer
    // list are blanked and hidden.
    for (std::size_t i = 0; i < RecentFolders::MaxFolders; ++i) {
        MenuItem& item = Form_.FileRecent(i + 1);
        const bool listed = i < folders.size();
        item.Caption(listed ? "&" + std::to_string(i + 1) + " " + MenuText(folders[i]) : "");
        item.Visible(listed);
    }
    Form_.FileOpenRecent().Enabled(!folders.empty());
}

void OpenRecentCommand::Opened(const std::string& Folder) {
    Folders_.Opened(Folder);
    UpdateMenu();
}

void OpenRecentCommand::FileRecent_Click(std::size_t Position) {
    const std::vector<std::string> folders = Folders_.Folders();
    if (Position < 1 || Position > folders.size()) {
        return;
    }
    const std::string folder = folders[Position - 1];
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        Folders_.Remove(folder);
        UpdateMenu();
        Form_.Services().TheDialogs().ShowMessage(
            MessageIcon::Information, "Folder not found",
            "The folder " + Quoted(folder) +
                " no longer exists.\n\nIt was taken off the list of recent folders.");
        return;
    }
    Form_.TheOpenCommand().OpenChosenFolder(folder);
}

}  // namespace tessarine
