/*
 * Checks how the in-memory platform objects hand input to their handlers. With an EventGuard, an
 * exception from a wheel, leave or key handler becomes a message in the scripted dialogs, in the
 * order the events arrived. With no handler the events do nothing and a key counts as unused. A
 * menu command takes a click only while it and its parent menu are both visible and enabled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/EventGuard.h"
#include "platform/MemoryMenuItem.h"
#include "platform/MemoryScreen.h"
#include "platform/MemorySurface.h"
#include "platform/MemoryWindow.h"
#include "platform/ScriptedDialogs.h"

namespace tessarine {
namespace {

// A failing wheel, leave or key handler ends in the stop box like every other event; a key
// whose handler failed counts as used, so it does not go on to the control with the focus.
TEST(InputEventsTest, TheWheelLeaveAndKeyHandlersRunThroughTheEventGuard) {
    ScriptedDialogs dialogs;
    EventGuard guard(dialogs);
    MemorySurface surface(10, 10, &guard);
    MemoryScreen screen(800, 600);
    MemoryWindow window(screen, &guard);
    surface.OnMouseWheel(
        [](std::int16_t, std::int16_t, float, float) { throw std::runtime_error("wheel failed"); });
    surface.OnMouseLeave([] { throw std::runtime_error("leave failed"); });
    window.OnKeyDown([](KeyCode, std::int16_t) -> bool { throw std::runtime_error("key failed"); });

    surface.MouseWheel(-Surface::WheelDeltaPerNotch, 0, 1, 1);
    surface.MouseLeave();
    EXPECT_TRUE(window.KeyDown(KeyCode::Left));

    std::vector<std::string> texts;
    for (const ScriptedDialogs::Message& message : dialogs.Messages()) {
        texts.push_back(message.Text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"wheel failed", "leave failed", "key failed"}));
}

TEST(InputEventsTest, WithoutAHandlerAKeyIsNotUsedAndTheWheelAndLeaveDoNothing) {
    MemoryScreen screen(800, 600);
    MemoryWindow window(screen);
    MemorySurface surface(10, 10);
    // False: with no key handler the key is left for the control with the focus.
    EXPECT_FALSE(window.KeyDown(KeyCode::Left));
    surface.MouseWheel(-Surface::WheelDeltaPerNotch, 0, 1, 1);
    surface.MouseLeave();
}

TEST(InputEventsTest, AHiddenCommandOrOneInAHiddenMenuTakesNoClick) {
    MemoryMenuItem menu(nullptr, "&File", "");
    MemoryMenuItem submenu(&menu, "Open &recent", "");
    MemoryMenuItem command(&submenu, "&1 /games/one", "");
    int clicks = 0;
    command.OnClick([&] { ++clicks; });
    // Only this first click counts; each later one has the submenu hidden, the submenu disabled,
    // or the command itself hidden.
    command.Click();
    submenu.Visible(false);
    command.Click();
    submenu.Visible(true);
    submenu.Enabled(false);
    command.Click();
    submenu.Enabled(true);
    command.Visible(false);
    command.Click();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tessarine
