/*
 * Tests recovery copies of unsaved edits. A change of the models arms the form's recovery timer,
 * and on its tick a worker writes the open folder's tiles and tile maps to a copy file under the
 * user's data folder. The copy path is derived from the folder text. WaitForWrites is called after
 * each tick, open or save so the worker's output is on disk before a test looks.
 * RecoverySessionTest quits one form and starts a second over the same data folder. There the copy
 * is offered through the Recover command and applied as one undoable step. Copies that cannot be
 * read are renamed aside with a message, and a copy is removed once the data match what was saved.
 */
#include "app/RecoveryCopies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameFolderTestSupport.h"
#include "app/RecoverCommand.h"
#include "app/Texts.h"
#include "history/EditHistory.h"
#include "history/RecoveryCopyFile.h"
#include "platform/MemoryTimer.h"

namespace tessarine::testing {
namespace {

using VariableModule::TileMaps;
using VariableModule::Tiles;

// The archive holds six solid tiles. Session tests check tile counts against this after
// restarting.
constexpr int kTiles = 6;

// A game folder of six solid tiles opened in the editor, edited as the user does: a change of
// the models, then the end of the action's step.
class RecoveryCopiesTest : public GameFolderTest {
  protected:
    RecoveryCopiesTest() {
        // The archive path is kept to check later that saving reached it and that writing a copy
        // never did.
        archive = WriteGame("game", SolidTiles(kTiles));
        Open(root / "game");
    }

    RecoveryCopies& Copies() { return form.TheRecoveryCopies(); }
    // The copy's path comes from the folder text alone, so it can be asked for before any copy
    // exists.
    fs::path CopyOf(const fs::path& Folder) { return Copies().CopyFile(FolderText(Folder)); }
    fs::path GameCopy() { return CopyOf(root / "game"); }

    // A pixel of tile 2 and a cell of map 1 changed as one step.
    void Edit(int Color = 77) {
        // The edit changes one pixel of tile 2 and one cell of map 1. CloseStep ends the undo step
        // as the end of a user action would.
        Tiles->SetPixel(2, 5, 6, static_cast<std::int16_t>(Color));
        TileMaps->Tile(1, 1, 1, 1, 3);
        form.History().CloseStep();
    }
    // The recovery timer's interval passing, and the worker done with what it was given.
    void Tick() {
        // The form's timer is a MemoryTimer here, so time passes only when a test ticks it.
        // WaitForWrites blocks until the worker has written what the tick handed it; without it,
        // the file checks would race the worker.
        dynamic_cast<MemoryTimer&>(form.RecoveryTimer()).Tick();
        Copies().WaitForWrites();
    }
    void Undo() { Memory(form.EditUndo()).Click(); }

    // A file put into the recovery folder from outside.
    void Plant(const fs::path& File, const std::string& Bytes) {
        fs::create_directories(File.parent_path());
        // The recovery folder is created first because it exists only once something has been
        // written to it.
        FileService::WriteBinaryFile(File, Bytes);
    }
    static RecoveryCopy Read(const fs::path& File) {
        return RecoveryCopyFile::Decode(FileService::ReadBinaryFile(File));
    }
    // The files in the recovery folder, by name.
    std::vector<std::string> CopyNames() {
        std::vector<std::string> names;
        if (fs::exists(Copies().CopiesFolder())) {
            for (const auto& entry : fs::directory_iterator(Copies().CopiesFolder())) {
                names.push_back(entry.path().filename().string());
            }
        }
        // directory_iterator gives no fixed order, so the names are sorted to make comparisons
        // stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path archive;
};

TEST_F(RecoveryCopiesTest, ACopyFollowsAStepWithinTheDelayAndHoldsTheDataAsTheyAreNow) {
    Edit();
    EXPECT_FALSE(FileService::FileExists(GameCopy()));  // not before the timer
    EXPECT_GT(form.RecoveryTimer().Interval(), 0);
    // The delay is positive and at most 2000 in the units Interval reports.
    EXPECT_LE(form.RecoveryTimer().Interval(), 2000);
    Tick();
    // A zero interval after the tick means the timer is stopped until the next change.
    EXPECT_EQ(form.RecoveryTimer().Interval(), 0);

    ASSERT_TRUE(FileService::FileExists(GameCopy()));
    const RecoveryCopy copy = Read(GameCopy());
    EXPECT_EQ(copy.GameFolder, form.GameFolder);
    EXPECT_EQ(copy.TileForm, RecoveredTileForm::TileFile);
    EXPECT_EQ(copy.Tiles, Tiles->Compress());
    EXPECT_EQ(copy.TileMaps, TileMaps->Compress());
    // The copy differs from the archive's original tile file because the edit is in it.
    EXPECT_NE(copy.Tiles, TileFileOf(SolidTiles(kTiles)));
    // SavedAt is in std::time units and must lie within 60 of now.
    EXPECT_NEAR(static_cast<double>(copy.SavedAt), static_cast<double>(std::time(nullptr)), 60);
    // The copy sits in the user's data folder, never in the game folder.
    EXPECT_EQ(GameCopy().parent_path().parent_path(), platform.TheDataFolder().Path());
    EXPECT_EQ(CopyNames().size(), 1U);
    // Member 1 of the archive, its tile file, still holds the unedited tiles.
    EXPECT_EQ(MembersOf(archive)[1].Data, TileFileOf(SolidTiles(kTiles)));
}

TEST_F(RecoveryCopiesTest, AStrokeInProgressIsCopiedWithoutWaitingForItsEnd) {
    // Without CloseStep the step is still open, yet the timer is already armed, so a long drag is
    // covered before it ends.
    Tiles->SetPixel(2, 5, 6, 77);  // the button is still down: the step stays open
    ASSERT_GT(form.RecoveryTimer().Interval(), 0);
    Tick();
    ASSERT_TRUE(FileService::FileExists(GameCopy()));
    EXPECT_EQ(Read(GameCopy()).Tiles, Tiles->Compress());
}

TEST_F(RecoveryCopiesTest, TheCopyGoesWhenTheDataAreAsSavedAgain) {
    struct Case {
        const char* name;
        std::function<void()> BackToSaved;
    };
    const Case cases[] = {
        {"save", [this] { Save(); }},
        {"undo", [this] { Undo(); }},
    };
    // The undo comes after the save: the state it returns to is the one just saved.
    int color = 70;
    // Both cases run in one session, in this order. Colours 71 and then 72 make each edit a real
    // change from the state last saved; the check after the loop finds 71.
    for (const Case& c : cases) {
        Edit(++color);
        Tick();
        // The case name is streamed into any failure message.
        ASSERT_TRUE(FileService::FileExists(GameCopy())) << c.name;
        c.BackToSaved();
        Tick();
        EXPECT_FALSE(FileService::FileExists(GameCopy())) << c.name;
        EXPECT_TRUE(CopyNames().empty()) << c.name;
        EXPECT_TRUE(Messages().empty()) << c.name;
    }
    EXPECT_EQ(Tiles->GetPixel(2, 5, 6), 71);
}

TEST_F(RecoveryCopiesTest, SavingIntoAnotherFolderKeepsTheOpenFoldersCopyAndRemovesThatFolders) {
    WriteGame("other", SolidTiles(kTiles));
    // The planted text is not a valid copy; the test only checks that it is removed.
    Plant(CopyOf(root / "other"), "an old copy of the other folder");
    Edit();
    Tick();
    // After saving into "other", its stale copy goes. The open folder stays "game", whose archive
    // was not written, so game's copy keeps the edits.
    SaveTo(root / "other");
    Copies().WaitForWrites();
    EXPECT_FALSE(FileService::FileExists(CopyOf(root / "other")));
    EXPECT_EQ(Read(GameCopy()).Tiles, Tiles->Compress());
}

TEST_F(RecoveryCopiesTest, OpeningAnotherFolderOrQuittingKeepsTheEditsNotYetCopied) {
    WriteGame("other", SolidTiles(2));
    // No tick has come yet, so opening another folder must write the pending copy itself.
    Edit();  // the timer has not ticked yet
    const std::string edited = Tiles->Compress();
    Open(root / "other");
    Copies().WaitForWrites();
    ASSERT_TRUE(FileService::FileExists(GameCopy()));
    EXPECT_EQ(Read(GameCopy()).Tiles, edited);
    // The newly opened folder has no edits, so it gets no copy.
    EXPECT_FALSE(FileService::FileExists(CopyOf(root / "other")));

    Tiles->SetPixel(1, 1, 1, 9);
    form.History().CloseStep();
    const std::string other = Tiles->Compress();
    // Quitting writes the pending copy of the folder now open, and the game's earlier copy stays
    // as it was.
    Memory(form.FileQuit()).Click();
    ASSERT_TRUE(FileService::FileExists(CopyOf(root / "other")));
    EXPECT_EQ(Read(CopyOf(root / "other")).Tiles, other);
    EXPECT_EQ(Read(GameCopy()).Tiles, edited);
}

TEST_F(RecoveryCopiesTest, ATickWhileAnotherFolderIsOpeningLeavesTheCopyOfTheEditsAlone) {
    WriteGame("other", SolidTiles(2));
    Edit();
    const std::string edited = Tiles->Compress();
    // The window lets timer events through while it lays itself out for the opened folder.
    VariableModule::Palette->PendingEvents(
        [this] { dynamic_cast<MemoryTimer&>(form.RecoveryTimer()).Tick(); });
    Open(root / "other");
    Copies().WaitForWrites();
    // Two tiles show that "other" really finished opening after the tick ran in the middle of it.
    ASSERT_EQ(Tiles->Count(), 2);
    // The game's copy still holds the edits. The tick during the open neither overwrote it with
    // the other folder's data nor wrote a copy for "other".
    EXPECT_EQ(Read(GameCopy()).Tiles, edited);
    EXPECT_FALSE(FileService::FileExists(CopyOf(root / "other")));
}

// The edits of one session, killed off after its copy was written, and a second session on the
// same folder and data folder.
class RecoverySessionTest : public RecoveryCopiesTest,
                            public ::testing::WithParamInterface<const char*> {
  protected:
    // Ends the first session and starts the second on the game folder.
    MainForm& Restart() {
        Memory(form.FileQuit()).Click();
        // The second platform shares the first one's data folder, so it sees the copies the first
        // session left. The game folder is passed to the constructor to be opened at start.
        next.TheDataFolder(platform.TheDataFolder());
        // The fixture owns the second form, so the reference returned stays valid for the rest of
        // the test.
        again = std::make_unique<MainForm>(next, (root / "game").string());
        again->Show();
        return *again;
    }

    MemoryPlatform next;
    std::unique_ptr<MainForm> again;
};

TEST_P(RecoverySessionTest, RecoveringGivesBackTheExactDataAsOneStepThatUndoTakesBack) {
    // The parameter chooses whether tile 3 gets 17 colours, kept as raw pixels, or 4 colours,
    // which fit the tile file.
    const std::string kind = GetParam();
    // A tile of 17 colours is an edit the tile file cannot hold: it is kept as pixels.
    Tiles->Tile(3, kind == "pixels" ? TileOfColors(17) : TileOfColors(4, 20));
    // A new tile and a cell of map 2 join the same step, so recovery must also restore a changed
    // tile count.
    Tiles->AddTile();
    TileMaps->Tile(2, 1, 1, 1, 5);
    form.History().CloseStep();
    std::vector<std::string> edited;
    for (std::int16_t i = 1; i <= Tiles->Count(); ++i) {
        edited.push_back(Tiles->Tile(i));
    }
    const std::string editedMaps = TileMaps->Compress();
    Tick();
    EXPECT_EQ(Read(GameCopy()).TileForm,
              kind == "pixels" ? RecoveredTileForm::Pixels : RecoveredTileForm::TileFile);
    // The saved time is kept to find its text on the second form's status line.
    const std::int64_t savedAt = Read(GameCopy()).SavedAt;

    MainForm& second = Restart();
    // The second form opened the archive, so the tiles are the six unedited ones until Recover is
    // chosen.
    ASSERT_EQ(Tiles->Count(), kTiles);
    ASSERT_TRUE(second.FileRecover().Enabled());
    EXPECT_NE(next.Form().StatusText().find("from " + RecoveryCopies::TimeText(savedAt)),
              std::string::npos)
        << next.Form().StatusText();

    Memory(second.FileRecover()).Click();
    // The added tile comes back: 6 + 1 = 7 tiles.
    ASSERT_EQ(Tiles->Count(), kTiles + 1);
    for (std::int16_t i = 1; i <= Tiles->Count(); ++i) {
        EXPECT_EQ(Tiles->Tile(i), edited[static_cast<std::size_t>(i - 1)]) << i;
    }
    EXPECT_EQ(TileMaps->Compress(), editedMaps);
    // Once applied, the copy is no longer offered and Recover is disabled.
    EXPECT_FALSE(second.FileRecover().Enabled());
    EXPECT_NE(next.Form().StatusText().find(RecoveryCopies::TimeText(savedAt)), std::string::npos);
    EXPECT_EQ(second.TheRecoveryCopies().Offered(), std::nullopt);
    // The whole recovery is a single undo step, so one Undo returns to the archive's data.
    EXPECT_EQ(second.History().UndoCount(), 1U);

    Memory(second.EditUndo()).Click();
    EXPECT_EQ(Tiles->Count(), kTiles);
    for (std::int16_t i = 1; i <= kTiles; ++i) {
        EXPECT_EQ(Tiles->Tile(i), SolidTile(i)) << i;
    }
    EXPECT_EQ(TileMaps->Compress(), TileMapFileFor(kTiles));
    EXPECT_FALSE(second.History().CanUndo());
    EXPECT_TRUE(FileService::FileExists(GameCopy()));  // until the recovered data are saved
    EXPECT_TRUE(next.Script().Messages().empty());
    // The second form is unloaded explicitly before the fixture's own teardown.
    second.Form().Unload();
}

INSTANTIATE_TEST_SUITE_P(TileForms, RecoverySessionTest, ::testing::Values("tile file", "pixels"),
                         [](const auto& Info) {
                             // Each instance is named after its parameter.
                             return std::string(Info.param) == "pixels" ? "Pixels" : "TileFile";
                         });

TEST_F(RecoverySessionTest, RecoveredEditsSavedRemoveTheCopyAndReachTheArchive) {
    Edit();
    Tick();
    MainForm& second = Restart();
    Memory(second.FileRecover()).Click();
    Memory(second.FileSave()).Click();
    second.TheRecoveryCopies().WaitForWrites();
    EXPECT_FALSE(FileService::FileExists(GameCopy()));
    // Saving the recovered edits writes the tile file, member 1, and removes the copy.
    EXPECT_EQ(MembersOf(archive)[1].Data, Tiles->Compress());
    EXPECT_EQ(Tiles->GetPixel(2, 5, 6), 77);
    // The status line no longer says a copy can be recovered.
    EXPECT_EQ(next.Form().StatusText().find("can be recovered"), std::string::npos);
    second.Form().Unload();
}

// The TileMap menu's frame commands change how many frames a map has; those edits come back too.
TEST_F(RecoverySessionTest, FramesAddedAndRemovedAreRecoveredAsOneStepThatUndoTakesBack) {
    // Map 1 needs at least two frames so removing its last one still leaves a frame.
    ASSERT_GE(TileMaps->Frames(1), 2);
    TileMaps->RemoveFrame(1, TileMaps->Frames(1));
    TileMaps->InsertFrame(2, 1);
    TileMaps->InsertFrame(2, 1);
    TileMaps->Tile(2, 2, 1, 1, 4);
    TileMaps->SwapFrames(3, 1, 2);
    // The frame removal, the two insertions, the tile change and the swap all close as one step.
    form.History().CloseStep();
    const std::string editedMaps = TileMaps->Compress();
    Tick();

    MainForm& second = Restart();
    // The second session opened the archive, so its maps are the unedited ones.
    ASSERT_EQ(TileMaps->Compress(), TileMapFileFor(kTiles));
    Memory(second.FileRecover()).Click();
    EXPECT_TRUE(next.Script().Messages().empty());
    EXPECT_EQ(TileMaps->Compress(), editedMaps);
    EXPECT_EQ(second.History().UndoCount(), 1U);

    Memory(second.EditUndo()).Click();
    EXPECT_EQ(TileMaps->Compress(), TileMapFileFor(kTiles));
    // Redo reapplies the whole recovered step at once.
    Memory(second.EditRedo()).Click();
    EXPECT_EQ(TileMaps->Compress(), editedMaps);
    second.Form().Unload();
}

TEST_F(RecoveryCopiesTest, ACopyThatCannotBeReadIsRefusedRenamedAndChangesNothing) {
    Edit();
    Tick();
    const std::string good = FileService::ReadBinaryFile(GameCopy());
    std::string future = good;
    // The byte at offset 8 holds the format version. A higher value must be read as a later
    // format.
    future[8] = 2;  // the format version
    std::string flipped = good;
    // Flipping one bit in the middle keeps the length intact, so only the checksum can catch it.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() - 100), "damaged"},
        {"a byte changed", flipped, "checksum"},
        {"a later format", future, "later version"},
        {"not a copy", "DUNE.PAK", "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening discards the edits, so each case starts from the archive. The planted bytes
        // then replace whatever copy is there.
        Open(root / "game");  // the edits dropped, back to the archive
        Plant(GameCopy(), c.bytes);
        // Resetting the scripted dialogs leaves Messages with only this case's message.
        platform.Script() = ScriptedDialogs{};
        const std::string before = Snapshot();

        // An unreadable copy is refused when the folder opens, not when Recover is chosen.
        Open(root / "game");
        ASSERT_EQ(Messages().size(), 1U);
        EXPECT_EQ(Messages()[0].Icon, MessageIcon::Stop);
        EXPECT_NE(Messages()[0].Text.find(Quoted(GameCopy().string())), std::string::npos)
            << Messages()[0].Text;
        EXPECT_NE(Messages()[0].Text.find(c.reason), std::string::npos) << Messages()[0].Text;
        EXPECT_FALSE(form.FileRecover().Enabled());
        EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(FileService::FileExists(GameCopy()));
        // The refused file is renamed to the copy path plus ".refused" with its bytes unchanged,
        // and the message names both paths.
        const fs::path aside = GameCopy().string() + ".refused";
        EXPECT_NE(Messages()[0].Text.find(Quoted(aside.string())), std::string::npos);
        EXPECT_EQ(FileService::ReadBinaryFile(aside), c.bytes);
        // Removing it frees the ".refused" name for the next case rather than pushing it to a
        // numbered one.
        fs::remove(aside);
    }
}

TEST_F(RecoveryCopiesTest, ACopyWhoseMapsDoNotFitTheOpenMapsIsRefusedAndKept) {
    // A copy made while the folder had no tile maps.
    RecoveryCopy copy;
    copy.GameFolder = form.GameFolder;
    copy.Tiles = TileFileOf(SolidTiles(2));
    const std::string bytes = RecoveryCopyFile::Encode(copy);
    Plant(GameCopy(), bytes);
    Open(root / "game");
    // Such a copy decodes, so it is offered. The mismatch with the open maps shows only when
    // Recover applies it.
    ASSERT_TRUE(form.FileRecover().Enabled());
    const std::string before = Snapshot();

    Memory(form.FileRecover()).Click();
    ASSERT_EQ(Messages().size(), 1U);
    EXPECT_NE(Messages()[0].Text.find("other maps"), std::string::npos);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(form.History().CanUndo());
    // Unlike an unreadable copy, this one is kept byte for byte and not renamed.
    EXPECT_EQ(FileService::ReadBinaryFile(GameCopy()), bytes);
}

TEST_F(RecoveryCopiesTest, ACopyThatCannotBeWrittenIsToldOnTheStatusLine) {
    // A file at the recovery folder's path makes creating the folder, and so every copy write,
    // fail.
    Plant(Copies().CopiesFolder(), "a file where the folder goes");
    // The worker tells the window at the next tick.
    Edit();
    Tick();
    // A different colour makes a real change, which arms the timer again for the second tick.
    Edit(78);
    Tick();
    EXPECT_NE(platform.Form().StatusText().find("Edits cannot be kept for recovery: "),
              std::string::npos)
        << platform.Form().StatusText();
}

TEST_F(RecoveryCopiesTest, TheNextRefusedCopyTakesAFreeName) {
    const fs::path aside = GameCopy().string() + ".refused";
    // ".refused" is already taken, so the damaged copy goes to ".refused-2" and the earlier file
    // is left untouched.
    Plant(aside, "refused before");
    Plant(GameCopy(), "damaged");
    Open(root / "game");
    EXPECT_EQ(FileService::ReadBinaryFile(aside), "refused before");
    EXPECT_EQ(FileService::ReadBinaryFile(fs::path(GameCopy().string() + ".refused-2")), "damaged");
}

}  // namespace
}  // namespace tessarine::testing
