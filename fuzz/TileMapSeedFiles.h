#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileService.h"
#include "tilemaps/TileMapTable.h"

namespace tessarine {

// Builds the tile map files that the two tile map seed programs start their fuzzers from.

// 16-bit little-endian words as file bytes.
inline std::string TileMapBytes(const std::vector<int>& words) {
    std::string bytes;
    bytes.reserve(2 * words.size());
    for (int word : words) {
        bytes.push_back(static_cast<char>(word & 0xFF));
        bytes.push_back(static_cast<char>((word >> 8) & 0xFF));
    }
    return bytes;
}

// A file in the writer's layout (27 entries, cells from word 28, the end mark 0) whose map i
// holds counts[i - 1] words of tile numbers.
inline std::string TileMapFileWithCounts(const std::vector<int>& counts) {
    std::vector<int> words = {27};
    int offset = 28;
    for (int i = 0; i < 26; ++i) {
        words.push_back(offset);
        offset += i < static_cast<int>(counts.size()) ? counts[i] : 0;
    }
    words.push_back(0);
    for (int k = 0; words.size() < static_cast<std::size_t>(offset); ++k) {
        words.push_back(k % 512);
    }
    return TileMapBytes(words);
}

// Word counts that give every map `frames` whole frames.
inline std::vector<int> WholeFrames(int frames) {
    std::vector<int> counts;
    for (int i = 0; i < 26; ++i) {
        counts.push_back(frames * kTileMapTable[i].Width * kTileMapTable[i].Height);
    }
    return counts;
}

inline void WriteSeed(const std::filesystem::path& folder, const std::string& name,
                      const std::string& data) {
    FileService::WriteBinaryFile(folder / name, data);
}

}  // namespace tessarine
