#pragma once

#include <string>
#include <vector>

namespace tessarine {

// What the program keeps between runs (the recent folders), by key: the toolkit's settings
// store on the screen, a map in tests. A key never written reads as empty.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    virtual std::string Text(const std::string& Key) const = 0;
    virtual void Text(const std::string& Key, const std::string& vData) = 0;
    virtual std::vector<std::string> TextList(const std::string& Key) const = 0;
    virtual void TextList(const std::string& Key, const std::vector<std::string>& vData) = 0;
};

}  // namespace tessarine
