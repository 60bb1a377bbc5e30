/*
 * Tests three utility helpers against in-memory platform doubles. AddBackslash appends the
 * platform's path separator unless the path already ends with one. BrowseForFolder returns
 * whatever the scripted folder dialog answers, with an empty string on cancel, and passes its
 * title to the dialog. SizeFormToScreen and CenterForm size a window to seven eighths of the
 * screen and centre it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/FolderModule.h"
#include "app/StandardFormFunctionsModule.h"
#include "platform/MemoryScreen.h"
#include "platform/MemoryWindow.h"
#include "platform/ScriptedDialogs.h"

namespace tessarine {
namespace {

using StandardFormFunctionsModule::AddBackslash;

TEST(AddBackslashTest, EndsEveryPathWithOneSeparator) {
    // The platform's preferred separator as a one-character string, so the same cases hold on
    // every platform.
    const std::string s(1, static_cast<char>(std::filesystem::path::preferred_separator));
    struct Case {
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {s + "games" + s + "tiles", s + "games" + s + "tiles" + s},  // plain path
        {s + "games" + s, s + "games" + s},                          // already ends with it
        {s, s},                                                      // the root
        {"", s},                                                     // the empty path
#ifdef _WIN32
        {"C:\\", "C:\\"},
        {"C:/games/", "C:/games/"},
#endif
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddBackslash(c.path), c.expected) << c.path;
    }
}

TEST(BrowseForFolderTest, GivesTheChosenFolderOrNothingWhenCancelled) {
    ScriptedDialogs dialogs;
    dialogs.AnswerFolder("/games/tiles");
    EXPECT_EQ(FolderModule::BrowseForFolder(dialogs, "Select the game folder"), "/games/tiles");
    dialogs.AnswerFolder("");  // the user cancels
    EXPECT_EQ(FolderModule::BrowseForFolder(dialogs, "Select the game folder"), "");
    // Both calls, including the cancelled one, record the title they passed to the dialog.
    EXPECT_EQ(dialogs.FolderTitles().size(), 2u);
    EXPECT_EQ(dialogs.FolderTitles()[0], "Select the game folder");
}

TEST(WindowPlacementTest, SevenEighthsOfTheScreenInRealNumbersAndCentred) {
    struct Case {
        double screenWidth, screenHeight, width, height, left, top;
    };
    // Seven eighths of 1024 x 768 is 896 x 672, centred at ((1024 - 896) / 2, (768 - 672) / 2) =
    // (64, 48). Seven eighths of 1366 is 1195.25, and (1366 - 1195.25) / 2 = 85.375, so no
    // rounding to whole pixels takes place.
    const Case cases[] = {
        {1024, 768, 896, 672, 64, 48},
        {1366, 768, 1195.25, 672, 85.375, 48},
    };
    for (const Case& c : cases) {
        MemoryScreen screen(c.screenWidth, c.screenHeight);
        MemoryWindow window(screen);
        // Sizing comes first because the expected centred positions are computed from the sized
        // window.
        StandardFormFunctionsModule::SizeFormToScreen(window, screen);
        StandardFormFunctionsModule::CenterForm(window, screen);
        EXPECT_DOUBLE_EQ(window.Width(), c.width);
        EXPECT_DOUBLE_EQ(window.Height(), c.height);
        EXPECT_DOUBLE_EQ(window.Left(), c.left);
        EXPECT_DOUBLE_EQ(window.Top(), c.top);
    }
}

}  // namespace
}  // namespace tessarine
