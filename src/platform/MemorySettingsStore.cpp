/*
 * Texts and lists live in separate maps, so one key may hold both; a missing key reads as empty,
 * the same as a stored empty value.
 */
#include "platform/MemorySettingsStore.h"

namespace tessarine {

std::string MemorySettingsStore::Text(const std::string& Key) const {
    const auto found = Texts_.find(Key);
    return found == Texts_.end() ? std::string() : found->second;
}

std::vector<std::string> MemorySettingsStore::TextList(const std::string& Key) const {
    const auto found = Lists_.find(Key);
    return found == Lists_.end() ? std::vector<std::string>() : found->second;
}

}  // namespace tessarine
