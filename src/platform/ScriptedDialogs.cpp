#include "platform/ScriptedDialogs.h"

namespace tessarine {

void ScriptedDialogs::ShowMessage(MessageIcon Icon, const std::string& Title,
                                  const std::string& Text) {
    Messages_.push_back({Icon, Title, Text});
}

std::string ScriptedDialogs::ChooseFolder(const std::string& Title) {
    FolderTitles_.push_back(Title);
    if (Answers_.empty()) {
        return "";
    }
    std::string folder = std::move(Answers_.front());
    Answers_.pop_front();
    return folder;
}

}  // namespace tessarine
