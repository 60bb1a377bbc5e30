/*
 * Passes the request straight to the dialog service and returns its answer unchanged.
 */
#include "app/FolderModule.h"

#include "platform/Dialogs.h"

namespace tessarine::FolderModule {

std::string BrowseForFolder(Dialogs& Owner, const std::string& Title, const std::string& Start) {
    return Owner.ChooseFolder(Title, Start);
}

}  // namespace tessarine::FolderModule
