#include "app/FolderModule.h"

#include "platform/Dialogs.h"

namespace tessarine::FolderModule {

std::string BrowseForFolder(Dialogs& Owner, const std::string& Title) {
    return Owner.ChooseFolder(Title);
}

}  // namespace tessarine::FolderModule
