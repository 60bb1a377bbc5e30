#pragma once

// Small builders for hand-made ICN tile files and tile sets, so that each test states the bytes
// it feeds the decoder without going through the encoder under test.

#include "tiles/TilesClass.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::testing {

inline std::string BigEndian32(std::uint32_t n) {
    return {static_cast<char>(n >> 24), static_cast<char>(n >> 16 & 0xFF),
            static_cast<char>(n >> 8 & 0xFF), static_cast<char>(n & 0xFF)};
}

// A chunk whose stated length is the length of its data, or `stated` when given.
inline std::string Chunk(std::string_view id, std::string_view data, std::int64_t stated = -1) {
    const auto length = static_cast<std::uint32_t>(stated < 0 ? data.size() : stated);
    return std::string(id) + BigEndian32(length) + std::string(data);
}

// "FORM", its length, "ICON", then the chunks as given.
inline std::string IconForm(std::string_view chunks) {
    return "FORM" + BigEndian32(static_cast<std::uint32_t>(4 + chunks.size())) + "ICON" +
           std::string(chunks);
}

inline std::string SinfChunk() {
    return Chunk("SINF", std::string_view("\x02\x02\x03\x04", 4));
}

// SSET data: the 8-byte header, then `tiles` tiles whose packed bytes are all `packed`.
inline std::string SsetData(std::size_t tiles, char packed = 0) {
    return std::string(8, '\0') + std::string(128 * tiles, packed);
}

inline std::string SolidTile(int colour) {
    return std::string(256, static_cast<char>(colour));
}

inline TilesClass TilesWith(const std::vector<std::string>& tiles) {
    TilesClass set;
    set.Count(static_cast<std::int16_t>(tiles.size()));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        set.Tile(static_cast<std::int16_t>(i + 1), tiles[i]);
    }
    return set;
}

inline std::vector<std::string> TilesOf(const TilesClass& set) {
    std::vector<std::string> tiles;
    for (std::int16_t i = 1; i <= set.Count(); ++i) {
        tiles.push_back(set.Tile(i));
    }
    return tiles;
}

// The chunks of a file laid out as the writer lays them out, by ID.
inline std::map<std::string, std::string> ChunksOf(const std::string& file) {
    std::map<std::string, std::string> chunks;
    std::size_t p = 12;
    while (p + 8 <= file.size()) {
        std::uint32_t length = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            length = length * 256 + static_cast<unsigned char>(file[p + 4 + i]);
        }
        chunks[file.substr(p, 4)] = file.substr(p + 8, length);
        p += 8 + length;
    }
    return chunks;
}

}  // namespace tessarine::testing
