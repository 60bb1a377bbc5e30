/*
 * Keeps texts and lists of texts in Qt's native user settings, converting through QString. A
 * missing key reads as an empty text or an empty list.
 */
#include "platform/qt/QtSettingsStore.h"

#include <QStringList>

namespace tessarine {

QtSettingsStore::QtSettingsStore()
    : Settings_(QSettings::NativeFormat, QSettings::UserScope, "Tessarine", "Tessarine") {}

std::string QtSettingsStore::Text(const std::string& Key) const {
    return Settings_.value(QString::fromStdString(Key)).toString().toStdString();
}

void QtSettingsStore::Text(const std::string& Key, const std::string& vData) {
    Settings_.setValue(QString::fromStdString(Key), QString::fromStdString(vData));
}

std::vector<std::string> QtSettingsStore::TextList(const std::string& Key) const {
    std::vector<std::string> texts;
    for (const QString& text : Settings_.value(QString::fromStdString(Key)).toStringList()) {
        texts.push_back(text.toStdString());
    }
    return texts;
}

void QtSettingsStore::TextList(const std::string& Key, const std::vector<std::string>& vData) {
    QStringList texts;
    for (const std::string& text : vData) {
        texts.append(QString::fromStdString(text));
    }
    // The whole list is stored under one key and replaces any earlier value there.
    Settings_.setValue(QString::fromStdString(Key), texts);
}

}  // namespace tessarine
