#pragma once

#include <string>

namespace tessarine {
class Dialogs;
}

namespace tessarine::FolderModule {

// Asks the user for a folder of the file system with the platform's modal folder dialog
// (owned by the main window) titled Title, showing Start first ("" for the dialog's own
// choice). The folder's path, without a trailing separator unless it is a root; "" when the
// user cancels.
std::string BrowseForFolder(Dialogs& Owner, const std::string& Title,
                            const std::string& Start = "");

}  // namespace tessarine::FolderModule
