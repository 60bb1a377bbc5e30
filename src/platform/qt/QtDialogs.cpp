#include "platform/qt/QtDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace tessarine {

void QtDialogs::ShowMessage(MessageIcon Icon, const std::string& Title, const std::string& Text) {
    QMessageBox box(Icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information,
                    QString::fromStdString(Title), QString::fromStdString(Text), QMessageBox::Ok,
                    Owner_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string QtDialogs::ChooseFolder(const std::string& Title) {
    // Only local folders can be chosen: the dialog offers no other places.
    const QString folder = QFileDialog::getExistingDirectory(Owner_, QString::fromStdString(Title),
                                                             QString(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) {
        return "";
    }
    return QFile::encodeName(QDir::toNativeSeparators(folder)).toStdString();
}

}  // namespace tessarine
