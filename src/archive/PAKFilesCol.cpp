/*
 * Keeps archive members in the order they were added, reachable by 1-based position or by an
 * optional string key. Three containers stay in step. Members_ and Keys_ share indexes, and ByKey_
 * maps each non-empty key to the same shared pointer that Members_ holds. Add fills all three, and
 * both kinds of Remove go through RemoveAt, which drops the map entry together with both vector
 * entries.
 */
#include "archive/PAKFilesCol.h"

#include <algorithm>
#include <stdexcept>

#include "platform/CheckedInt.h"

namespace tessarine {
namespace {

[[noreturn]] void ThrowUnknownKey(const std::string& key) {
    throw std::out_of_range("No archive member has the key \"" + key + "\"");
}

// Room for one more element, growing geometrically so that appending stays linear overall.
template <typename Element>
void MakeRoomForOne(std::vector<Element>& elements) {
    // Reserving ahead means the push_back calls in Add cannot reallocate and so cannot throw. From
    // empty, capacity becomes at least 16, then at least 48 once 16 are held, then at least 112.
    if (elements.size() == elements.capacity()) {
        elements.reserve(elements.size() * 2 + 16);
    }
}

}  // namespace

PAKFilesCol::PAKFilesCol() {
    Clear();
}

std::shared_ptr<PAKFileClass> PAKFilesCol::Add(std::shared_ptr<PAKFileClass> PAKFile,
                                               const std::string& sKey) {
    if (!PAKFile) {
        throw std::invalid_argument("An archive member added to the list must not be null");
    }
    // The duplicate check runs before anything changes, so a refused key leaves the list as it
    // was. An empty key is never checked or mapped, so any number of unkeyed members may be added.
    if (!sKey.empty() && ByKey_.count(sKey) != 0) {
        throw std::runtime_error("The key \"" + sKey + "\" already belongs to an archive member");
    }
    MakeRoomForOne(Members_);
    MakeRoomForOne(Keys_);
    if (!sKey.empty()) {
        // The map insert is the one step left that can still throw, and it runs while neither
        // vector has changed yet.
        ByKey_.emplace(sKey, PAKFile);
    }
    // Nothing below can throw once both vectors have room, so the three stay in step.
    Members_.push_back(PAKFile);
    Keys_.push_back(sKey);
    return PAKFile;
}

std::shared_ptr<PAKFileClass> PAKFilesCol::Item(std::int32_t vntIndexKey) const {
    return Members_[IndexOf(vntIndexKey)];
}

std::shared_ptr<PAKFileClass> PAKFilesCol::Item(const std::string& vntIndexKey) const {
    const auto found = ByKey_.find(vntIndexKey);
    if (found == ByKey_.end()) {
        ThrowUnknownKey(vntIndexKey);
    }
    return found->second;
}

void PAKFilesCol::Remove(std::int32_t vntIndexKey) {
    RemoveAt(IndexOf(vntIndexKey));
}

void PAKFilesCol::Remove(const std::string& vntIndexKey) {
    if (ByKey_.count(vntIndexKey) == 0) {
        ThrowUnknownKey(vntIndexKey);
    }
    // The map only tells whether the key exists. Its position comes from a linear search of Keys_,
    // which holds the same non-empty keys. Remove("") always throws, since "" is never mapped.
    const auto key = std::find(Keys_.begin(), Keys_.end(), vntIndexKey);
    RemoveAt(static_cast<std::size_t>(key - Keys_.begin()));
}

std::int32_t PAKFilesCol::Count() const {
    return ToInt32(static_cast<std::int64_t>(Members_.size()), "number of archive members");
}

void PAKFilesCol::Clear() {
    Members_.clear();
    Keys_.clear();
    ByKey_.clear();
}

std::size_t PAKFilesCol::IndexOf(std::int32_t position) const {
    // Position 1 maps to index 0. With 3 members, position 3 gives index 2, while 0, negatives and
    // 4 throw.
    if (position < 1 || static_cast<std::size_t>(position) > Members_.size()) {
        throw std::out_of_range("Archive member position " + std::to_string(position) +
                                " is outside 1.." + std::to_string(Members_.size()));
    }
    return static_cast<std::size_t>(position) - 1;
}

void PAKFilesCol::RemoveAt(std::size_t index) {
    // An unkeyed member has "" here and no map entry, so only the vectors change.
    if (!Keys_[index].empty()) {
        ByKey_.erase(Keys_[index]);
    }
    Members_.erase(Members_.begin() + static_cast<std::ptrdiff_t>(index));
    Keys_.erase(Keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace tessarine
