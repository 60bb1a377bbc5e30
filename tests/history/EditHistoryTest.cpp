/*
 * Exercises the edit history that watches a shared tile set and tile map set. Changes made through
 * the models gather into an open step until CloseStep, Undo and Redo replay whole steps, and
 * OnChange notices follow each change in what can be undone or redone. Each test builds the same
 * small models and takes one text snapshot of everything the history can change, then compares
 * snapshots before and after edits, undo and redo. Further tests cover calls that change nothing,
 * redo steps dropped by a new edit, models replaced whole, the history's time as observer, and its
 * byte limits.
 */
#include "history/EditHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

std::string Solid(int colour) {
    return std::string(256, static_cast<char>(colour));
}

// A tile map file of words, least significant byte first.
std::string MapFile(const std::vector<std::int16_t>& words) {
    // Each word becomes two bytes, low then high, so 5 is written as 05 00 and -1 as FF FF,
    // because the right shift keeps the sign.
    std::string file;
    for (const std::int16_t word : words) {
        file += static_cast<char>(word & 0xFF);
        file += static_cast<char>(word >> 8);
    }
    return file;
}

// Everything the history can change, in one comparable text.
std::string State(const TilesClass& tiles, const TileMapClass& maps) {
    std::string state = std::to_string(tiles.Count()) + ":";
    for (std::int16_t i = 1; i <= tiles.Count(); ++i) {
        state += tiles.Tile(i);
    }
    // Only cell (1, 1) of map 1 is read, once per frame, which covers every map edit the tests
    // make.
    for (std::int16_t frame = 1; frame <= maps.Frames(1); ++frame) {
        state += " " + std::to_string(maps.Tile(1, frame, 1, 1));
    }
    return state;
}

// Four tiles of colours 1 to 4, and tile map 1 (1 x 1 tiles) with frames showing tiles 6, 7, 8.
struct Models {
    // Tile i is filled with colour i, so tile 2 holds colour 2, which the no-change test relies
    // on.
    Models() {
        tiles->Count(4);
        for (std::int16_t i = 1; i <= 4; ++i) {
            tiles->Tile(i, Solid(i));
        }
        maps->Decompress(MapFile({2, 3, 0, 5, 6, 7}));
    }

    std::string Now() const { return State(*tiles, *maps); }

    // The models are shared because each EditHistory is built from these pointers and must reach
    // the same objects the tests edit.
    std::shared_ptr<TilesClass> tiles = std::make_shared<TilesClass>();
    std::shared_ptr<TileMapClass> maps = std::make_shared<TileMapClass>();
};

// Mixing Models into the fixture lets tests use tiles, maps and Now directly.
class EditHistoryTest : public ::testing::Test, public Models {};

TEST_F(EditHistoryTest, UndoRestoresAndRedoRepeatsEachKindOfStep) {
    struct Case {
        const char* name;
        std::function<void(TilesClass&, TileMapClass&)> action;
    };
    // Each case is one step made from fresh models; undo must bring back the snapshot taken before
    // it, and redo the one taken after.
    const Case cases[] = {
        {"stroke over two tiles, one pixel twice",
         [](TilesClass& t, TileMapClass&) {
             t.SetPixel(2, 1, 1, 9);
             t.SetPixel(2, 16, 1, 9);
             t.SetPixel(3, 16, 16, 9);
             // Pixel (2, 1, 1) is set twice within the step, so undo must restore its colour from
             // before the first set, not the 9 in between.
             t.SetPixel(2, 1, 1, 10);
         }},
        {"drop into a frame", [](TilesClass&, TileMapClass& m) { m.Tile(1, 2, 1, 1, 40); }},
        {"added tile", [](TilesClass& t, TileMapClass&) { t.AddTile(); }},
        {"removed tile", [](TilesClass& t, TileMapClass&) { t.RemoveTile(2); }},
        {"inserted tile", [](TilesClass& t, TileMapClass&) { t.InsertTile(1, Solid(30)); }},
        {"tile set replaced and grown",
         [](TilesClass& t, TileMapClass&) {
             t.Tile(1, Solid(20));
             t.Count(6);
             t.Tile(6, Solid(21));
         }},
        {"tile set shrunk", [](TilesClass& t, TileMapClass&) { t.Count(1); }},
        {"tile removed, then the tile that moved up painted",
         [](TilesClass& t, TileMapClass&) {
             // Removing tile 1 moves tile 2 up to index 1, so the paint lands on the old tile 2,
             // and undo must restore both the order and that tile's pixel.
             t.RemoveTile(1);
             t.SetPixel(1, 3, 3, 50);
             t.InsertTile(2, Solid(51));
         }},
        {"frame copied after the second",
         [](TilesClass&, TileMapClass& m) { m.InsertFrame(1, 2); }},
        {"first frame removed", [](TilesClass&, TileMapClass& m) { m.RemoveFrame(1, 1); }},
        {"first and last frames swapped",
         [](TilesClass&, TileMapClass& m) { m.SwapFrames(1, 3, 1); }},
        {"frame copied, painted, moved to the front, another removed",
         [](TilesClass&, TileMapClass& m) {
             m.InsertFrame(1, 3);
             m.Tile(1, 4, 1, 1, 40);
             m.SwapFrames(1, 4, 3);
             m.SwapFrames(1, 3, 2);
             m.RemoveFrame(1, 4);
         }},
    };
    for (const Case& c : cases) {
        // New models and a new history for each case keep the cases from affecting one another.
        Models fresh;
        EditHistory history(fresh.tiles, fresh.maps);
        const std::string before = fresh.Now();
        c.action(*fresh.tiles, *fresh.maps);
        history.CloseStep();
        const std::string after = fresh.Now();
        ASSERT_NE(before, after) << c.name;
        ASSERT_EQ(history.UndoCount(), 1u) << c.name;

        // Undo gives a non-null result when it took a step back and nullptr when there was none,
        // as the final undo in the next test shows.
        ASSERT_NE(history.Undo(), nullptr) << c.name;
        EXPECT_EQ(fresh.Now(), before) << c.name;
        EXPECT_FALSE(history.CanUndo()) << c.name;
        ASSERT_NE(history.Redo(), nullptr) << c.name;
        EXPECT_EQ(fresh.Now(), after) << c.name;
        EXPECT_FALSE(history.CanRedo()) << c.name;
        // Undoing again after the redo shows that the redo put the step back where Undo can reach
        // it.
        history.Undo();
        EXPECT_EQ(fresh.Now(), before) << c.name << ", undone again";
    }
}

TEST_F(EditHistoryTest, ChangesUpToTheStepsEndAreOneStepAndStepsUndoLastFirst) {
    EditHistory history(tiles, maps);
    const std::string start = Now();
    tiles->SetPixel(1, 1, 1, 9);
    tiles->SetPixel(1, 2, 1, 9);
    history.CloseStep();
    const std::string afterFirst = Now();
    maps->Tile(1, 1, 1, 1, 3);
    tiles->AddTile();
    history.CloseStep();
    // No change has come since the last close, so the second close adds nothing and only two steps
    // exist.
    history.CloseStep();  // nothing new: no empty step

    EXPECT_EQ(history.UndoCount(), 2u);
    history.Undo();
    EXPECT_EQ(Now(), afterFirst);
    history.Undo();
    EXPECT_EQ(Now(), start);
    EXPECT_EQ(history.Undo(), nullptr);
}

TEST_F(EditHistoryTest, CallsThatChangeNothingMakeNoStep) {
    EditHistory history(tiles, maps);
    // Each of these calls is expected to leave the models as they were: tile 2's pixel already has
    // colour 2, 300 lies past a byte's colours, tile 3 already is Solid(3), and index 9 lies past
    // the four tiles and the three frames.
    tiles->SetPixel(2, 1, 1, 2);  // the colour it has
    tiles->SetPixel(2, 1, 1, 300);
    tiles->Tile(3, Solid(3));
    tiles->RemoveTile(9);
    tiles->InsertTile(9, Solid(1));
    maps->Tile(1, 1, 1, 1, 5);
    maps->Tile(1, 9, 1, 1, 5);
    history.CloseStep();
    EXPECT_FALSE(history.CanUndo());
    // Bytes stays at zero, so not even an empty step is stored.
    EXPECT_EQ(history.Bytes(), 0u);
}

TEST_F(EditHistoryTest, AnEditAfterUndoDropsTheRedoSteps) {
    EditHistory history(tiles, maps);
    tiles->SetPixel(1, 1, 1, 9);
    history.CloseStep();
    tiles->SetPixel(1, 2, 1, 9);
    history.CloseStep();
    history.Undo();
    history.Undo();
    ASSERT_EQ(history.RedoCount(), 2u);

    // The redo steps go at the first change of the new step, before CloseStep.
    tiles->SetPixel(4, 1, 1, 7);  // the first change of a new step
    EXPECT_FALSE(history.CanRedo());
    history.CloseStep();
    EXPECT_EQ(history.Redo(), nullptr);
    // Tile 1 is back to its colour 1 because both earlier steps were undone and their redo steps
    // are gone.
    EXPECT_EQ(tiles->GetPixel(1, 1, 1), 1);
    EXPECT_EQ(history.UndoCount(), 1u);
}

// The window enables its commands from these notices, so each must see the history as it is.
TEST_F(EditHistoryTest, ChangeNoticesSeeWhatCanBeUndoneAndRedoneByThen) {
    EditHistory history(tiles, maps);
    struct Seen {
        bool undo;
        bool redo;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    // Each notice records the flags at the moment it fires, so it shows the history as the window
    // would see it.
    history.OnChange([&] { seen.push_back({history.CanUndo(), history.CanRedo()}); });

    tiles->SetPixel(1, 1, 1, 9);  // the first change of the first step
    tiles->SetPixel(1, 2, 1, 9);
    history.CloseStep();
    history.Undo();
    tiles->SetPixel(1, 3, 1, 9);  // a new step drops the redo step
    // Five calls give four notices, so not every change sends one; after Undo the only step can be
    // redone and none undone.
    EXPECT_EQ(seen,
              (std::vector<Seen>{{true, false}, {true, false}, {false, true}, {true, false}}));
}

TEST_F(EditHistoryTest, UndoEndsTheOpenStepAndTakesItBack) {
    EditHistory history(tiles, maps);
    const std::string start = Now();
    // No CloseStep yet, but the open step already counts as something to undo.
    tiles->SetPixel(1, 5, 5, 9);
    EXPECT_TRUE(history.CanUndo());
    // Undo closes the open step first, so it is taken back and then left to redo.
    history.Undo();
    EXPECT_EQ(Now(), start);
    EXPECT_TRUE(history.CanRedo());
}

TEST_F(EditHistoryTest, ReplacingAModelWholeEmptiesTheHistory) {
    TilesClass source;
    source.Count(2);
    const std::string icnFile = source.Compress();
    const std::string mapFile = MapFile({2, 3, 0, 1, 1});
    struct Case {
        const char* name;
        std::function<void(TilesClass&, TileMapClass&)> reset;
    };
    const Case cases[] = {
        {"tiles decoded", [&](TilesClass& t, TileMapClass&) { t.Decompress(icnFile); }},
        {"maps decoded", [&](TilesClass&, TileMapClass& m) { m.Decompress(mapFile); }},
        {"tiles cleared", [](TilesClass& t, TileMapClass&) { t.Clear(); }},
        {"tiles assigned", [&](TilesClass& t, TileMapClass&) { t = source; }},
        {"maps assigned", [](TilesClass&, TileMapClass& m) { m = TileMapClass(); }},
    };
    for (const Case& c : cases) {
        Models fresh;
        EditHistory history(fresh.tiles, fresh.maps);
        int changes = 0;
        history.OnChange([&] { ++changes; });
        // This sets up one undo step, one redo step and an open step, so the reset below must
        // clear all three.
        fresh.tiles->SetPixel(1, 1, 1, 9);
        history.CloseStep();
        fresh.tiles->SetPixel(1, 1, 1, 8);
        history.CloseStep();
        history.Undo();
        fresh.tiles->SetPixel(2, 1, 1, 8);  // left open
        changes = 0;
        c.reset(*fresh.tiles, *fresh.maps);
        EXPECT_FALSE(history.CanUndo()) << c.name;
        EXPECT_FALSE(history.CanRedo()) << c.name;
        EXPECT_EQ(history.Bytes(), 0u) << c.name;
        // At least one notice must fire so the window can update its undo and redo commands.
        EXPECT_GE(changes, 1) << c.name;
    }
}

TEST_F(EditHistoryTest, OnlyTheObservedSetIsRecordedAndOnlyWhileTheHistoryLives) {
    {
        EditHistory history(tiles, maps);
        // Copies are made from the watched models, yet changes to them must not reach the history.
        TilesClass copy = *tiles;
        copy.SetPixel(1, 1, 1, 9);
        TileMapClass mapsCopy = *maps;
        mapsCopy.Tile(1, 1, 1, 1, 9);
        history.CloseStep();
        EXPECT_FALSE(history.CanUndo());
    }
    // Once the history is destroyed, neither model keeps it as observer.
    EXPECT_EQ(tiles->Observer(), nullptr);
    EXPECT_EQ(maps->Observer(), nullptr);
    // This change comes after the history is gone and must reach nothing.
    tiles->SetPixel(1, 1, 1, 9);  // reaches no history
}

TEST_F(EditHistoryTest, HoldsAThousandStepsOfAStroke) {
    EditHistory history(tiles, maps);
    const std::string start = Now();
    // Pixel (1 + i % 4, 1 + i % 16, 1 + i / 64) repeats every 16 calls within each run of 64, and
    // 16 % 7 = 2 changes the colour each time, so all 1000 calls change something and make 1000
    // steps.
    for (int i = 0; i < 1000; ++i) {
        tiles->SetPixel(static_cast<std::int16_t>(1 + i % 4), static_cast<std::int16_t>(1 + i % 16),
                        static_cast<std::int16_t>(1 + i / 64),
                        static_cast<std::int16_t>(100 + i % 7));
        history.CloseStep();
    }
    EXPECT_EQ(history.UndoCount(), 1000u);
    while (history.Undo() != nullptr) {
    }
    EXPECT_EQ(Now(), start);
}

TEST_F(EditHistoryTest, DropsTheOldestStepsBeyondTheMemoryLimit) {
    // Each step replaces one tile: two tile strings and a little bookkeeping.
    std::size_t stepBytes = 0;
    {
        // The probe measures one tile replacement step, and its undo puts tile 1 back so the main
        // history starts from the same models.
        EditHistory probe(tiles, maps);
        tiles->Tile(1, Solid(100));
        probe.CloseStep();
        stepBytes = probe.Bytes();
        probe.Undo();
    }
    // This limit fits exactly three steps of the measured size.
    EditHistory history(tiles, maps, 3 * stepBytes);
    std::vector<std::string> states = {Now()};
    for (int i = 1; i <= 5; ++i) {
        tiles->Tile(1, Solid(100 + i));
        history.CloseStep();
        states.push_back(Now());
        EXPECT_LE(history.Bytes(), 3 * stepBytes);
    }
    EXPECT_EQ(history.UndoCount(), 3u);
    while (history.Undo() != nullptr) {
    }
    // states[2] follows the second step: steps 1 and 2 were dropped, so undoing everything stops
    // there.
    EXPECT_EQ(Now(), states[2]);  // the two oldest steps are gone
}

TEST_F(EditHistoryTest, KeepsWithinSixtyFourMebibytesOfLargeSteps) {
    // Because of the (step + i) % 256 colours, each step changes every one of the 511 tiles, so
    // every step is large.
    tiles->Count(511);
    EditHistory history(tiles, maps);
    for (int step = 0; step < 300; ++step) {
        for (std::int16_t i = 1; i <= 511; ++i) {
            tiles->Tile(i, Solid((step + i) % 256));
        }
        history.CloseStep();
        ASSERT_LE(history.Bytes(), EditHistory::kDefaultByteLimit) << step;
    }
    // The limit holds more than 100 of these steps but fewer than all 300, so old steps were
    // dropped while many were kept.
    EXPECT_GT(history.UndoCount(), 100u);
    EXPECT_LT(history.UndoCount(), 300u);
    const std::string last = Now();
    history.Undo();
    // Undo then redo of the newest step still returns to the same state after steps were dropped.
    history.Redo();
    EXPECT_EQ(Now(), last);
}

}  // namespace
}  // namespace tessarine
