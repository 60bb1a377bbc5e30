#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

// The status line's words after the commands that read or write files, and before the first
// open: what was done and where, so the user knows which folder "&Save" writes. Counts are
// written out with their nouns; the time is the local clock's hours and minutes.
namespace StatusTexts {

std::string OpenHint();
std::string Opened(std::int16_t Tiles, std::int16_t TileMaps, const std::string& Archive);
std::string Saved(std::int16_t Tiles, std::int16_t TileMaps, const std::string& Archive);
std::string Exported(std::int16_t Tiles, const std::string& Sheet);
std::string Imported(std::int16_t Tiles, const std::string& Sheet);
// The tool strip's words for the tool under the pointer (1 pen, 2 replacer, 3 pick); "" for
// none.
std::string ToolName(std::int16_t Tool);

}  // namespace StatusTexts
}  // namespace tessarine
