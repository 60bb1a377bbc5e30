/*
 * Checks the recent-folders submenu against the folders opened through the fixture. Each test
 * compares two views: the list a fresh RecentFolders reads back from the platform's settings
 * store, and the captions of the submenu commands that are usable. Opening a folder again moves it
 * to the front instead of listing it twice. A folder that has vanished is dropped with a message.
 * A store filled in one run sets up the submenu of a MainForm created later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditingFixture.h"
#include "app/RecentFolders.h"
#include "platform/MemorySettingsStore.h"

namespace tessarine::testing {
namespace {

class RecentFoldersTest : public EditingFixture {
  protected:
    // Game folder Name of two tiles, opened through "&Open ...".
    std::string OpenGame(const std::string& Name) {
        // Two solid tiles are enough for the folder to open. The returned path text is the form
        // the list stores, so tests compare against it directly.
        WriteGame(Name, SolidTiles(2));
        Open(root / Name);
        return (root / Name).string();
    }

    // The submenu as the user sees it: the captions of the shown commands.
    std::vector<std::string> Shown() {
        std::vector<std::string> captions;
        // The commands are numbered from 1 to MaxFolders and only usable ones add a caption, so
        // the vector's length is the number of folders listed.
        for (std::size_t i = 1; i <= RecentFolders::MaxFolders; ++i) {
            if (Memory(form.FileRecent(i)).Usable()) {
                captions.push_back(form.FileRecent(i).Caption());
            }
        }
        return captions;
    }
    // A new RecentFolders over the same store reads what was persisted rather than what the menu
    // shows, so Kept and Shown check the two sides separately.
    std::vector<std::string> Kept() { return RecentFolders(platform.Settings()).Folders(); }
};

TEST_F(RecentFoldersTest, ListsTheLastEightFoldersOpenedMostRecentFirstAndKeepsThemInTheStore) {
    EXPECT_FALSE(Memory(form.FileOpenRecent()).Usable());
    EXPECT_TRUE(Shown().empty());

    std::vector<std::string> opened;
    // Nine folders, one more than the eight the list keeps, so game1 falls off the end.
    for (int i = 1; i <= 9; ++i) {
        opened.push_back(OpenGame("game" + std::to_string(i)));
    }
    OpenGame("game7");  // again: it moves up, and is listed once
    // Worked order: after game1..game9 the list is 9,8,7,6,5,4,3,2. Reopening game7 moves it to
    // the front, giving 7,9,8,6,5,4,3,2, which are opened indices 6,8,7,5,4,3,2,1.
    const std::vector<std::string> expected = {opened[6], opened[8], opened[7], opened[5],
                                               opened[4], opened[3], opened[2], opened[1]};
    EXPECT_EQ(Kept(), expected);
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A caption is an ampersand, the 1-based position and a space, then the full path, so the
        // first one is "&1 " followed by game7's path.
        captions.push_back("&" + std::to_string(i + 1) + " " + expected[i]);
    }
    EXPECT_EQ(Shown(), captions);
    EXPECT_TRUE(Memory(form.FileOpenRecent()).Usable());
    EXPECT_EQ(RecentFolders(platform.Settings()).LastFolder(), opened[6]);
    ExpectNoMessages();
}

TEST_F(RecentFoldersTest, ChoosingOneOpensItAndTheFolderPickerStartsInTheLastFolder) {
    const std::string first = OpenGame("first");
    const std::string second = OpenGame("second");
    // One picker start is recorded per open: empty for the first open, then the folder opened
    // before it.
    EXPECT_EQ(platform.Script().FolderStarts(), (std::vector<std::string>{"", first}));

    // Slot 2 holds "first" because "second" was opened later. Choosing it reopens "first" and
    // moves it to the front, hence {first, second}.
    Click(form.FileRecent(2));
    EXPECT_EQ(form.GameFolder, FolderText(root / "first"));
    EXPECT_EQ(Kept(), (std::vector<std::string>{first, second}));
    EXPECT_EQ(form.SelectedTile, 1);

    // An empty answer from the folder picker is a cancelled dialog, and it leaves the list alone.
    platform.Script().AnswerFolder("");  // cancelled: nothing changes
    Click(form.FileOpen());
    EXPECT_EQ(platform.Script().FolderStarts().back(), first);
    EXPECT_EQ(Kept(), (std::vector<std::string>{first, second}));
    ExpectNoMessages();
}

TEST_F(RecentFoldersTest, AFolderThatIsGoneIsTakenOffTheListWithAMessageAndNothingElseChanges) {
    const std::string gone = OpenGame("gone");
    const std::string kept = OpenGame("kept");
    fs::remove_all(root / "gone");
    // The snapshot is taken after the folder is removed, so the comparison shows the failed choice
    // changed no editor state.
    const std::string before = Snapshot();

    // "gone" was opened first, so it sits in slot 2.
    Click(form.FileRecent(2));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Icon, MessageIcon::Information);
    EXPECT_EQ(Messages()[0].Text, "The folder \"" + gone +
                                      "\" no longer exists.\n\nIt was taken off the list of "
                                      "recent folders.");
    EXPECT_EQ(Kept(), std::vector<std::string>{kept});
    // Only the vanished entry goes, and the remaining folder moves up to slot 1.
    EXPECT_EQ(Shown(), std::vector<std::string>{"&1 " + kept});
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(RecentFoldersTest, AnAmpersandInAFolderNameIsShownAsItself) {
    const std::string folder = OpenGame("sand & rock");
    // In a caption an ampersand marks the access key, so a literal one is doubled. The stored path
    // keeps the single one.
    EXPECT_EQ(Shown(), std::vector<std::string>{"&1 " + (root / "sand && rock").string()});
    EXPECT_EQ(Kept(), std::vector<std::string>{folder});
}

// No fixture is used. Two RecentFolders objects write the store in turn, and the store is copied
// into a fresh platform before the form exists.
TEST(RecentFoldersRunsTest, TheListOfOneRunIsTheSubmenuOfTheNext) {
    MemorySettingsStore store;
    RecentFolders(store).Opened("/games/older/");
    RecentFolders(store).Opened("/games/newer");
    MemoryPlatform platform;
    platform.Settings() = store;
    MainForm form{platform};
    form.Show();
    // The trailing separator of "/games/older/" does not appear in the caption.
    EXPECT_EQ(form.FileRecent(1).Caption(), "&1 /games/newer");
    EXPECT_EQ(form.FileRecent(2).Caption(), "&2 /games/older");
    // Only two folders were opened, so slot 3 stays unusable while the parent submenu is usable.
    EXPECT_FALSE(Memory(form.FileRecent(3)).Usable());
    EXPECT_TRUE(Memory(form.FileOpenRecent()).Usable());
}

}  // namespace
}  // namespace tessarine::testing
