#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"

namespace tessarine {

// Message boxes and the folder picker of Qt, modal to the main window.
class QtDialogs : public Dialogs {
  public:
    void Owner(QWidget* vData) { Owner_ = vData; }

    void ShowMessage(MessageIcon Icon, const std::string& Title, const std::string& Text) override;
    std::string ChooseFolder(const std::string& Title) override;

  private:
    QPointer<QWidget> Owner_;
};

}  // namespace tessarine
