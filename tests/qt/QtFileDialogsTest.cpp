#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/FileService.h"
#include "platform/Utf8Path.h"
#include "platform/qt/QtDialogs.h"

namespace tessarine {
namespace {

using Picker = std::function<std::string(QtDialogs&, const std::string& Start)>;

// Answers the file dialog while it is up: types Name into it and accepts, or cancels for "".
// A question the dialog asks then (whether to replace a file) is answered yes and noted; it
// has a timer of its own, as a timer does not fire again while its own handler waits.
class DialogAnswer {
  public:
    explicit DialogAnswer(QString Name) {
        QObject::connect(&QuestionTimer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Asked_ = true;
                box->button(QMessageBox::Yes)->click();
            }
        });
        QuestionTimer_.start(10);
        QObject::connect(&Timer_, &QTimer::timeout, [Name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            if (Name.isEmpty()) {
                dialog->reject();
            } else if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) {
                edit->setText(Name);  // as typed; selectFile leaves a focused line edit alone
                static_cast<QDialog*>(dialog)->accept();  // the file dialog's own check runs
            }
        });
        Timer_.start(10);
    }

    bool Asked() const { return Asked_; }

  private:
    QTimer Timer_;
    QTimer QuestionTimer_;
    bool Asked_ = false;
};

TEST(QtFileDialogsTest, ThePickersGiveTheChosenFileOrNothing) {
    QTemporaryDir folder;
    const std::string existing = folder.filePath("sheet.png").toStdString();
    FileService::WriteBinaryFile(Utf8Path::ToPath(existing), "x");
    const std::string fresh = folder.filePath("new.png").toStdString();
    const Picker save = [](QtDialogs& d, const std::string& s) {
        return d.ChooseFileToSave("Export", s, "", "png");
    };
    struct Case {
        const char* name;
        Picker pick;
        std::string chosen;
        std::string typed = chosen;
        bool asked = false;  // whether replacing a file was asked first
    };
    const Case cases[] = {
        {"open, chosen",
         [](QtDialogs& d, const std::string& s) { return d.ChooseFileToOpen("Import", s, ""); },
         existing},
        {"save, chosen", save, fresh},
        {"open, cancelled",
         [](QtDialogs& d, const std::string& s) { return d.ChooseFileToOpen("Import", s, ""); },
         ""},
        {"save, cancelled", save, ""},
        {"save, the ending added", save, fresh, folder.filePath("new").toStdString()},
        {"save, replacing with the ending added is asked", save, existing,
         folder.filePath("sheet").toStdString(), true},
    };
    for (const Case& c : cases) {
        QtDialogs dialogs;
        const DialogAnswer answer(QString::fromStdString(c.typed));
        EXPECT_EQ(c.pick(dialogs, folder.path().toStdString()), c.chosen) << c.name;
        EXPECT_EQ(answer.Asked(), c.asked) << c.name;
    }
}

}  // namespace
}  // namespace tessarine
