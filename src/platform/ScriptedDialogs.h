#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace tessarine {

// The dialogs of a test: message boxes are recorded instead of shown, and the folder picker
// answers from a script. A folder question beyond the script is cancelled ("").
class ScriptedDialogs : public Dialogs {
  public:
    struct Message {
        MessageIcon Icon;
        std::string Title;
        std::string Text;
    };

    void ShowMessage(MessageIcon Icon, const std::string& Title, const std::string& Text) override;
    std::string ChooseFolder(const std::string& Title) override;

    // The next folder question gets Folder; "" stands for the user cancelling.
    void AnswerFolder(std::string Folder) { Answers_.push_back(std::move(Folder)); }

    const std::vector<Message>& Messages() const { return Messages_; }
    const std::vector<std::string>& FolderTitles() const { return FolderTitles_; }

  private:
    std::deque<std::string> Answers_;
    std::vector<Message> Messages_;
    std::vector<std::string> FolderTitles_;
};

}  // namespace tessarine
