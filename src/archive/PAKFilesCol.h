#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "archive/PAKFileClass.h"

namespace tessarine {

// The ordered member list of an archive, addressed by 1-based position or by an optional
// unique key. It holds shared references: a member added here is shared with its creator.
class PAKFilesCol {
  public:
    using const_iterator = std::vector<std::shared_ptr<PAKFileClass>>::const_iterator;

    PAKFilesCol();

    // Appends the member; a non-empty sKey must not be in use yet.
    std::shared_ptr<PAKFileClass> Add(std::shared_ptr<PAKFileClass> PAKFile,
                                      const std::string& sKey = "");

    // A position outside 1..Count or an unknown key throws std::out_of_range.
    std::shared_ptr<PAKFileClass> Item(std::int32_t vntIndexKey) const;
    std::shared_ptr<PAKFileClass> Item(const std::string& vntIndexKey) const;
    void Remove(std::int32_t vntIndexKey);
    void Remove(const std::string& vntIndexKey);

    std::int32_t Count() const;
    void Clear();

    const_iterator begin() const { return Members_.begin(); }
    const_iterator end() const { return Members_.end(); }

  private:
    std::size_t IndexOf(std::int32_t position) const;
    void RemoveAt(std::size_t index);

    std::vector<std::shared_ptr<PAKFileClass>> Members_;
    std::vector<std::string> Keys_;  // beside Members_, "" for a member added without a key
    std::unordered_map<std::string, std::shared_ptr<PAKFileClass>> ByKey_;
};

}  // namespace tessarine
