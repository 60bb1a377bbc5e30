/*
 * Checks where extraction puts an archive's members and when it refuses. The members land in the
 * target folder, or in a folder under it named after the archive. Existing files are overwritten.
 * Paths with letters beyond ASCII are found and written under their own names. Any member name
 * that MemberPath judges unsafe stops extraction before a single file is written. ExtractTest
 * builds on ArchiveFolderTest, so each test runs in its own empty temporary folder and can compare
 * Listing() with an exact list. The MemberPath tests call its static helpers directly: Problem and
 * RequireSafe check names, and WithSeparator and BaseName build the extraction folder.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ArchiveTestSupport.h"
#include "archive/MemberPath.h"
#include "archive/PAKClass.h"
#include "platform/Utf8Path.h"

namespace tessarine {
namespace {
namespace fs = std::filesystem;
using testing::NewMember;
using testing::PackedArchive;

// Fixture whose helper writes a two-member archive to a real file and loads it, so each extract
// test starts from file bytes rather than from members added in memory.
class ExtractTest : public testing::ArchiveFolderTest {
  protected:
    // An archive file named `archiveName` holding two members, loaded.
    PAKClass LoadedArchive(const std::string& archiveName) {
        // The empty second member lets the tests check that a zero-length member still becomes a
        // file of size 0.
        WriteFile(archiveName, PackedArchive({{"ICON.ICN", "icons"}, {"Icon.Map", ""}}));
        PAKClass archive;
        archive.Load(PathOf(archiveName));
        return archive;
    }
};

// One row of the table below: the archive's file name, the target given to Extract, whether the
// archive gets its own folder, and the folder (relative to the test folder) where both members
// must appear.
struct ExtractCase {
    std::string archiveName;
    std::string target;  // below the test folder
    bool createFolder;
    std::string expectedFolder;
};

// A trailing slash in the target changes nothing, and missing parent folders such as new/deeper
// are created. With createFolder, the archive's name without its last extension is added:
// my.game.pak gives out/my.game, and ARCHIVE without a dot stays ARCHIVE.
TEST_F(ExtractTest, WritesEveryMemberIntoTheTargetOrItsOwnFolder) {
    const std::vector<ExtractCase> cases = {
        {"DUNE.PAK", "out", false, "out"},
        {"DUNE.PAK", "out/", false, "out"},
        {"DUNE.PAK", "out/new/deeper", false, "out/new/deeper"},
        {"DUNE.PAK", "out", true, "out/DUNE"},
        {"DUNE.PAK", "out/", true, "out/DUNE"},
        {"ARCHIVE", "out", true, "out/ARCHIVE"},
        {"my.game.pak", "out", true, "out/my.game"},
    };
    for (const ExtractCase& extract : cases) {
        // Labels each failure with its row, since all rows run inside one test.
        SCOPED_TRACE(extract.archiveName + " to " + extract.target +
                     (extract.createFolder ? " with its own folder" : ""));
        // A fresh archive per row, because the previous row deletes its archive file at the end of
        // the loop.
        PAKClass archive = LoadedArchive(extract.archiveName);
        archive.Extract(PathOf(extract.target), extract.createFolder);
        EXPECT_EQ(ReadFile(extract.expectedFolder + "/ICON.ICN"), "icons");
        EXPECT_TRUE(fs::is_regular_file(folder / extract.expectedFolder / "Icon.Map"));
        EXPECT_EQ(fs::file_size(folder / extract.expectedFolder / "Icon.Map"), 0u);
        // Exactly two entries shows that nothing else, such as a leftover temporary file, was left
        // beside the members.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / extract.expectedFolder),
                                fs::directory_iterator()),
                  2);
        // Removing out and the archive file gives the next row an empty folder again; several rows
        // reuse the name DUNE.PAK.
        fs::remove_all(folder / "out");
        fs::remove(folder / extract.archiveName);
    }
}

TEST_F(ExtractTest, AnExistingFileIsReplaced) {
    fs::create_directories(folder / "out");
    // The existing file is longer than the member, so the check also shows the old content is cut
    // off rather than partly overwritten.
    WriteFile("out/ICON.ICN", "an older and longer file");
    // Extract given only the target writes straight into it, as the rows with createFolder false
    // do.
    LoadedArchive("DUNE.PAK").Extract(PathOf("out"));
    EXPECT_EQ(ReadFile("out/ICON.ICN"), "icons");
}

// Paths arrive as UTF-8 text; on Windows the runtime would read a plain string in the system's
// code page, so that a folder "Müll" is not found and a member lands in "MÃ¼ll".
TEST_F(ExtractTest, FoldersWithLettersBeyondAsciiAreFoundAndWrittenByTheirNames) {
    // The folder is made through Utf8Path so its name is read as UTF-8 here too.
    fs::create_directories(folder / Utf8Path::ToPath("Spiel Müll"));
    WriteFile("Spiel Müll/Größe.PAK", PackedArchive({{"ICON.ICN", "icons"}}));
    PAKClass archive;
    archive.Load(PathOf("Spiel Müll/Größe.PAK"));
    // ASSERT stops the test if the member was not read, since the later checks would then fail for
    // an unrelated reason.
    ASSERT_EQ(archive.Files()->Count(), 1);
    // Extract must create Ausgabe Ä, then ö, then the archive's own folder Größe.
    archive.Extract(PathOf("Ausgabe Ä/ö"), true);
    archive.Save(PathOf("Spiel Müll/Kopie ß.PAK"));
    EXPECT_EQ(ReadFile("Ausgabe Ä/ö/Größe/ICON.ICN"), "icons");
    // Saving the loaded archive without changes gives back its original bytes, so the copy must
    // equal the source.
    EXPECT_EQ(ReadFile("Spiel Müll/Kopie ß.PAK"), ReadFile("Spiel Müll/Größe.PAK"));
    // The full listing shows that no file or folder landed under a differently encoded name.
    EXPECT_EQ(Listing(),
              (std::vector<std::string>{"Ausgabe Ä", "Ausgabe Ä/ö", "Ausgabe Ä/ö/Größe",
                                        "Ausgabe Ä/ö/Größe/ICON.ICN", "Spiel Müll",
                                        "Spiel Müll/Größe.PAK", "Spiel Müll/Kopie ß.PAK"}));
}

// How a name stands in an error message: a byte 0 would end the message, so it shows as \x00.
std::string Shown(const std::string& name) {
    std::string shown;
    for (const char c : name) {
        // Only the byte 0 is escaped; every other byte of the name is copied as it is.
        shown += c == '\0' ? std::string("\\x00") : std::string(1, c);
    }
    return "\"" + shown + "\"";
}

// Names refused by extraction: absolute paths, drive letters and streams, either separator, the
// two dot folders, the empty name, an embedded byte 0, a device name, a wildcard and a trailing
// dot.
std::vector<std::string> UnsafeNames() {
    return {"/etc/passwd",
            "C:evil",
            "C:\\evil",
            "name:stream",
            "sub/file",
            "sub\\file",
            "..",
            ".",
            "",
            "../up",
            std::string("a\0b", 3),
            "NUL",
            "a?b",
            "ICON.",
            "CON.ICN"};
}

// Each unsafe name sits second, between two good members. The error must therefore name member 2,
// and the empty listing shows FIRST was not written ahead of the check.
TEST_F(ExtractTest, AnUnsafeNameIsRefusedBeforeAnythingIsWritten) {
    for (const std::string& unsafe : UnsafeNames()) {
        for (bool createFolder : {false, true}) {
            SCOPED_TRACE("\"" + unsafe + "\"" + (createFolder ? " with its own folder" : ""));
            PAKClass archive;
            // The file name is set without loading, so that createFolder has an archive name to
            // build a folder from; no DUNE.PAK exists.
            archive.FileName(PathOf("DUNE.PAK"));
            archive.Files()->Add(NewMember("FIRST", "written first if at all"));
            archive.Files()->Add(NewMember(unsafe, "bad"));
            archive.Files()->Add(NewMember("LAST", "last"));
            try {
                // Neither out nor out/sub exists; the empty listing also shows Extract did not
                // create them.
                archive.Extract(PathOf("out/sub"), createFolder);
                FAIL() << "expected an error";
            } catch (const std::runtime_error& error) {
                const std::string message = error.what();
                // The message must give both the member's position and its quoted, escaped name.
                EXPECT_NE(message.find("member 2"), std::string::npos) << message;
                EXPECT_NE(message.find(Shown(unsafe)), std::string::npos) << message;
            }
            EXPECT_TRUE(Listing().empty());
        }
    }
}

TEST_F(ExtractTest, ANameFromTheFileThatLeavesTheFolderIsRefused) {
    // The bad name comes from file bytes rather than from Add: Load accepts it, and Extract must
    // still refuse it.
    WriteFile("DUNE.PAK", PackedArchive({{"OK", "1"}, {"../escaped", "2"}}));
    PAKClass archive;
    archive.Load(PathOf("DUNE.PAK"));
    EXPECT_THROW(archive.Extract(PathOf("out")), std::runtime_error);
    // Only the archive file remains, so OK was not written and no out folder was made.
    EXPECT_EQ(Listing(), std::vector<std::string>{"DUNE.PAK"});
}

struct NameCase {
    std::string name;
    std::string reason;  // a part of the message; "" for a name that may be written
};

// Archives travel between systems, so a name that Windows cannot hold is refused everywhere,
// with the reason, before anything is written; names that only look like those pass.
TEST(MemberPathTest, NamesWindowsCannotHoldAreRefusedWithTheReason) {
    // Device names are matched on the part before the first dot, ignoring case and a trailing
    // space, as NUL.tar.gz and PRN .txt show. COM and LPT count only with one digit from 1 to 9,
    // so COM10 and COM0.ICN pass. A UTF-8 name beyond ASCII passes.
    const std::vector<NameCase> cases = {
        {"CON", "device name"},
        {"con.icn", "device name"},
        {"Aux.Map", "device name"},
        {"NUL.tar.gz", "device name"},
        {"PRN .txt", "device name"},
        {"COM1", "device name"},
        {"lpt9.pak", "device name"},
        {"a<b", "< > \" | ? *"},
        {"a>b", "< > \" | ? *"},
        {"say\"hi\"", "< > \" | ? *"},
        {"a|b", "< > \" | ? *"},
        {"what?", "< > \" | ? *"},
        {"*.ICN", "< > \" | ? *"},
        {"tab\there", "control character"},
        {"\x1F", "control character"},
        {"ICON.", "ends in a dot or a space"},
        {"ICON ", "ends in a dot or a space"},
        {"...", "ends in a dot or a space"},
        {"CONSOLE", ""},
        {"COM10", ""},
        {"COM0.ICN", ""},
        {"LPT", ""},
        {"NULL.MAP", ""},
        {"AUX_1", ""},
        {"ICON.ICN", ""},
        {"two words", ""},
        {".hidden", ""},
        {"M\xC3\xBCll", ""},
    };
    for (const NameCase& row : cases) {
        SCOPED_TRACE("\"" + row.name + "\"");
        // Safe names must give an empty Problem and pass RequireSafe; the others must throw with
        // the label and the reason both in the message.
        if (row.reason.empty()) {
            EXPECT_EQ(MemberPath::Problem(row.name), "");
            // member 3 is only the label RequireSafe puts into its message, as the refused rows
            // check.
            EXPECT_NO_THROW(MemberPath::RequireSafe(row.name, "member 3"));
            continue;
        }
        try {
            MemberPath::RequireSafe(row.name, "member 3");
            FAIL() << "expected an error";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("member 3"), std::string::npos) << message;
            EXPECT_NE(message.find(row.reason), std::string::npos) << message;
        }
    }
}

// WithSeparator adds the system separator only when the path ends in neither it nor /, and turns
// the empty string into the separator alone. BaseName drops the folders and then the last
// extension, so a dot in a folder name such as v1.2 is ignored.
TEST(MemberPathTest, AddsOneSeparatorAndCutsTheArchiveNameAtItsLastDot) {
    // The separator added is the system's own; "/" ends a folder on every system.
    const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
    EXPECT_EQ(MemberPath::WithSeparator("out"), "out" + separator);
    EXPECT_EQ(MemberPath::WithSeparator("out/"), "out/");
    EXPECT_EQ(MemberPath::WithSeparator("out" + separator), "out" + separator);
    EXPECT_EQ(MemberPath::WithSeparator("/"), "/");
    EXPECT_EQ(MemberPath::WithSeparator(""), separator);
    EXPECT_EQ(MemberPath::BaseName("/games/tiles/DUNE.PAK"), "DUNE");
    EXPECT_EQ(MemberPath::BaseName("/games/tiles/ARCHIVE"), "ARCHIVE");
    EXPECT_EQ(MemberPath::BaseName("/games/v1.2/ARCHIVE"), "ARCHIVE");
    EXPECT_EQ(MemberPath::BaseName("a.b.c"), "a.b");
}

}  // namespace
}  // namespace tessarine
