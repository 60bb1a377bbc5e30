// Writes the seed corpus of fuzz_tilemaps_roundtrip: tile map files that read well, from small
// ones to the largest file the writer can write, and some the writer must refuse.
#include <filesystem>
#include <iostream>
#include <vector>

#include "TileMapSeedFiles.h"

int main(int argc, char** argv) {
    using namespace tessarine;
    if (argc != 2) {
        std::cerr << "usage: seeds_tilemaps_roundtrip FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    // 26 entries: the last is the end mark, rewritten as an empty map 26 and a new end mark.
    std::vector<int> twentySix = {26, 27};
    twentySix.resize(26, 28);
    twentySix.push_back(0);
    twentySix.push_back(9);
    // Maps 1 to 10 start before each other, so each runs to the end: too much to write.
    std::vector<int> overlapping = {27, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11};
    overlapping.resize(27, 3500);
    overlapping.push_back(0);
    overlapping.resize(3500, 7);

    WriteSeed(folder, "one-frame-each", TileMapFileWithCounts(WholeFrames(1)));
    WriteSeed(folder, "largest", TileMapFileWithCounts({32767 - 28}));
    WriteSeed(folder, "twenty-six-entries", TileMapBytes(twentySix));
    WriteSeed(folder, "overlapping", TileMapBytes(overlapping));
    WriteSeed(folder, "too-few-entries", TileMapBytes({3, 4, 5, 0, 1}));
    return 0;
}
