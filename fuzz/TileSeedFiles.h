#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileService.h"
#include "tiles/TilesClass.h"

namespace tessarine {

// Builds the tile files that the two tile seed programs start their fuzzers from: files of our
// own writer, and the same with the pad byte, short lengths and foreign chunks readers meet.

inline std::string TileFileOf(const std::vector<std::string>& tiles) {
    TilesClass set;
    set.Count(static_cast<std::int16_t>(tiles.size()));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        set.Tile(static_cast<std::int16_t>(i + 1), tiles[i]);
    }
    return set.Compress();
}

// A tile whose pixels run through the given colours.
inline std::string SeedTile(const std::vector<int>& colours) {
    std::string tile(256, '\0');
    for (std::size_t i = 0; i < tile.size(); ++i) {
        tile[i] = static_cast<char>(colours[(i * 7 + i / 16) % colours.size()]);
    }
    return tile;
}

inline void SetFormLength(std::string& file) {
    const auto length = static_cast<std::uint32_t>(file.size() - 8);
    for (int i = 0; i < 4; ++i) {
        file[static_cast<std::size_t>(4 + i)] = static_cast<char>(length >> (24 - 8 * i) & 0xFF);
    }
}

inline void WriteTileSeeds(const std::filesystem::path& folder) {
    const std::string twoColours = SeedTile({200, 37});
    const std::string sixteen = SeedTile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 250});
    const std::string threeColours = SeedTile({9, 3, 5});

    std::vector<std::string> seeds;
    seeds.push_back(TileFileOf({twoColours}));
    seeds.push_back(TileFileOf({threeColours, sixteen, SeedTile({5, 9, 3}), twoColours}));

    // Eleven tiles make the RTBL data odd: the file then ends with a pad byte.
    std::string padded = TileFileOf(std::vector<std::string>(11, sixteen));
    padded.push_back('\0');
    seeds.push_back(padded);

    // The last chunk states one byte less than it holds.
    std::string shortLength = TileFileOf({sixteen, twoColours, threeColours});
    shortLength[shortLength.size() - 4] = '\x02';
    seeds.push_back(shortLength);

    // A foreign chunk after SINF is read as part of it.
    std::string foreign = TileFileOf({threeColours, twoColours});
    foreign.insert(24, std::string("JUNK\0\0\0\x02xy", 10));
    SetFormLength(foreign);
    seeds.push_back(foreign);

    seeds.push_back(std::string("RIFF\0\0\0\x04WAVE", 12));

    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        FileService::WriteBinaryFile(folder / ("seed-" + std::to_string(i + 1) + ".icn"), seeds[i]);
    }
}

}  // namespace tessarine
