#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace tessarine {

// The dialogs of a test: message boxes are recorded instead of shown, and the folder and file
// pickers and the questions answer from scripts of their own. A question beyond its script is
// cancelled ("", or false).
class ScriptedDialogs : public Dialogs {
  public:
    struct Message {
        MessageIcon Icon;
        std::string Title;
        std::string Text;
    };

    void ShowMessage(MessageIcon Icon, const std::string& Title, const std::string& Text) override;
    bool AskToProceed(const std::string& Title, const std::string& Text,
                      const std::string& Proceed) override;
    std::string ChooseFolder(const std::string& Title, const std::string& Start = "") override;
    std::string ChooseFileToSave(const std::string& Title, const std::string& Start,
                                 const std::string& Filter,
                                 const std::string& DefaultSuffix) override;
    std::string ChooseFileToOpen(const std::string& Title, const std::string& Start,
                                 const std::string& Filter) override;

    // The next folder question gets Folder; "" stands for the user cancelling.
    void AnswerFolder(std::string Folder) { Answers_.push_back(std::move(Folder)); }
    // The next file question gets File; "" stands for the user cancelling.
    void AnswerFile(std::string File) { FileAnswers_.push_back(std::move(File)); }
    // Drops the answers no question took, so they cannot answer a later one.
    void ForgetAnswers() {
        Answers_.clear();
        FileAnswers_.clear();
        QuestionAnswers_.clear();
    }

    // The next question gets Proceed: true for the user going on, false for cancelling.
    void AnswerQuestion(bool Proceed) { QuestionAnswers_.push_back(Proceed); }

    const std::vector<Message>& Messages() const { return Messages_; }
    // Each question asked, as "Title | Text | Proceed".
    const std::vector<std::string>& Questions() const { return Questions_; }
    const std::vector<std::string>& FolderTitles() const { return FolderTitles_; }
    // The folder each folder question showed first.
    const std::vector<std::string>& FolderStarts() const { return FolderStarts_; }
    // Each file question as "Title | Start | Filter", a save question with " | DefaultSuffix".
    const std::vector<std::string>& FileQuestions() const { return FileQuestions_; }

  private:
    static std::string NextAnswer(std::deque<std::string>& Script);
    std::string AskFile(const std::string& Title, const std::string& Start,
                        const std::string& Filter);

    std::deque<std::string> Answers_;
    std::deque<std::string> FileAnswers_;
    std::deque<bool> QuestionAnswers_;
    std::vector<std::string> Questions_;
    std::vector<std::string> FileQuestions_;
    std::vector<Message> Messages_;
    std::vector<std::string> FolderTitles_;
    std::vector<std::string> FolderStarts_;
};

}  // namespace tessarine
