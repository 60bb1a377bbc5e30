#include "tilemaps/TileMapClass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessarine {
namespace {

using Words = std::vector<int>;

// Little-endian 16-bit words as the bytes of a file, written here without the class's own code.
std::string Bytes(const Words& words) {
    std::string bytes;
    for (int word : words) {
        bytes.push_back(static_cast<char>(word & 0xFF));
        bytes.push_back(static_cast<char>((word >> 8) & 0xFF));
    }
    return bytes;
}

// A tile map file laid out as the writer lays it out: 27 index entries, the cells of map 1 at
// word 28, each further map right after the previous one, the end mark 0. `cells[i]` holds the
// words of map i + 1; maps not given are empty.
std::string MapFile(const std::vector<Words>& cells) {
    Words index = {27};
    Words body;
    for (int i = 0; i < 26; ++i) {
        index.push_back(28 + static_cast<int>(body.size()));
        if (i < static_cast<int>(cells.size())) {
            body.insert(body.end(), cells[i].begin(), cells[i].end());
        }
    }
    index.push_back(0);
    index.insert(index.end(), body.begin(), body.end());
    return Bytes(index);
}

Words Counting(int from, int count) {
    Words words;
    for (int i = 0; i < count; ++i) {
        words.push_back(from + i);
    }
    return words;
}

// Every map holds some frames; map 26, the last before the end mark, runs to the end of the file.
std::vector<Words> SampleCells() {
    std::vector<Words> cells(26);
    cells[0] = {5, 6, 7};           // "Rock craters", 1 x 1, three frames
    cells[10] = Counting(100, 18);  // "House Palace", 3 x 3, two frames
    cells[11] = {9, 8, 7, 6};       // "Light Vehicle Factory", 2 x 2, one frame
    cells[20] = Counting(300, 6);   // "Spice Refinery", 3 x 2, one frame
    cells[25] = {32767, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // "Radar Outpost", three frames
    return cells;
}

// Runs `action` and expects a TileMapError whose message holds `message`.
template <typename Action>
void ExpectTileMapError(Action action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "no error; expected: " << message;
    } catch (const TileMapError& error) {
        EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
}

TileMapClass Decoded(const std::string& data) {
    TileMapClass maps;
    maps.Decompress(data);
    return maps;
}

void ExpectSameMaps(const TileMapClass& actual, const TileMapClass& expected) {
    ASSERT_EQ(actual.Count(), expected.Count());
    for (std::int16_t i = 0; i <= expected.Count() + 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual.Title(i), expected.Title(i));
        EXPECT_EQ(actual.Width(i), expected.Width(i));
        EXPECT_EQ(actual.Height(i), expected.Height(i));
        ASSERT_EQ(actual.Frames(i), expected.Frames(i));
        const std::int16_t cells = expected.Frames(i) * expected.Width(i) * expected.Height(i);
        for (std::int16_t k = 1; k <= cells; ++k) {
            EXPECT_EQ(actual.Tile(i, 1, k, 1), expected.Tile(i, 1, k, 1));
        }
    }
}

TEST(TileMapClassTest, ReadsTitlesSizesFramesAndCellsOfAFile) {
    const TileMapClass maps = Decoded(MapFile(SampleCells()));
    EXPECT_EQ(maps.Count(), 26);
    EXPECT_EQ(maps.Title(1), "Rock craters");
    EXPECT_EQ(maps.Title(11), "House Palace");
    EXPECT_EQ(maps.Width(14), 3);
    EXPECT_EQ(maps.Height(14), 2);
    EXPECT_EQ(maps.Title(26), "Radar Outpost");
    EXPECT_EQ(maps.Frames(1), 3);
    EXPECT_EQ(maps.Frames(2), 0);
    EXPECT_EQ(maps.Frames(11), 2);
    EXPECT_EQ(maps.Frames(12), 1);
    EXPECT_EQ(maps.Tile(1, 3, 1, 1), 7);
    // Frame 2, row 3, column 2 of a 3 x 3 map is cell 9 + 6 + 2 = 17.
    EXPECT_EQ(maps.Tile(11, 2, 2, 3), 116);
    EXPECT_EQ(maps.Tile(12, 1, 2, 2), 6);
    EXPECT_EQ(maps.Tile(21, 1, 3, 2), 305);
}

TEST(TileMapClassTest, WritesTheFileItReadsAndReadsBackTheSameMaps) {
    const std::string file = MapFile(SampleCells());
    const TileMapClass maps = Decoded(file);
    const std::string written = maps.Compress();
    EXPECT_EQ(written, file);
    const TileMapClass again = Decoded(written);
    ExpectSameMaps(again, maps);
    EXPECT_EQ(again.Title(27), "End of file");
}

TEST(TileMapClassTest, LastMapRunsToTheEndOfTheFile) {
    const TileMapClass maps = Decoded(MapFile(SampleCells()));
    EXPECT_EQ(maps.Frames(26), 3);
    EXPECT_EQ(maps.Tile(26, 1, 1, 1), 32767);
    EXPECT_EQ(maps.Tile(26, 3, 2, 2), 10);
    EXPECT_EQ(maps.Frames(27), 0);
}

TEST(TileMapClassTest, RoundsFrameCountsHalvesToEven) {
    struct Case {
        int words;
        int frames;
    };
    // Map 12 is 2 x 2; map 13 follows it, so a rounded-up last frame takes map 13's first words.
    for (const Case& c : {Case{10, 2}, Case{14, 4}, Case{9, 2}, Case{11, 3}, Case{1, 0}}) {
        SCOPED_TRACE(c.words);
        std::vector<Words> cells(26);
        cells[11] = Counting(1, c.words);
        cells[12] = Counting(500, 6);
        const TileMapClass maps = Decoded(MapFile(cells));
        EXPECT_EQ(maps.Frames(12), c.frames);
        EXPECT_EQ(maps.Frames(13), 1);
        if (c.words == 14) {
            EXPECT_EQ(maps.Tile(12, 4, 1, 1), 13);
            EXPECT_EQ(maps.Tile(12, 4, 1, 2), 500);
            EXPECT_EQ(maps.Tile(12, 4, 2, 2), 501);
        }
    }
}

TEST(TileMapClassTest, MapBeforeASmallerStartRunsToTheEnd) {
    // Three entries: map 1 at word 6, map 2 at word 4, the end mark; 8 words in all.
    const TileMapClass maps = Decoded(Bytes({3, 6, 4, 0, 40, 41, 42, 43}));
    EXPECT_EQ(maps.Count(), 2);
    EXPECT_EQ(maps.Frames(1), 2);
    EXPECT_EQ(maps.Tile(1, 2, 1, 1), 43);
    EXPECT_EQ(maps.Frames(2), 4);
    EXPECT_EQ(maps.Tile(2, 1, 1, 1), 40);
}

TEST(TileMapClassTest, OutOfRangeIndexesGiveNeutralValues) {
    const TileMapClass maps = Decoded(MapFile(SampleCells()));
    for (std::int16_t index : {-1, 0, 28, 32767}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(maps.Title(index), "Unknown");
        EXPECT_EQ(maps.Width(index), 0);
        EXPECT_EQ(maps.Height(index), 0);
        EXPECT_EQ(maps.Frames(index), 0);
        EXPECT_EQ(maps.Tile(index, 1, 1, 1), 0);
    }
    EXPECT_EQ(maps.Title(27), "End of file");
    EXPECT_EQ(maps.Width(27), 0);

    const TileMapClass empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Title(1), "Unknown");
}

TEST(TileMapClassTest, PlainSettersChangeNothing) {
    TileMapClass maps = Decoded(MapFile(SampleCells()));
    maps.Title(11, "Palace");
    maps.Width(11, 5);
    maps.Height(11, 5);
    maps.Frames(11, 9);
    EXPECT_EQ(maps.Title(11), "House Palace");
    EXPECT_EQ(maps.Width(11), 3);
    EXPECT_EQ(maps.Height(11), 3);
    EXPECT_EQ(maps.Frames(11), 2);
}

TEST(TileMapClassTest, SetsATileThatTheWriterThenStores) {
    TileMapClass maps = Decoded(MapFile(SampleCells()));
    maps.Tile(12, 1, 1, 2, 444);
    EXPECT_EQ(maps.Tile(12, 1, 1, 2), 444);
    std::vector<Words> expected = SampleCells();
    expected[11][2] = 444;
    EXPECT_EQ(maps.Compress(), MapFile(expected));
}

TEST(TileMapClassTest, ColumnBeyondTheWidthAddressesTheNextRow) {
    TileMapClass maps = Decoded(MapFile(SampleCells()));
    EXPECT_EQ(maps.Tile(12, 1, 3, 1), maps.Tile(12, 1, 1, 2));
    maps.Tile(11, 1, 10, 1, 77);  // cell 10: frame 2, row 1, column 1
    EXPECT_EQ(maps.Tile(11, 2, 1, 1), 77);
}

TEST(TileMapClassTest, CellsOutsideAMapReadZeroAndIgnoreStores) {
    struct Case {
        std::int16_t index, frame, x, y;
    };
    const Case cases[] = {
        {27, 1, 1, 1},  // the end mark has no cells
        {2, 1, 1, 1},   // a map without frames
        {12, 2, 1, 1},  // beyond the last frame
        {12, 0, 1, 1},  // before the first frame
        {12, 1, 0, 1},  // before the first cell
        {12, 1, 1, 3},  // past the last row of the only frame
        {1, 1, -32768, -32768}, {11, 32767, 32767, 32767}, {28, 1, 1, 1},
    };
    TileMapClass maps = Decoded(MapFile(SampleCells()));
    const std::string before = maps.Compress();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.frame << " " << c.x << " " << c.y);
        EXPECT_EQ(maps.Tile(c.index, c.frame, c.x, c.y), 0);
        maps.Tile(c.index, c.frame, c.x, c.y, 1234);
        EXPECT_EQ(maps.Tile(c.index, c.frame, c.x, c.y), 0);
    }
    EXPECT_EQ(maps.Compress(), before);
}

TEST(TileMapClassTest, EmptyDataLeavesNoMaps) {
    TileMapClass maps = Decoded(MapFile(SampleCells()));
    maps.Decompress("");
    EXPECT_EQ(maps.Count(), 0);
    EXPECT_EQ(maps.Title(1), "Unknown");
}

TEST(TileMapClassTest, ReadsAnIndexWhoseEndMarkIsCutOff) {
    // Two entries, but the data stops after the first: the missing end mark reads as 0.
    const TileMapClass maps = Decoded(Bytes({2, 2}));
    EXPECT_EQ(maps.Count(), 1);
    EXPECT_EQ(maps.Frames(1), 0);
    EXPECT_EQ(maps.Title(2), "Sand craters");
}

TEST(TileMapClassTest, MalformedFilesAreRefusedAndKeepTheMaps) {
    struct Case {
        const char* name;
        std::string data;
        const char* message;
    };
    std::string bigWord = MapFile(SampleCells());
    bigWord[2 * 30] = '\0';
    bigWord[2 * 30 + 1] = static_cast<char>(0x80);
    Words index28(29, 0);
    index28[0] = 28;
    Words longMap = {2, 3, 0};
    longMap.resize(3 + 32768, 1);
    const Case cases[] = {
        {"odd length", MapFile(SampleCells()) + '\0', "is 143 bytes long, not a whole number"},
        {"word of 32768", bigWord, "word at byte offset 60 is 32768, beyond the 16-bit limit"},
        {"word of 65535", Bytes({1, 0xFFFF}), "word at byte offset 2 is 65535"},
        {"index above 27", Bytes(index28), "index has 28 entries, more than the 27"},
        {"index beyond the data", Bytes({4, 0}), "index of 4 entries reaches beyond the 2 words"},
        {"rounded frames beyond the data",
         Bytes({27, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28,
                28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 0,
                1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14}),
         "tile map 26 (\"Radar Outpost\"): 4 frames of 4 cells from word offset 28 reach word "
         "offset 44, beyond the 42 words read"},
        {"map starting beyond the data", Bytes({2, 100, 0}),
         "tile map 1 (\"Rock craters\") starts at word offset 100, beyond the 3 words read"},
        {"frame count beyond 16 bits", Bytes(longMap),
         "tile map 1 (\"Rock craters\") has 32768 frames, beyond the 16-bit limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileMapClass maps = Decoded(MapFile(SampleCells()));
        ExpectTileMapError([&] { maps.Decompress(c.data); }, c.message);
        ExpectSameMaps(maps, Decoded(MapFile(SampleCells())));
    }
}

TEST(TileMapClassTest, WritesNothingWithoutMapsOneToTwentySix) {
    for (const TileMapClass& maps :
         {TileMapClass(), Decoded(Bytes({25, 0}) + Bytes(Words(25, 0)))}) {
        ExpectTileMapError([&] { maps.Compress(); }, "needs maps 1 to 26");
    }
}

TEST(TileMapClassTest, WritesTwentySixEntriesAsTwentySevenWithTheEndMark) {
    // Map 26 is the end mark of this file; it is written as an empty map before a new end mark.
    Words file = {26, 27};
    for (int i = 1; i < 26; ++i) {
        file.push_back(i == 25 ? 0 : 28);
    }
    file.push_back(9);  // map 1: one cell, from word 27 to the start of map 2
    std::vector<Words> expected(26);
    expected[0] = {9};
    EXPECT_EQ(Decoded(Bytes(file)).Compress(), MapFile(expected));
}

TEST(TileMapClassTest, WritesUpTo32767WordsAndRefusesMore) {
    std::vector<Words> cells(26);
    cells[0] = Counting(0, 32767 - 28);
    const std::string largest = MapFile(cells);
    EXPECT_EQ(Decoded(largest).Compress(), largest);

    // Maps 1 to 10 start at words 20 down to 11, so each runs to the end: 10 x ~4000 cells.
    Words overlapping = {27};
    for (int i = 0; i < 26; ++i) {
        overlapping.push_back(i < 10 ? 20 - i : 4000);
    }
    overlapping.push_back(0);
    overlapping.resize(4000, 3);
    const TileMapClass maps = Decoded(Bytes(overlapping));
    ExpectTileMapError([&] { maps.Compress(); },
                       "would be 39873 words long, beyond the limit of 32767");
}

TEST(TileMapClassTest, RefusesToWriteANegativeTileNumber) {
    TileMapClass maps = Decoded(MapFile(SampleCells()));
    maps.Tile(12, 1, 2, 1, -1);
    ExpectTileMapError([&] { maps.Compress(); },
                       "tile map 12 (\"Light Vehicle Factory\"), cell 2 holds -1, outside the "
                       "tile numbers 0..32767");
}

}  // namespace
}  // namespace tessarine
