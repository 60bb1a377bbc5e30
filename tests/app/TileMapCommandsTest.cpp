/*
 * Tests the tile-map frame commands (add, remove, move earlier, move later), together with play
 * and properties, on the fixture's maps. Most cases use the factory map with frames A, B and C. A
 * command that changes frames must update the stored frames, show the resulting frame in the frame
 * and edit views, and redraw the tile map list. It must also add exactly one undo step, whose undo
 * and redo bring back the frames and views exactly. Refusals, such as removing a map's only frame
 * or growing the file past its word limit, leave a snapshot unchanged, add no step and show one
 * message. Frames are also saved and opened again, and with a tile selected the six commands do
 * nothing.
 */
#include "app/TileMapCommands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TileMapFramesFixture.h"

namespace tessarine::testing {
namespace {

using VariableModule::TileMaps;

class TileMapCommandsTest : public TileMapFramesFixture {};

TEST_F(TileMapCommandsTest, EachCommandChangesTheFramesShowsTheFrameAndIsOneUndoStep) {
    struct Case {
        const char* name;
        MenuItem& command;
        int shown;  // the frame shown when the command is chosen
        std::vector<FrameCells> frames;
        int shownAfter;
    };
    // Frame numbers are scroll bar values counting from 1. Adding copies the shown frame right
    // after it and shows the copy. Removing shows the frame that took the removed one's place, or
    // the new last frame. A moved frame stays shown at its new place.
    const Case cases[] = {
        {"add after a middle frame", form.TileMapAddNewFrame(), 2, {A, B, B, C}, 3},
        {"add after the last frame", form.TileMapAddNewFrame(), 3, {A, B, C, C}, 4},
        {"remove a middle frame", form.TileMapRemoveFrame(), 2, {A, C}, 2},
        {"remove the last frame", form.TileMapRemoveFrame(), 3, {A, B}, 2},
        {"remove the first frame", form.TileMapRemoveFrame(), 1, {B, C}, 1},
        {"move the second frame earlier", form.TileMapMoveFrameEarlier(), 2, {B, A, C}, 1},
        {"move the second frame later", form.TileMapMoveFrameLater(), 2, {A, C, B}, 3},
        {"move the last frame earlier", form.TileMapMoveFrameEarlier(), 3, {A, C, B}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the folder again for each case restores frames A, B, C, so no case sees another
        // case's changes.
        UseMaps();
        SelectMap(kFactory);
        ShowFrame(c.shown);
        const Views before = ViewsNow();

        Click(c.command);
        EXPECT_EQ(FramesNow(kFactory), Frames(c.frames));
        ExpectShown(kFactory, static_cast<std::int16_t>(c.shownAfter));
        ExpectListUpToDate();
        const Views after = ViewsNow();
        EXPECT_EQ(form.History().UndoCount(), 1u);

        // Undone after the user went on to a tile, the step still shows the map.
        SelectTile(5);
        Click(form.EditUndo());
        EXPECT_EQ(FramesNow(kFactory), Frames({A, B, C}));
        ExpectShown(kFactory, static_cast<std::int16_t>(c.shown));
        EXPECT_TRUE(ViewsNow() == before);
        Click(form.EditRedo());
        EXPECT_EQ(FramesNow(kFactory), Frames(c.frames));
        ExpectShown(kFactory, static_cast<std::int16_t>(c.shownAfter));
        EXPECT_TRUE(ViewsNow() == after);
    }
    ExpectNoMessages();
}

TEST_F(TileMapCommandsTest, MovingPastTheFirstOrLastFrameChangesNothing) {
    struct Case {
        const char* name;
        MenuItem& command;
        int shown;
    };
    const Case cases[] = {
        {"earlier at the first frame", form.TileMapMoveFrameEarlier(), 1},
        {"later at the last frame", form.TileMapMoveFrameLater(), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseMaps();
        SelectMap(kFactory);
        ShowFrame(c.shown);
        const std::string before = Snapshot();
        Click(c.command);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(form.History().CanUndo());
    }
    ExpectNoMessages();
}

TEST_F(TileMapCommandsTest, AMapWithoutFramesGetsOneFrameOfTileOne) {
    UseMaps();
    SelectMap(1);
    // With the default of zero craters, map 1 is written without any frame.
    ASSERT_EQ(TileMaps->Frames(1), 0);
    Click(form.TileMapAddNewFrame());
    // The new frame's only cell holds entry 0 (tile 1). The caption counts from 0, so frame 1 of 1
    // prints as "Frame 0 of 0".
    EXPECT_EQ(FramesNow(1), FrameCells{0});
    ExpectShown(1, 1);
    EXPECT_EQ(FrameCaption(), "Frame 0 of 0");
    ExpectListUpToDate();
    Click(form.EditUndo());
    EXPECT_EQ(TileMaps->Frames(1), 0);
    ExpectNoMessages();
}

TEST_F(TileMapCommandsTest, RemovingTheOnlyFrameIsRefusedAndNothingChanges) {
    UseMaps();
    // Map 13 is written with a single frame of six cells (3 x 2).
    SelectMap(13);
    const std::string before = Snapshot();
    Click(form.TileMapRemoveFrame());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(form.History().CanUndo());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Icon, MessageIcon::Information);
    EXPECT_EQ(Messages()[0].Title, "Unable to remove the frame");
    EXPECT_EQ(Messages()[0].Text,
              "\"Heavy Vehicle Factory\" has only this frame, and a tile map keeps at least "
              "one.\n\nNo frame was removed.");
}

TEST_F(TileMapCommandsTest, AFramePastTheWordLimitIsRefusedAndNothingChanges) {
    // The index and maps 11 to 13 take 28 + 9 + 12 + 6 words: the craters fill up to 32765,
    // so a frame of the 2 x 2 factory (4 words) passes the limit where a crater (1) does not.
    UseMaps(32765 - 55);
    ASSERT_EQ(TileMaps->WordCount(), 32765);
    SelectMap(kFactory);
    const std::string before = Snapshot();
    Click(form.TileMapAddNewFrame());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(form.History().CanUndo());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(Messages()[0].Title, "Unable to add a frame");
    EXPECT_EQ(Messages()[0].Text,
              "The tile maps would need 32769 words, more than the 32767 the tile map file can "
              "hold.\n\nNo frame was added.");

    // A crater frame needs only one word, bringing the count to 32766, still within 32767, so this
    // add goes through.
    SelectMap(1);
    Click(form.TileMapAddNewFrame());
    EXPECT_EQ(TileMaps->WordCount(), 32766);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(TileMapCommandsTest, SavedFrameCountsShowWhenTheFolderIsOpenedAgain) {
    UseMaps();
    SelectMap(kFactory);
    ShowFrame(3);
    // Frame 3 (C) is copied after itself, giving A, B, C, C, and moving the copy earlier swaps two
    // equal frames. That is why the saved factory reads A, B, C, C.
    Click(form.TileMapAddNewFrame());
    Click(form.TileMapMoveFrameEarlier());
    SelectMap(11);
    Click(form.TileMapAddNewFrame());
    Save();

    Open(root / "game");
    EXPECT_EQ(TileMaps->Frames(11), 2);
    EXPECT_EQ(FramesNow(kFactory), Frames({A, B, C, C}));
    SelectMap(kFactory);
    // After the open, the first of four frames is shown; counted from 0, that prints as "Frame 0
    // of 3", while the scroll bar's maximum is the real count of 4.
    EXPECT_EQ(FrameCaption(), "Frame 0 of 3");
    EXPECT_EQ(form.FrameViewScroll().Max(), 4);
    ExpectNoMessages();
}

TEST_F(TileMapCommandsTest, PropertiesTellTheSizeFramesTilesUsedAndWords) {
    UseMaps();
    struct Case {
        std::int16_t map;
        std::string title;
        std::string text;
    };
    // Map 13's cells 0, 1, 1, 40, 5, 6 name tiles 1-2 and 6-7 (four tiles). Entry 40 lies past the
    // 12 tiles and is counted as naming no tile. The word total is 28 + 9 + 12 + 6 = 55.
    const Case cases[] = {
        {13, "Heavy Vehicle Factory",
         "Size: 3 x 2 tiles\nFrames: 1\nTiles used: 1-2, 6-7 (4 tiles)\n"
         "Cells naming no tile of the set: 1\nTile map file: 55 of 32767 words"},
        {kFactory, "Light Vehicle Factory",
         "Size: 2 x 2 tiles\nFrames: 3\nTiles used: 1-12 (12 tiles)\n"
         "Cells naming no tile of the set: 0\nTile map file: 55 of 32767 words"},
        {1, "Rock craters",
         "Size: 1 x 1 tiles\nFrames: 0\nTiles used: none\n"
         "Cells naming no tile of the set: 0\nTile map file: 55 of 32767 words"},
    };
    for (const Case& c : cases) {
        SelectMap(c.map);
        const std::string before = Snapshot();
        Click(form.TileMapProperties());
        EXPECT_EQ(Snapshot(), before);
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back().Icon, MessageIcon::Information);
        EXPECT_EQ(Messages().back().Title, c.title);
        EXPECT_EQ(Messages().back().Text, c.text);
    }
}

TEST_F(TileMapCommandsTest, CommandsDoNothingInTileMode) {
    UseMaps();
    SelectMap(kFactory);
    SelectTile(3);
    const std::string before = Snapshot();
    for (MenuItem* command :
         {&form.TileMapAddNewFrame(), &form.TileMapRemoveFrame(), &form.TileMapMoveFrameEarlier(),
          &form.TileMapMoveFrameLater(), &form.TileMapPlayFrames(), &form.TileMapProperties()}) {
        // Re-enabling the menu before each click lets the command run, so the test shows that the
        // commands ignore tile mode themselves rather than relying on a disabled menu. Disabling
        // it afterwards restores the snapshot's state.
        form.TileMapMenu().Enabled(true);  // as a later open leaves it
        Click(*command);
    }
    form.TileMapMenu().Enabled(false);
    EXPECT_EQ(Snapshot(), before);
    // Playing the frames must not have been switched on either.
    EXPECT_FALSE(form.TileMapPlayFrames().Checked());
    ExpectNoMessages();
}

}  // namespace
}  // namespace tessarine::testing
