/*
 * Implements the program's dialogs with Qt. The widget given to Owner parents every box and
 * picker, which makes each one modal to it. Each of the other methods builds one dialog, runs it
 * and returns the choice.
 */
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"

namespace tessarine {

// Message boxes, the folder picker and the file pickers of Qt, modal to the main window.
class QtDialogs : public Dialogs {
  public:
    void Owner(QWidget* vData) { Owner_ = vData; }

    void ShowMessage(MessageIcon Icon, const std::string& Title, const std::string& Text) override;
    bool AskToProceed(const std::string& Title, const std::string& Text,
                      const std::string& Proceed) override;
    std::string ChooseFolder(const std::string& Title, const std::string& Start = "") override;
    std::string ChooseFileToSave(const std::string& Title, const std::string& Start,
                                 const std::string& Filter,
                                 const std::string& DefaultSuffix) override;
    std::string ChooseFileToOpen(const std::string& Title, const std::string& Start,
                                 const std::string& Filter) override;

  private:
    // QPointer clears itself when the widget is destroyed, so later dialogs get a null parent and
    // not a freed widget.
    QPointer<QWidget> Owner_;
};

}  // namespace tessarine
