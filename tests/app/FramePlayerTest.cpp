/*
 * Tests the frame player of the tile map views. Choosing the play item checks it and sets the play
 * timer's interval to 200, five ticks a second. Each tick shows the next frame of the selected
 * map, wrapping after the last, and a range of user events stop it. Ticks are driven by hand
 * through PlayTimer(), and Snapshot() shows that a late tick after stopping changes nothing.
 */
#include "app/FramePlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TileMapFramesFixture.h"

namespace tessarine::testing {
namespace {

using VariableModule::TileMaps;

class FramePlayerTest : public TileMapFramesFixture {
  protected:
    // Counts as playing only while the item is checked and the timer has a nonzero interval;
    // stopping sets the interval to 0.
    bool Playing() { return form.TileMapPlayFrames().Checked() && form.PlayTimer().Interval() > 0; }
};

TEST_F(FramePlayerTest, PlaysTheFramesInTurnFiveASecondWrappingRound) {
    UseMaps();
    SelectMap(kFactory);
    ShowFrame(2);
    const std::string maps = TileMaps->Compress();
    Click(form.TileMapPlayFrames());
    EXPECT_TRUE(form.TileMapPlayFrames().Checked());
    EXPECT_EQ(form.PlayTimer().Interval(), 200);
    // Starting on frame 2 of a three-frame map, ticks give 3, then wrap to 1, and go round again.
    for (const std::int16_t frame : {3, 1, 2, 3, 1}) {
        PlayTimer().Tick();
        ExpectShown(kFactory, frame);
    }
    // Playing is not an edit.
    EXPECT_EQ(TileMaps->Compress(), maps);
    EXPECT_FALSE(form.History().CanUndo());
    EXPECT_TRUE(Playing());
    ExpectNoMessages();
}

TEST_F(FramePlayerTest, GoesOnFromTheFrameTheUserScrolledTo) {
    UseMaps();
    SelectMap(kFactory);
    Click(form.TileMapPlayFrames());
    PlayTimer().Tick();
    // The user scrolls to frame 3 mid-play, and the next tick goes on from there, wrapping to 1.
    ShowFrame(3);
    PlayTimer().Tick();
    ExpectShown(kFactory, 1);
    EXPECT_TRUE(Playing());
}

TEST_F(FramePlayerTest, StopsOnEachEventThatEndsIt) {
    struct Case {
        const char* name;
        std::function<void()> event;
    };
    const Case cases[] = {
        {"chosen again", [&] { Click(form.TileMapPlayFrames()); }},
        {"a tile selected", [&] { SelectTile(2); }},
        {"another map selected", [&] { SelectMap(11); }},
        {"a frame added", [&] { Click(form.TileMapAddNewFrame()); }},
        {"a frame moved", [&] { Click(form.TileMapMoveFrameLater()); }},
        {"a tile dropped into the frame",
         [&] {
             dynamic_cast<MemorySurface&>(form.TileViewer())
                 .MouseMove(1, 0, TileX(2) + 8, TileY(2) + 8);
             platform.Form().ClientSurface().Drop(form.EditCells[0].X + 4.0f,
                                                  form.EditCells[0].Y + 4.0f);
         }},
        {"a stroke in the edit view",
         [&] {
             VariableModule::Palette->MouseColor1(200);
             platform.Form().ClientSurface().MouseMove(1, 0, form.EditCells[0].X + 2.0f,
                                                       form.EditCells[0].Y + 2.0f);
         }},
        {"a tile added", [&] { Click(form.TileAddNew()); }},
        {"undo", [&] { Click(form.EditUndo()); }},
        {"redo",
         [&] {
             // Undo alone already stops playing, so play is started again before redo to test redo
             // on its own.
             Click(form.EditUndo());
             Click(form.TileMapPlayFrames());
             Click(form.EditRedo());
         }},
        {"an open", [&] { Open(root / "game"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseMaps();
        SelectMap(kFactory);
        ShowFrame(2);
        // Leaves an edit on the history, so the undo and redo cases have something to act on.
        Click(form.TileMapMoveFrameEarlier());  // something to undo
        ShowFrame(2);
        Click(form.TileMapPlayFrames());
        PlayTimer().Tick();
        ASSERT_TRUE(Playing());
        ASSERT_EQ(form.FrameViewScroll().Value(), 3);

        c.event();
        EXPECT_FALSE(form.TileMapPlayFrames().Checked());
        EXPECT_EQ(form.PlayTimer().Interval(), 0);
        const std::string after = Snapshot();
        PlayTimer().Tick();  // a tick on its way when playing ended changes nothing
        EXPECT_EQ(Snapshot(), after);
    }
    ExpectNoMessages();
}

}  // namespace
}  // namespace tessarine::testing
