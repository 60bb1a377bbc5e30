/*
 * Returns the per-user data folder that Qt reports as writable for this application, converted
 * through UTF-16.
 */
#include "platform/qt/QtDataFolder.h"

#include <QStandardPaths>

namespace tessarine {

std::filesystem::path QtDataFolder::Path() const {
    return std::filesystem::path(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdU16String());
}

}  // namespace tessarine
