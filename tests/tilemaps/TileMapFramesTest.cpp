/*
 * Tests the frame edits of TileMapClass: inserting a copy of a frame or a frame of given cells,
 * removing a frame and swapping two. For each it checks the resulting frames, the single report an
 * attached observer gets, that the following map stays whole, that out-of-range calls change
 * nothing, that the written file reads back, and that the file's 32767-word limit is enforced.
 * FileOf builds the file bytes and FramesOf reads the frames back. Recorder turns observer calls
 * into text lines. FramedMaps decodes the sample maps and only then attaches the recorder, so
 * Lines starts empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tilemaps/TileMapClass.h"
#include "tilemaps/TileMapsObserver.h"

namespace tessarine {
namespace {

using Cells = std::vector<std::int16_t>;

// A tile map file in the writer's layout: map i + 1 holds Maps[i]; maps not given are empty.
std::string FileOf(const std::vector<Cells>& Maps) {
    // The first index word is the entry count, 27: 26 maps plus the end mark. Each map starts at
    // 28 (just past the index) plus the body words written so far. For example, with maps 1 to 11
    // empty, map 12 starts at 28 and map 13 at 28 + 12 = 40.
    std::vector<int> words = {27};
    std::vector<int> body;
    for (std::size_t i = 0; i < 26; ++i) {
        words.push_back(28 + static_cast<int>(body.size()));
        if (i < Maps.size()) {
            body.insert(body.end(), Maps[i].begin(), Maps[i].end());
        }
    }
    words.push_back(0);
    words.insert(words.end(), body.begin(), body.end());
    std::string bytes;
    for (const int word : words) {
        // Low byte first, then the high byte, as the reader expects.
        bytes += static_cast<char>(word & 0xFF);
        bytes += static_cast<char>(word >> 8);
    }
    return bytes;
}

// Every frame of a map, one list of cells each.
std::vector<Cells> FramesOf(const TileMapClass& Maps, std::int16_t Index) {
    std::vector<Cells> frames;
    // A map without frames gives an empty list.
    for (std::int16_t f = 1; f <= Maps.Frames(Index); ++f) {
        frames.push_back(Maps.FrameCells(Index, f));
    }
    return frames;
}

// What the maps reported, one line a change.
class Recorder : public TileMapsObserver {
  public:
    // Only the fact of a cell change is recorded, not its coordinates or values.
    void CellChanged(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                     std::int16_t) override {
        Lines.push_back("cell");
    }
    void FrameInserted(std::int16_t Index, std::int16_t Frame, const Cells& C) override {
        Lines.push_back("inserted " + Describe(Index, Frame, C));
    }
    void FrameRemoved(std::int16_t Index, std::int16_t Frame, const Cells& C) override {
        Lines.push_back("removed " + Describe(Index, Frame, C));
    }
    void FramesSwapped(std::int16_t Index, std::int16_t First, std::int16_t Second) override {
        Lines.push_back("swapped " + std::to_string(Index) + " " + std::to_string(First) + " " +
                        std::to_string(Second));
    }
    void MapsReset() override { Lines.push_back("reset"); }

    std::vector<std::string> Lines;

  private:
    // Gives text such as "12 3: 11 12 13 14" for map 12, frame 3.
    static std::string Describe(std::int16_t Index, std::int16_t Frame, const Cells& C) {
        std::string text = std::to_string(Index) + " " + std::to_string(Frame) + ":";
        for (const std::int16_t cell : C) {
            text += " " + std::to_string(cell);
        }
        return text;
    }
};

// "Light Vehicle Factory" (map 12, 2 x 2) with three frames, "Rock craters" (map 1) with none.
struct FramedMaps {
    FramedMaps() {
        std::vector<Cells> maps(26);
        // 12 cells of a 2 x 2 map make three frames of four. Frame f holds 10(f-1)+1 to 10(f-1)+4,
        // so every cell shows which frame it came from.
        maps[11] = {1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24};
        // Checked after every operation: words inserted into or removed from map 12 must shift map
        // 13's start, not eat into its cells.
        maps[12] = {7, 7, 7, 7, 7, 7};  // the next map, which must stay whole
        tilemaps.Decompress(FileOf(maps));
        tilemaps.Observer(&recorder);
    }

    TileMapClass tilemaps;
    Recorder recorder;
};

// Inheriting FramedMaps lets the tests below reach tilemaps and recorder directly.
class TileMapFramesTest : public ::testing::Test, public FramedMaps {};

TEST_F(TileMapFramesTest, EachOperationChangesTheFramesAndReportsWhatItReplaced) {
    struct Case {
        const char* name;
        // A plain function pointer works because every lambda in the table captures nothing.
        void (*operation)(TileMapClass&);
        std::vector<Cells> frames;
        std::string report;
    };
    const Case cases[] = {
        {"copy of frame 2 after it",
         [](TileMapClass& m) { EXPECT_EQ(m.InsertFrame(12, 2), 3); },
         {{1, 2, 3, 4}, {11, 12, 13, 14}, {11, 12, 13, 14}, {21, 22, 23, 24}},
         "inserted 12 3: 11 12 13 14"},
        {"copy of the last frame",
         [](TileMapClass& m) { EXPECT_EQ(m.InsertFrame(12, 3), 4); },
         {{1, 2, 3, 4}, {11, 12, 13, 14}, {21, 22, 23, 24}, {21, 22, 23, 24}},
         "inserted 12 4: 21 22 23 24"},
        {"first frame removed",
         [](TileMapClass& m) { m.RemoveFrame(12, 1); },
         {{11, 12, 13, 14}, {21, 22, 23, 24}},
         "removed 12 1: 1 2 3 4"},
        {"last frame removed",
         [](TileMapClass& m) { m.RemoveFrame(12, 3); },
         {{1, 2, 3, 4}, {11, 12, 13, 14}},
         "removed 12 3: 21 22 23 24"},
        {"frames 1 and 3 swapped",
         [](TileMapClass& m) { m.SwapFrames(12, 1, 3); },
         {{21, 22, 23, 24}, {11, 12, 13, 14}, {1, 2, 3, 4}},
         "swapped 12 1 3"},
        {"frame given with its cells",
         [](TileMapClass& m) {
             m.InsertFrame(12, 1, {5, 6, 7, 8});
         },
         {{5, 6, 7, 8}, {1, 2, 3, 4}, {11, 12, 13, 14}, {21, 22, 23, 24}},
         "inserted 12 1: 5 6 7 8"},
    };
    for (const Case& c : cases) {
        // A fresh set of maps for each case, so no case sees the frames or report lines of the one
        // before.
        FramedMaps fresh;
        c.operation(fresh.tilemaps);
        EXPECT_EQ(FramesOf(fresh.tilemaps, 12), c.frames) << c.name;
        EXPECT_EQ(fresh.recorder.Lines, std::vector<std::string>{c.report}) << c.name;
        // Map 13's six cells make one frame at 2 x 3.
        EXPECT_EQ(fresh.tilemaps.Frames(13), 1) << c.name;
        EXPECT_EQ(fresh.tilemaps.FrameCells(13, 1), Cells({7, 7, 7, 7, 7, 7})) << c.name;
    }
}

TEST_F(TileMapFramesTest, OutOfRangeMapsAndFramesChangeNothing) {
    const std::string before = tilemaps.Compress();
    // InsertFrame returns the new frame's number, or 0 when it refuses.
    EXPECT_EQ(tilemaps.InsertFrame(12, 4), 0);  // no frame 4 to copy
    EXPECT_EQ(tilemaps.InsertFrame(12, 0), 0);  // frame 0 only in a map without frames
    EXPECT_EQ(tilemaps.InsertFrame(0, 1), 0);   // no map 0
    EXPECT_EQ(tilemaps.InsertFrame(27, 0), 0);  // the end mark has no frame size
    tilemaps.InsertFrame(12, 5, {1, 2, 3, 4});  // beyond the frame after the last
    tilemaps.InsertFrame(12, 1, {1, 2, 3});     // not one frame's cells
    tilemaps.RemoveFrame(12, 0);
    tilemaps.RemoveFrame(12, 4);
    tilemaps.RemoveFrame(1, 1);
    tilemaps.SwapFrames(12, 2, 2);
    tilemaps.SwapFrames(12, 0, 1);
    tilemaps.SwapFrames(12, 3, 4);
    // Identical bytes show that no refused call moved or changed a word, and the empty Lines show
    // that none was reported.
    EXPECT_EQ(tilemaps.Compress(), before);
    EXPECT_TRUE(recorder.Lines.empty());
}

TEST_F(TileMapFramesTest, AMapWithoutFramesGetsAFrameOfTileOne) {
    ASSERT_EQ(tilemaps.Frames(1), 0);
    // Map 1 has no frames, so frame 0 is accepted here. The new one-cell frame holds 0.
    EXPECT_EQ(tilemaps.InsertFrame(1, 0), 1);
    EXPECT_EQ(FramesOf(tilemaps, 1), std::vector<Cells>{{0}});
    // A map may be left without frames again, as undoing the insertion leaves it.
    tilemaps.RemoveFrame(1, 1);
    EXPECT_EQ(tilemaps.Frames(1), 0);
}

TEST_F(TileMapFramesTest, TheWrittenFileHoldsTheNewFrameCountsAndReadsBack) {
    tilemaps.InsertFrame(12, 1);
    tilemaps.RemoveFrame(13, 1);
    tilemaps.InsertFrame(1, 0);
    TileMapClass reread;
    reread.Decompress(tilemaps.Compress());
    EXPECT_EQ(reread.Frames(1), 1);
    EXPECT_EQ(reread.Frames(12), 4);
    EXPECT_EQ(reread.Frames(13), 0);
    EXPECT_EQ(FramesOf(reread, 12), FramesOf(tilemaps, 12));
    // 28 index words, plus 1 cell for map 1, plus 4 frames of 4 cells for map 12; map 13 has none
    // left.
    EXPECT_EQ(reread.WordCount(), 28 + 1 + 16);
}

TEST_F(TileMapFramesTest, AFramePastTheFileLimitIsRefusedAndNothingChanges) {
    // Map 12 takes 12 words, map 13 six, the index 28: a 1 x 1 map fills the rest but two words.
    std::vector<Cells> maps(26);
    // 32767 - 28 - 12 - 6 - 2 = 32719 one-cell frames, so the file holds 28 + 32719 + 12 + 6 =
    // 32765 words.
    maps[0] = Cells(32767 - 28 - 12 - 6 - 2, 3);
    maps[11] = {1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24};
    maps[12] = {7, 7, 7, 7, 7, 7};
    tilemaps.Decompress(FileOf(maps));
    recorder.Lines.clear();
    ASSERT_EQ(tilemaps.WordCount(), 32765);

    // Copying a frame of the 1 x 1 map adds one word each time.
    EXPECT_EQ(tilemaps.InsertFrame(1, 1), 2);  // one word more: 32766
    EXPECT_EQ(tilemaps.InsertFrame(1, 2), 3);  // and the last: 32767
    const std::string full = tilemaps.Compress();
    recorder.Lines.clear();
    for (const std::int16_t map : {std::int16_t{1}, std::int16_t{12}}) {
        try {
            tilemaps.InsertFrame(map, 1);
            ADD_FAILURE() << "map " << map << " got a frame past the limit";
        } catch (const TileMapError& error) {
            // Map 1 would add one word to 32767, giving 32768. Map 12 would add a 2 x 2 frame,
            // giving 32767 + 4 = 32771.
            const std::string needed = map == 1 ? "32768" : "32771";
            EXPECT_EQ(std::string(error.what()), "the tile maps would need " + needed +
                                                     " words, more than the 32767 the tile map "
                                                     "file can hold");
        }
    }
    // Each refusal throws before any word changes or any report is sent.
    EXPECT_EQ(tilemaps.Compress(), full);
    EXPECT_TRUE(recorder.Lines.empty());
}

}  // namespace
}  // namespace tessarine
