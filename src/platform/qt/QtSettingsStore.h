#pragma once

#include <QSettings>

#include "platform/SettingsStore.h"

namespace tessarine {

// The settings store of Qt for organization and application "Tessarine": on Linux the file
// Tessarine/Tessarine.conf under XDG_CONFIG_HOME (~/.config without it), in the registry on
// Windows. Texts are kept as UTF-8.
class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();

    std::string Text(const std::string& Key) const override;
    void Text(const std::string& Key, const std::string& vData) override;
    std::vector<std::string> TextList(const std::string& Key) const override;
    void TextList(const std::string& Key, const std::vector<std::string>& vData) override;

  private:
    QSettings Settings_;
};

}  // namespace tessarine
