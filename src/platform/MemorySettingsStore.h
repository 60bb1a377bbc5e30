#pragma once

#include <map>

#include "platform/SettingsStore.h"

namespace tessarine {

// A settings store without a file, for tests: it lives as long as the object does.
class MemorySettingsStore : public SettingsStore {
  public:
    std::string Text(const std::string& Key) const override;
    void Text(const std::string& Key, const std::string& vData) override { Texts_[Key] = vData; }
    std::vector<std::string> TextList(const std::string& Key) const override;
    void TextList(const std::string& Key, const std::vector<std::string>& vData) override {
        Lists_[Key] = vData;
    }

  private:
    std::map<std::string, std::string> Texts_;
    std::map<std::string, std::vector<std::string>> Lists_;
};

}  // namespace tessarine
