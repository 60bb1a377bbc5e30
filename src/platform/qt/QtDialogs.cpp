/*
 * Shows Qt's message boxes and file and folder pickers, each run modally and parented to the owner
 * widget set on the object. Titles and texts become QStrings through QString::fromStdString, which
 * reads them as UTF-8. A chosen path comes back with native separators, encoded for the local file
 * system, and a cancelled picker gives an empty string. Start folders go the other way and are
 * decoded from that local encoding.
 */
#include "platform/qt/QtDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tessarine {

void QtDialogs::ShowMessage(MessageIcon Icon, const std::string& Title, const std::string& Text) {
    // Only Stop maps to the critical icon; every other icon shows as information.
    QMessageBox box(Icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information,
                    QString::fromStdString(Title), QString::fromStdString(Text), QMessageBox::Ok,
                    Owner_);
    // Plain text, so a message holding angle brackets or other markup, such as a file name, is
    // shown as written and not read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::AskToProceed(const std::string& Title, const std::string& Text,
                             const std::string& Proceed) {
    // No standard buttons are set here, so the proceed button can carry the caller's caption.
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(Title),
                    QString::fromStdString(Text), QMessageBox::NoButton, Owner_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* proceed =
        box.addButton(QString::fromStdString(Proceed), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Cancel is both the default and the Escape button, so pressing Enter or Escape without
    // choosing picks Cancel.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Returns true only when the clicked button was the proceed button.
    return box.clickedButton() == proceed;
}

namespace {

// A chosen path as the file service takes it; "" stays "" (cancelled).
std::string LocalPath(const QString& Chosen) {
    if (Chosen.isEmpty()) {
        return "";
    }
    // Separators are made native first (on Windows "C:/a" becomes "C:\a"), and then the text is
    // encoded for the local file system.
    return QFile::encodeName(QDir::toNativeSeparators(Chosen)).toStdString();
}

// The inverse of LocalPath, used for the start folder: local-encoded bytes become a QString.
QString FromLocal(const std::string& Path) {
    return QFile::decodeName(QByteArray::fromStdString(Path));
}

}  // namespace

std::string QtDialogs::ChooseFolder(const std::string& Title, const std::string& Start) {
    // Only local folders can be chosen: the dialog offers no other places.
    return LocalPath(QFileDialog::getExistingDirectory(
        Owner_, QString::fromStdString(Title), FromLocal(Start), QFileDialog::ShowDirsOnly));
}

std::string QtDialogs::ChooseFileToSave(const std::string& Title, const std::string& Start,
                                        const std::string& Filter,
                                        const std::string& DefaultSuffix) {
    // The dialog object rather than getSaveFileName: only it takes a default suffix, which
    // it adds before asking whether to replace an existing file.
    QFileDialog dialog(Owner_, QString::fromStdString(Title), FromLocal(Start),
                       QString::fromStdString(Filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(DefaultSuffix));
    // A rejected dialog, or an accepted one with no selection, counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return "";
    }
    // In AnyFile mode one name is chosen, so the first selected file is the answer.
    return LocalPath(dialog.selectedFiles().constFirst());
}

std::string QtDialogs::ChooseFileToOpen(const std::string& Title, const std::string& Start,
                                        const std::string& Filter) {
    return LocalPath(QFileDialog::getOpenFileName(
        Owner_, QString::fromStdString(Title), FromLocal(Start), QString::fromStdString(Filter)));
}

}  // namespace tessarine
