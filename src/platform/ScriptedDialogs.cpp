/*
 * Answers dialogs from queued scripts: each call is logged for the test to check, and its reply is
 * taken from the front of a queue. Questions and file choices are logged as one string with fields
 * joined by " | ".
 */
#include "platform/ScriptedDialogs.h"

namespace tessarine {

void ScriptedDialogs::ShowMessage(MessageIcon Icon, const std::string& Title,
                                  const std::string& Text) {
    Messages_.push_back({Icon, Title, Text});
}

bool ScriptedDialogs::AskToProceed(const std::string& Title, const std::string& Text,
                                   const std::string& Proceed) {
    Questions_.push_back(Title + " | " + Text + " | " + Proceed);
    // With no scripted answer left, the question is declined.
    if (QuestionAnswers_.empty()) {
        return false;
    }
    const bool answer = QuestionAnswers_.front();
    QuestionAnswers_.pop_front();
    return answer;
}

std::string ScriptedDialogs::ChooseFolder(const std::string& Title, const std::string& Start) {
    FolderTitles_.push_back(Title);
    FolderStarts_.push_back(Start);
    // Folder answers come from their own queue, apart from file answers.
    return NextAnswer(Answers_);
}

std::string ScriptedDialogs::ChooseFileToSave(const std::string& Title, const std::string& Start,
                                              const std::string& Filter,
                                              const std::string& DefaultSuffix) {
    // The default suffix is joined to the logged filter with another " | ", so a save logs four
    // fields where an open logs three.
    return AskFile(Title, Start, Filter + " | " + DefaultSuffix);
}

std::string ScriptedDialogs::ChooseFileToOpen(const std::string& Title, const std::string& Start,
                                              const std::string& Filter) {
    return AskFile(Title, Start, Filter);
}

std::string ScriptedDialogs::NextAnswer(std::deque<std::string>& Script) {
    // An exhausted script yields an empty string instead of failing.
    if (Script.empty()) {
        return "";
    }
    std::string answer = std::move(Script.front());
    Script.pop_front();
    return answer;
}

std::string ScriptedDialogs::AskFile(const std::string& Title, const std::string& Start,
                                     const std::string& Filter) {
    FileQuestions_.push_back(Title + " | " + Start + " | " + Filter);
    return NextAnswer(FileAnswers_);
}

}  // namespace tessarine
