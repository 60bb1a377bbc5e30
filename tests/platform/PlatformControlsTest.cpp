/*
 * Checks the small platform controls: EventGuard turns any escaping exception into a single stop
 * message and keeps going; ScriptedDialogs answers folder requests from a script; scroll bars
 * clamp their value and stay silent while their tag is "!"; timers tick only with an interval;
 * menu items refuse clicks when disabled; and cursor pictures are built from text rows.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/CursorImage.h"
#include "platform/CursorPictures.h"
#include "platform/EventGuard.h"
#include "platform/MemoryMenuItem.h"
#include "platform/MemoryScrollBar.h"
#include "platform/MemoryTimer.h"
#include "platform/ScriptedDialogs.h"

namespace tessarine {
namespace {

TEST(EventGuardTest, ShowsAnEscapingExceptionInAStopMessageAndCarriesOn) {
    ScriptedDialogs dialogs;
    EventGuard guard(dialogs);
    int runs = 0;
    guard.Run([&] {
        ++runs;
        throw std::runtime_error("tile 7 is out of range");
    });
    // A thrown value that is not a std::exception gets the generic text, and the run that follows
    // still goes ahead.
    guard.Run([] { throw 42; });
    guard.Run([&] { ++runs; });
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(dialogs.Messages()[0].Title, "Tessarine");
    EXPECT_EQ(dialogs.Messages()[0].Text, "tile 7 is out of range");
    EXPECT_EQ(dialogs.Messages()[1].Text, "An unknown error stopped the last command.");
}

TEST(EventGuardTest, AFailingMessageBoxDoesNotEscapeEither) {
    struct BrokenDialogs : ScriptedDialogs {
        // A message box that throws is swallowed too, so Run never lets an exception out.
        void ShowMessage(MessageIcon, const std::string&, const std::string&) override {
            throw std::runtime_error("no display");
        }
    } dialogs;
    EventGuard guard(dialogs);
    EXPECT_NO_THROW(guard.Run([] { throw std::runtime_error("first"); }));
}

// The message box is modal, but timers keep ticking under it: a tick handler that fails again
// while the box is open must not open a box on top of it, and so on without end.
TEST(EventGuardTest, AFailureUnderItsOpenMessageIsNotStackedOnIt) {
    struct TickingDialogs : ScriptedDialogs {
        EventGuard* Guard = nullptr;
        int TicksUnderTheBox = 0;
        void ShowMessage(MessageIcon Icon, const std::string& Title,
                         const std::string& Text) override {
            ScriptedDialogs::ShowMessage(Icon, Title, Text);
            // Each box opening runs another failing handler; if the guard showed a box while one
            // was open, this would recurse up to 20 times.
            if (TicksUnderTheBox < 20) {  // bounds the test if boxes do stack
                ++TicksUnderTheBox;
                Guard->Run([] { throw std::runtime_error("hover refresh failed"); });
            }
        }
    } dialogs;
    EventGuard guard(dialogs);
    dialogs.Guard = &guard;
    guard.Run([] { throw std::runtime_error("hover refresh failed"); });
    // The nested Run still ran its handler once, but its failure was not shown because the first
    // box was open.
    EXPECT_EQ(dialogs.TicksUnderTheBox, 1);
    EXPECT_EQ(dialogs.Messages().size(), 1u);

    // Once the first box has returned, the guard shows failures again.
    guard.Run([] { throw std::runtime_error("later failure"); });  // the box is closed again
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[1].Text, "later failure");
}

TEST(ScriptedDialogsTest, AnswersFromTheScriptThenCancels) {
    ScriptedDialogs dialogs;
    // One scripted answer: the first request gets it, the second finds the script empty and gets
    // "" as a cancel, and every title asked is kept.
    dialogs.AnswerFolder("/games/one");
    EXPECT_EQ(dialogs.ChooseFolder("Open"), "/games/one");
    EXPECT_EQ(dialogs.ChooseFolder("Save to"), "");
    EXPECT_EQ(dialogs.FolderTitles(), (std::vector<std::string>{"Open", "Save to"}));
}

TEST(ScrollBarTest, TheTagGuardSilencesBothEvents) {
    MemoryScrollBar bar(ScrollBarOrientation::Vertical);
    int changes = 0;
    int scrolls = 0;
    bar.OnChange([&] { ++changes; });
    bar.OnScroll([&] { ++scrolls; });

    // While the tag is "!", Max, Value and Drag change the bar without raising either event;
    // clearing the tag brings events back.
    bar.Tag("!");
    bar.Max(24);
    bar.Value(5);
    bar.Drag(9);
    bar.Tag("");
    EXPECT_EQ(bar.Value(), 9);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(scrolls, 0);

    // 9 to 3 is one change, the repeat to 3 is none, and Drag(7) gives one scroll and one change:
    // 2 changes, 1 scroll.
    bar.Value(3);  // code counts like the user
    bar.Value(3);  // no change, no event
    bar.Drag(7);   // a drag: scroll while moving, change on letting go
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(scrolls, 1);
}

TEST(ScrollBarTest, KeepsTheValueInsideTheRange) {
    MemoryScrollBar bar(ScrollBarOrientation::Horizontal);
    // A horizontal bar takes the fixed thickness as its height.
    EXPECT_EQ(bar.Height(), MemoryScrollBar::Thickness);
    bar.Min(1);
    bar.Max(4);
    // Value 9 is clamped to the maximum 4.
    bar.Value(9);
    EXPECT_EQ(bar.Value(), 4);
    bar.Min(0);
    // A maximum below the minimum is raised to the minimum 0, and the value is pulled down to
    // match.
    bar.Max(-15);  // a maximum below the minimum: nothing to scroll
    EXPECT_EQ(bar.Max(), 0);
    EXPECT_EQ(bar.Value(), 0);
}

TEST(TimerTest, TicksOnlyWhileItRuns) {
    MemoryTimer timer;
    int ticks = 0;
    timer.OnTick([&] { ++ticks; });
    // Before an interval is set the timer is stopped, and Interval(0) stops it again, so only the
    // middle Tick counts.
    timer.Tick();
    timer.Interval(125);
    timer.Tick();
    timer.Interval(0);
    timer.Tick();
    EXPECT_EQ(ticks, 1);
}

TEST(MenuItemTest, ADisabledCommandOrMenuTakesNoClick) {
    // The "-" caption makes a separator, which ignores clicks; a disabled parent menu blocks its
    // commands as well.
    MemoryMenuItem menu(nullptr, "&Tile", "");
    MemoryMenuItem command(&menu, "&Add new tile", "Ctrl+T");
    MemoryMenuItem separator(&menu, "-", "");
    int clicks = 0;
    command.OnClick([&] { ++clicks; });
    separator.OnClick([&] { ++clicks; });
    command.Click();
    separator.Click();
    menu.Enabled(false);
    command.Click();
    menu.Enabled(true);
    command.Enabled(false);
    command.Click();
    EXPECT_EQ(clicks, 1);
}

TEST(CursorImageTest, BuildsPicturesFromRowsAndRefusesRaggedOnes) {
    // "#" gives opaque black, "." opaque white and a space a fully transparent 0; the last two
    // arguments are the hot point.
    const CursorImage image = CursorImage::FromRows({"#. ", " .#"}, 2, 1);
    EXPECT_EQ(image.Width, 3);
    EXPECT_EQ(image.Height, 2);
    EXPECT_EQ(image.Pixels, (std::vector<std::uint32_t>{0xFF000000u, 0xFFFFFFFFu, 0u, 0u,
                                                        0xFFFFFFFFu, 0xFF000000u}));
    try {
        // A row of a different width from the first throws invalid_argument naming the row.
        CursorImage::FromRows({"##", "#"}, 0, 0);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "cursor picture: row \"#\" is 1 wide, the first row 2");
    }
}

TEST(CursorPicturesTest, EachToolCursorPointsWithAVisiblePixel) {
    for (const CursorPicture& picture :
         {CursorPictures::Pen(), CursorPictures::Replacer(), CursorPictures::ColorPick()}) {
        // Each picture exists and its hot point lies inside it on a pixel with full alpha, so the
        // click point is visible.
        ASSERT_TRUE(picture);
        ASSERT_LT(picture->HotX, picture->Width);
        ASSERT_LT(picture->HotY, picture->Height);
        const std::uint32_t tip =
            picture
                ->Pixels[static_cast<std::size_t>(picture->HotY) * picture->Width + picture->HotX];
        EXPECT_EQ(tip >> 24, 0xFFu);
    }
    EXPECT_NE(*CursorPictures::Pen(), *CursorPictures::Replacer());
    EXPECT_NE(*CursorPictures::Replacer(), *CursorPictures::ColorPick());
    // Repeated calls return the same shared picture, not a new copy.
    EXPECT_EQ(CursorPictures::Pen(), CursorPictures::Pen());  // one shared picture
}

}  // namespace
}  // namespace tessarine
