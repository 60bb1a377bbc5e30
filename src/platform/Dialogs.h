#pragma once

#include <string>

namespace tessarine {

enum class MessageIcon { Stop, Information };

// The modal dialogs of the program: message boxes with one OK button, a question that lets the
// user go on or cancel, the folder picker and the file pickers.
// Tests put a script in their place, so no test ever waits on a real dialog.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A modal message box; line breaks in Text are line-feed characters.
    virtual void ShowMessage(MessageIcon Icon, const std::string& Title,
                             const std::string& Text) = 0;

    // A modal warning question with two buttons: Proceed (naming the action, as "Save over it")
    // and Cancel, which is the default and what Escape or closing the box answers. True when
    // the user chose Proceed.
    virtual bool AskToProceed(const std::string& Title, const std::string& Text,
                              const std::string& Proceed) = 0;

    // The folder picker, limited to folders of the file system, showing Start first ("" for the
    // picker's own choice). The chosen folder's path, or "" when the user cancels.
    virtual std::string ChooseFolder(const std::string& Title, const std::string& Start = "") = 0;

    // The file pickers, for a file to write (the user confirms replacing one) and for an
    // existing file to read. Start is the folder or file offered first; Filter names the files
    // listed, as "PNG images (*.png)". The chosen file's path, or "" when the user cancels.
    // DefaultSuffix (as "png") is added to a name typed without an ending before the picker
    // checks it, so its question about replacing a file is about the name it returns.
    virtual std::string ChooseFileToSave(const std::string& Title, const std::string& Start,
                                         const std::string& Filter,
                                         const std::string& DefaultSuffix) = 0;
    virtual std::string ChooseFileToOpen(const std::string& Title, const std::string& Start,
                                         const std::string& Filter) = 0;
};

}  // namespace tessarine
