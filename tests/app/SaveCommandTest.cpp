/*
 * Tests Save and Save To, which write the editor's tiles and tile maps back into a game folder's
 * archive. Each test starts from a three-tile game with tile 2 painted. Expected rebuilds the
 * member list a correct save must leave, replacing only ICON.ICN and ICON.MAP whatever their
 * letter case, and tests compare it with what MembersOf reads back. The other tests check
 * refusals: too many colours, tile or palette limits, wrong member counts, no archive, an
 * unreadable target, read-only permissions, an archive changed on disk since it was opened, and a
 * failing write. Each refusal leaves the archive's bytes as they were and explains why in a
 * message or a question.
 */
#include "app/SaveCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include "GameFolderTestSupport.h"
#include "app/GameArchive.h"

namespace tessarine::testing {
namespace {

using VariableModule::TileMaps;
using VariableModule::Tiles;

// Member names in archive order, to compare the order and letter case of members without their
// data.
std::vector<std::string> Names(const std::vector<DemoMember>& Members) {
    std::vector<std::string> names;
    for (const DemoMember& member : Members) {
        names.push_back(member.Name);
    }
    return names;
}

// A game folder opened in the editor, its tile 2 painted over with colour 77.
class SaveCommandTest : public GameFolderTest {
  protected:
    SaveCommandTest() {
        archive = WriteGame("game", SolidTiles(3));
        Open(root / "game");
        // The edit comes after opening, so the editor's data differ from the archive on disk.
        Tiles->SetPixel(2, 5, 6, 77);
        // original holds the archive's bytes before any save, for checking that a refused save
        // wrote nothing.
        original = Bytes(archive);
        // The pointer changes made while opening are counted so a test can look only at those a
        // save adds.
        pointersAfterOpen = Pointers().size();
    }

    // The members the saved archive must hold: the edited two, the others as they were.
    std::vector<DemoMember> Expected(const fs::path& Archive) const {
        // The list starts from the members as they are on disk, so order, names and other members
        // stay. Names are compared upper-cased, so a member stored as "Icon.Icn" is replaced too.
        std::vector<DemoMember> members = MembersOf(Archive);
        for (DemoMember& member : members) {
            const std::string name = GameArchive::UpperCase(member.Name);
            if (name == "ICON.ICN") {
                // Tile 2 is taken from the editor; the others are the solid tiles WriteGame wrote.
                member.Data = TileFileOf({SolidTile(1), Tiles->Tile(2), SolidTile(3)});
            } else if (name == "ICON.MAP") {
                // The maps were not edited, so the expected map member is the one generated for
                // three tiles.
                member.Data = TileMapFileFor(3);
            }
        }
        return members;
    }

    fs::path archive;
    std::string original;
    std::size_t pointersAfterOpen = 0;
};

TEST_F(SaveCommandTest, WritesTheEditedMembersBackAndKeepsTheOthersByteForByte) {
    const std::vector<DemoMember> expected = Expected(archive);
    const std::string before = Snapshot();
    Save();
    EXPECT_TRUE(Messages().empty());
    // Whole members are compared, so the untouched members must match byte for byte.
    EXPECT_EQ(MembersOf(archive), expected);
    EXPECT_EQ(Names(expected),
              (std::vector<std::string>{"FIRST.BIN", "ICON.ICN", "ICON.MAP", "LAST.BIN"}));
    EXPECT_EQ(Snapshot(), before);
    // A save shows the hourglass and then the default pointer: exactly these two changes.
    EXPECT_EQ(std::vector(Pointers().begin() + pointersAfterOpen, Pointers().end()),
              (std::vector{PointerShape::Hourglass, PointerShape::Default}));
}

TEST_F(SaveCommandTest, TilesOfMoreThanSixteenColorsAreRefusedBeforeAnythingIsWritten) {
    struct Row {
        std::vector<std::string> tiles;
        const char* message;  // "" when the set is saved
    };
    // 17 colours exceed the limit of sixteen. One such tile gives the singular "1 tile has", two
    // give "2 tiles have", and a 16-colour set saves.
    const Row rows[] = {
        {{TileOfColors(17), SolidTile(2)},
         "1 tile has too many colors !\n\n"
         "Please check your tiles and correct the problem before saving again."},
        {{TileOfColors(17), TileOfColors(30), TileOfColors(3)},
         "2 tiles have too many colors !\n\n"
         "Please check your tiles and correct the problem before saving again."},
        {{TileOfColors(16), SolidTile(2)}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        const std::string onDisk = Bytes(archive);
        const std::size_t shown = Messages().size();
        const std::size_t pointers = Pointers().size();
        // The count is set first, then the tiles are filled from index 1.
        Tiles->Count(static_cast<std::int16_t>(row.tiles.size()));
        for (std::size_t i = 0; i < row.tiles.size(); ++i) {
            Tiles->Tile(static_cast<std::int16_t>(i + 1), row.tiles[i]);
        }
        Save();
        if (std::string(row.message).empty()) {
            EXPECT_EQ(Messages().size(), shown);
            // Member 1 is the tile file: the members are FIRST.BIN, ICON.ICN, ICON.MAP and
            // LAST.BIN.
            EXPECT_EQ(MembersOf(archive)[1].Data, TileFileOf(row.tiles));
            continue;
        }
        ASSERT_EQ(Messages().size(), shown + 1);
        EXPECT_EQ(Messages().back().Icon, MessageIcon::Stop);
        EXPECT_EQ(Messages().back().Title, "Unable to save !");
        EXPECT_EQ(Messages().back().Text, row.message);
        EXPECT_EQ(Bytes(archive), onDisk);
        // The refusal happens before the pointer changes and before the archive is touched.
        EXPECT_EQ(Pointers().size(), pointers);  // no hourglass for the refusal
    }
}

TEST_F(SaveCommandTest, SaveToWritesAnotherFolderAndALaterSaveStillWritesTheOpenedOne) {
    // The second archive has another member order and a mixed-case "Icon.Icn". OTHER.DAT is built
    // with an explicit length of 3 so its zero byte is kept.
    const fs::path second = WriteArchive("second", {{"ICON.MAP", "old maps"},
                                                    {"OTHER.DAT", std::string("\0\1\2", 3)},
                                                    {"Icon.Icn", "old tiles"}});
    const std::vector<DemoMember> expected = Expected(second);
    const std::vector<DemoMember> expectedFirst = Expected(archive);
    SaveTo(root / "second");

    EXPECT_EQ(platform.Script().FolderTitles().back(),
              "Please select a folder containing \"DUNE.PAK\" where you want to save to :");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(MembersOf(second), expected);
    // Save To leaves the opened folder's archive untouched and the opened folder unchanged.
    EXPECT_EQ(Bytes(archive), original);
    EXPECT_EQ(form.GameFolder, FolderText(root / "game"));

    Save();
    EXPECT_EQ(MembersOf(archive), expectedFirst);
    // A later Save still targets the opened folder, not the one last saved to.
    EXPECT_NE(Bytes(archive), original);
}

// Renaming a new file over the archive would succeed wherever the folder allows it.
TEST_F(SaveCommandTest, AnArchiveWhosePermissionsDenyWritingIsNotReplaced) {
    using fs::perms;
    // Owner read only, then read for everyone: both modes deny the owner writing.
    for (const perms mode :
         {perms::owner_read, perms::owner_read | perms::group_read | perms::others_read}) {
        fs::permissions(archive, mode);
        const std::size_t shown = Messages().size();
        Save();
        // Write permission is given back at once so the checks below and later passes can read and
        // replace the file.
        fs::permissions(archive, perms::owner_read | perms::owner_write);
        EXPECT_EQ(Bytes(archive), original);
        ASSERT_EQ(Messages().size(), shown + 1);
        EXPECT_EQ(Messages().back().Icon, MessageIcon::Stop);
        EXPECT_EQ(Messages().back().Title, "Unable to save !");
        // rfind at position 0 checks that the message starts with this text; more may follow it.
        EXPECT_EQ(Messages().back().Text.rfind("\"" + archive.string() +
                                                   "\" is read-only: its permissions deny "
                                                   "writing it, so nothing was written.",
                                               0),
                  0u)
            << Messages().back().Text;
    }
    // Only the archive remains in the folder, so no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "game"), {}), 1);
    EXPECT_TRUE(platform.Script().Questions().empty());
}

#ifndef _WIN32
TEST_F(SaveCommandTest, ASavedArchiveKeepsThePermissionsOfTheFileItReplaces) {
    using fs::perms;
    const perms mode = perms::owner_read | perms::owner_write | perms::group_read;
    fs::permissions(archive, mode, fs::perm_options::replace);
    Save();
    EXPECT_NE(Bytes(archive), original);
    // The mode is masked with perms::all so only permission bits are compared.
    EXPECT_EQ(fs::status(archive).permissions() & perms::all, mode);
}
#endif

// Another program, or a second window on the same folder, wrote the archive after it was opened.
TEST_F(SaveCommandTest, AnArchiveChangedOnDiskSinceItWasOpenedIsReplacedOnlyWhenTheUserSaysSo) {
    // The test runs twice: the user declines, then agrees. Each pass reopens, repaints, and lets
    // another writer rewrite the archive, with a different THEIRS.BIN in each pass so the file
    // differs from what this window left.
    for (const bool saveOver : {false, true}) {
        SCOPED_TRACE(saveOver);
        Open(root / "game");
        Tiles->SetPixel(2, 5, 6, 77);
        WriteArchive("game", {{"ICON.ICN", TileFileOf(SolidTiles(3))},
                              {"ICON.MAP", TileMapFileFor(3)},
                              {"THEIRS.BIN", saveOver ? "their second write" : "their write"}});
        const std::string theirs = Bytes(archive);
        const std::size_t asked = platform.Script().Questions().size();
        // The scripted answer is queued before Save asks.
        platform.Script().AnswerQuestion(saveOver);
        Save();
        ASSERT_EQ(platform.Script().Questions().size(), asked + 1);
        EXPECT_EQ(platform.Script().Questions().back(),
                  "Archive changed on disk | \"" + archive.string() +
                      "\" changed on disk since it was opened or last saved here: another "
                      "program, or another window, wrote it.\n\nSaving over it replaces its tile "
                      "file and tile map file with the ones shown here; its other members stay as "
                      "they are on disk now. | Save over it");
        if (saveOver) {
            // Saving over keeps their THEIRS.BIN and member order. Expected is built from the
            // archive as it is on disk now.
            EXPECT_EQ(MembersOf(archive), Expected(root / "game" / "DUNE.PAK"));
            EXPECT_EQ(Names(MembersOf(archive)),
                      (std::vector<std::string>{"ICON.ICN", "ICON.MAP", "THEIRS.BIN"}));
        } else {
            EXPECT_EQ(Bytes(archive), theirs);
        }
        EXPECT_TRUE(Messages().empty());
        Save();  // the archive is now as this window last wrote or left it: no question
        // If the user agreed, the archive is as this window wrote it, so only the first question
        // counts: asked + 1. If the user declined, it still holds the other write, so the second
        // Save asks again: asked + 2.
        EXPECT_EQ(platform.Script().Questions().size(), asked + 1 + (saveOver ? 0 : 1));
    }
}

TEST_F(SaveCommandTest, AFolderWithoutTheArchiveGetsAMessageAndNoFile) {
    // Folder creates an empty folder with no archive.
    Folder("empty");
    SaveTo(root / "empty");
    EXPECT_TRUE(fs::is_empty(root / "empty"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Icon, MessageIcon::Information);
    EXPECT_EQ(Messages()[0].Title, "Nothing was saved");
    EXPECT_NE(Messages()[0].Text.find("There is no \"DUNE.PAK\" in the folder \"" +
                                      FolderText(root / "empty") + "\", so nothing was written."),
              std::string::npos)
        << Messages()[0].Text;
}

TEST_F(SaveCommandTest, AnArchiveWithoutExactlyOneOfEachMemberGetsAMessageAndStaysAsItWas) {
    struct Row {
        const char* name;
        std::vector<DemoMember> members;
        const char* counts;
    };
    // Member names match ignoring case, so "ICON.ICN" and "icon.icn" count as two tile files. The
    // message uses "member" for a count of 1.
    const std::vector<Row> rows = {
        {"two tile files",
         {{"ICON.ICN", "a"}, {"icon.icn", "b"}},
         "holds 2 members named \"ICON.ICN\" and 0 members named \"ICON.MAP\""},
        {"tile maps only",
         {{"ICON.MAP", "a"}, {"X", "b"}},
         "holds 0 members named \"ICON.ICN\" and 1 member named \"ICON.MAP\""},
        {"one too many",
         {{"ICON.ICN", "a"}, {"ICON.MAP", "b"}, {"ICON.MAP", "c"}},
         "holds 1 member named \"ICON.ICN\" and 2 members named \"ICON.MAP\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row writes its archive into a folder named after the row.
        const fs::path target = WriteArchive(row.name, row.members);
        const std::string onDisk = Bytes(target);
        SaveTo(root / row.name);
        EXPECT_EQ(Bytes(target), onDisk);
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back().Icon, MessageIcon::Information);
        EXPECT_EQ(Messages().back().Text,
                  "\"" + target.string() + "\" " + row.counts +
                      ", so nothing was written.\n\nSaving needs exactly one of each.");
    }
}

TEST_F(SaveCommandTest, ATileSetBeyondTheTileFileIsRefusedSayingByHowMuch) {
    struct Row {
        const char* name;
        std::vector<std::string> tiles;
        const char* limit;
        const char* remedy;
    };
    // 256 solid tiles, each with its own colour, plus a two-colour tile, give 257 different colour
    // sets.
    std::vector<std::string> manySets;
    for (int color = 0; color < 256; ++color) {
        manySets.push_back(SolidTile(color));
    }
    manySets.push_back(TileOfColors(2));
    const std::vector<Row> rows = {
        {"tiles", std::vector<std::string>(512, SolidTile(1)),
         "The tile set holds 512 tiles, 1 more than the 511 a tile file can hold.",
         "\n\nPlease remove tiles before saving again. Nothing was written."},
        {"palettes", manySets,
         "The tiles use 257 different sets of colors, 1 more than the 256 remap palettes a tile "
         "file can hold.",
         "\n\nPlease give more tiles the same set of colors before saving again. Nothing was "
         "written."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Tiles->Count(static_cast<std::int16_t>(row.tiles.size()));
        for (std::size_t i = 0; i < row.tiles.size(); ++i) {
            Tiles->Tile(static_cast<std::int16_t>(i + 1), row.tiles[i]);
        }
        const std::size_t pointers = Pointers().size();
        Save();
        EXPECT_EQ(Bytes(archive), original);
        // The pointer does not change because the limits are checked before the save starts.
        EXPECT_EQ(Pointers().size(), pointers);
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back().Icon, MessageIcon::Stop);
        EXPECT_EQ(Messages().back().Title, "Unable to save !");
        EXPECT_EQ(Messages().back().Text, std::string(row.limit) + row.remedy);
    }
}

// Data that cannot be encoded, or a target that cannot be read, stops the save unwritten.
TEST_F(SaveCommandTest, ATargetThatCannotBeReadOrDataThatCannotBeEncodedStopsTheSave) {
    Folder("bad");
    // Five bytes that the save cannot read as an archive. The file must keep them exactly.
    FileService::WriteBinaryFile(root / "bad" / "DUNE.PAK", std::string("\x40\x00\x00\x00X", 5));
    SaveTo(root / "bad");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, "Unable to save !");
    EXPECT_NE(Messages()[0].Text.find((root / "bad" / "DUNE.PAK").string()), std::string::npos);
    EXPECT_EQ(Bytes(root / "bad" / "DUNE.PAK"), std::string("\x40\x00\x00\x00X", 5));

    *TileMaps = TileMapClass();  // as after opening a folder without tile maps
    // Empty tile maps cannot be encoded, so the save stops with a message starting with this text
    // and the archive keeps its original bytes.
    Save();
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].Icon, MessageIcon::Stop);
    EXPECT_EQ(Messages()[1].Text.rfind("The tiles and tile maps cannot be written: ", 0), 0u)
        << Messages()[1].Text;
    EXPECT_EQ(Bytes(archive), original);
}

TEST_F(SaveCommandTest, SavesBackIntoTheArchiveFoundUnderAnotherLetterCase) {
    const fs::path lower = WriteArchive("lower", {{"ICON.ICN", "a"}, {"ICON.MAP", "b"}},
                                        ArchiveNameLowering({1, 2, 3, 6, 7}));
    const std::vector<DemoMember> expected = Expected(lower);
    SaveTo(root / "lower");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(MembersOf(lower), expected);
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "lower"), fs::directory_iterator()), 1);
}

#ifndef _WIN32
// The file size limit makes every write beyond a few bytes fail, as a full disk does, whatever
// rights the test runs with.
class FileSizeLimit {
  public:
    // The SIGXFSZ default action ends the process when a write passes the limit. Ignoring it makes
    // the write fail with an error instead. The old limits are kept for the destructor.
    explicit FileSizeLimit(rlim_t Bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &Old_);
        rlimit limit = Old_;
        // Only the soft limit is lowered; the hard limit stays as it was.
        limit.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restoring the old limits at the end of scope lets later writes in the test succeed.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &Old_); }

  private:
    rlimit Old_{};
};

TEST_F(SaveCommandTest, AWriteErrorNamesTheFileAndTheReasonAndKeepsArchiveAndEdits) {
    const std::string edited = Tiles->Tile(2);
    const std::vector<DemoMember> expected = Expected(archive);
    {
        // With a 64-byte limit, every write of the archive beyond that size fails.
        FileSizeLimit limit(64);
        Save();
    }
    EXPECT_EQ(Bytes(archive), original);
    EXPECT_EQ(Tiles->Tile(2), edited);
    // The pointer returns to the default even though the write failed.
    EXPECT_EQ(Pointers().back(), PointerShape::Default);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(Messages()[0].Title, "Unable to save !");
    const std::string& text = Messages()[0].Text;
    EXPECT_EQ(text.rfind("\"" + archive.string() + "\" could not be written: ", 0), 0u) << text;
    // The system's reason text for a write over the file size limit is part of the message.
    EXPECT_NE(text.find("File too large"), std::string::npos) << text;
    for (const auto& entry : fs::directory_iterator(root / "game")) {
        EXPECT_EQ(entry.path().filename(), "DUNE.PAK");  // no temporary file is left
    }

    // With the limit lifted, the same edits save and give the expected members.
    Save();  // the edits can still be saved
    EXPECT_EQ(MembersOf(archive), expected);
}
#endif

}  // namespace
}  // namespace tessarine::testing
