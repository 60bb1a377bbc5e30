#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/FileService.h"
#include "platform/qt/QtDialogs.h"

namespace tessarine {
namespace {

using Picker = std::function<std::string(QtDialogs&, const std::string& Start)>;

// Answers the file dialog while it is up: types Name into it and accepts, or cancels for "".
class DialogAnswer {
  public:
    explicit DialogAnswer(QString Name) {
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

  private:
    QTimer Timer_;
};

TEST(QtFileDialogsTest, ThePickersGiveTheChosenFileOrNothing) {
    QTemporaryDir folder;
    const std::string existing = folder.filePath("sheet.png").toStdString();
    FileService::WriteBinaryFile(existing, "x");
    const std::string fresh = folder.filePath("new.png").toStdString();
    struct Case {
        const char* name;
        Picker pick;
        std::string chosen;
    };
    const Case cases[] = {
        {"open, chosen",
         [](QtDialogs& d, const std::string& s) { return d.ChooseFileToOpen("Import", s, ""); },
         existing},
        {"save, chosen",
         [](QtDialogs& d, const std::string& s) { return d.ChooseFileToSave("Export", s, ""); },
         fresh},
        {"open, cancelled",
         [](QtDialogs& d, const std::string& s) { return d.ChooseFileToOpen("Import", s, ""); },
         ""},
        {"save, cancelled",
         [](QtDialogs& d, const std::string& s) { return d.ChooseFileToSave("Export", s, ""); },
         ""},
    };
    for (const Case& c : cases) {
        QtDialogs dialogs;
        const DialogAnswer answer(QString::fromStdString(c.chosen));
        EXPECT_EQ(c.pick(dialogs, folder.path().toStdString()), c.chosen) << c.name;
    }
}

}  // namespace
}  // namespace tessarine
