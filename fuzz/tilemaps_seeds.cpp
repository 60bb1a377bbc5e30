// Writes the seed corpus of fuzz_tilemaps: tile map files of every shape the reader meets, well
// formed and not.
#include <filesystem>
#include <iostream>
#include <vector>

#include "TileMapSeedFiles.h"

int main(int argc, char** argv) {
    using namespace tessarine;
    if (argc != 2) {
        std::cerr << "usage: seeds_tilemaps FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    std::vector<int> rounded(26, 0);
    rounded[11] = 14;  // a 2 x 2 map of 3.5 frames, rounded up into the next map's words
    rounded[12] = 6;
    std::string wideWord = TileMapFileWithCounts({3});
    wideWord[2 * 29 + 1] = static_cast<char>(0x80);

    WriteSeed(folder, "empty", "");
    WriteSeed(folder, "two-frames-each", TileMapFileWithCounts(WholeFrames(2)));
    WriteSeed(folder, "rounded", TileMapFileWithCounts(rounded));
    WriteSeed(folder, "end-mark-cut-off", TileMapBytes({2, 2}));
    WriteSeed(folder, "smaller-start", TileMapBytes({3, 6, 4, 0, 40, 41, 42, 43}));
    WriteSeed(folder, "odd-length", TileMapFileWithCounts({1}) + '\x01');
    WriteSeed(folder, "wide-word", wideWord);
    WriteSeed(folder, "start-beyond-data", TileMapBytes({2, 100, 0}));
    return 0;
}
