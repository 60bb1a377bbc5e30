/*
 * Tests PAKClass against the archive layout that PackedArchive builds. Each directory entry is a
 * 32-bit little-endian offset followed by a name ending in byte 0. A zero offset closes the
 * directory, and the member data follow back to back. Save computes every offset and size from the
 * members' current data and replaces the target only once the new file is complete, so a failing
 * save leaves the old file and the folder listing as they were. Load appends members to the list
 * already held, then records the file's name and length; malformed bytes throw before any of that
 * state changes. Files are compared byte for byte.
 */
#include "archive/PAKClass.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ArchiveTestSupport.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace tessarine {
namespace {
namespace fs = std::filesystem;
using testing::Le32;
using testing::Member;
using testing::Names;
using testing::NewMember;
using testing::PackedArchive;

// The fixture adds nothing; it only supplies the per-test folder and its file helpers.
class PAKClassTest : public testing::ArchiveFolderTest {};

// Every byte value, including 0, so that no member is handled as text.
std::string AllByteValues() {
    std::string bytes;
    // Counting down makes a 256-byte member with the 0 last. Offsets after it exceed 255, so the
    // second byte of each offset field is exercised.
    for (int code = 255; code >= 0; --code) {
        bytes.push_back(static_cast<char>(code));
    }
    return bytes;
}

// Members are built in memory. Save must write A.BIN at 33, and both the empty icon.icn and Z at
// 35, because an empty member takes no bytes.
TEST_F(PAKClassTest, SaveWritesTheExactDirectoryOfThreeMembers) {
    PAKClass archive;
    archive.Files()->Add(NewMember("A.BIN", "xy"));
    archive.Files()->Add(NewMember("icon.icn", ""));
    archive.Files()->Add(NewMember("Z", "12345"));
    archive.Save(PathOf("out.pak"));

    // Directory: 4 + (5 + 5) + (8 + 5) + (1 + 5) = 33 bytes, then the data in list order.
    const std::string expected =
        std::string("\x21\0\0\0A.BIN\0", 10) + std::string("\x23\0\0\0icon.icn\0", 13) +
        std::string("\x23\0\0\0Z\0", 6) + std::string("\0\0\0\0", 4) + "xy" + "12345";
    EXPECT_EQ(ReadFile("out.pak"), expected);
    // Save also stores the computed offsets and sizes in the members; positions in the list count
    // from 1.
    EXPECT_EQ(archive.Files()->Item(1)->Offset(), 33);
    EXPECT_EQ(archive.Files()->Item(2)->Offset(), 35);
    EXPECT_EQ(archive.Files()->Item(3)->Offset(), 35);
    EXPECT_EQ(archive.Files()->Item(3)->Size(), 5);
    // Saving to another file leaves the archive's own name and length alone.
    EXPECT_EQ(archive.FileName(), "");
    EXPECT_EQ(archive.Size(), 0);
}

// The directory here is 4 + (8 + 5) + (5 + 5) + (8 + 5) = 40 bytes, so ICON.ICN starts at 40 and
// Empty at 40 + 256 = 296.
TEST_F(PAKClassTest, LoadReadsEachMemberWithItsPlaceAndSize) {
    const std::string bytes =
        PackedArchive({{"ICON.ICN", AllByteValues()}, {"Empty", ""}, {"ICON.MAP", "map"}});
    WriteFile("DUNE.PAK", bytes);
    PAKClass archive;
    archive.Load(PathOf("DUNE.PAK"));

    EXPECT_EQ(archive.FileName(), PathOf("DUNE.PAK"));
    // Size is the whole file's length in bytes, not a count of members.
    EXPECT_EQ(archive.Size(), static_cast<std::int32_t>(bytes.size()));
    ASSERT_EQ(archive.Files()->Count(), 3);
    const auto icons = archive.Files()->Item(1);
    EXPECT_EQ(icons->Name(), "ICON.ICN");
    EXPECT_EQ(icons->Offset(), 4 + 13 + 10 + 13);
    EXPECT_EQ(icons->Size(), 256);
    EXPECT_EQ(icons->Data(), AllByteValues());
    // The empty member has size 0 and sits at the offset where the next member starts.
    EXPECT_EQ(archive.Files()->Item(2)->Size(), 0);
    EXPECT_EQ(archive.Files()->Item(2)->Offset(), 40 + 256);
    EXPECT_EQ(archive.Files()->Item(3)->Data(), "map");
}

// Save with a path writes a copy, and Save without one rewrites the loaded file. Both must equal
// the input, and the listing shows no temporary file remains.
TEST_F(PAKClassTest, TightlyPackedArchiveIsWrittenBackByteForByte) {
    const std::string bytes = PackedArchive(
        {{"ICON.ICN", AllByteValues()}, {"x", ""}, {"ICON.MAP", std::string(3, '\0')}});
    WriteFile("DUNE.PAK", bytes);
    PAKClass archive;
    archive.Load(PathOf("DUNE.PAK"));
    archive.Save(PathOf("copy.pak"));
    EXPECT_EQ(ReadFile("copy.pak"), bytes);
    archive.Save();
    EXPECT_EQ(ReadFile("DUNE.PAK"), bytes);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"DUNE.PAK", "copy.pak"}));
}

// Nothing marks where the last member ends, so it runs to the end of the file. B becomes 3 + 4 = 7
// bytes, and a save keeps the tail as part of B.
TEST_F(PAKClassTest, TrailingBytesJoinTheLastMember) {
    WriteFile("a.pak", PackedArchive({{"A", "12"}, {"B", "345"}}) + "TAIL");
    PAKClass archive;
    archive.Load(PathOf("a.pak"));
    EXPECT_EQ(archive.Files()->Item(1)->Data(), "12");
    EXPECT_EQ(archive.Files()->Item(2)->Data(), "345TAIL");
    EXPECT_EQ(archive.Files()->Item(2)->Size(), 7);
    archive.Save();
    EXPECT_EQ(ReadFile("a.pak"), PackedArchive({{"A", "12"}, {"B", "345TAIL"}}));
}

TEST_F(PAKClassTest, ReplacedDataMovesTheLaterMembers) {
    // The replacement is in turn longer, shorter and empty; a fresh file is written each time, so
    // the runs do not affect each other.
    for (const std::string replacement : {"a much longer middle member", "m", ""}) {
        SCOPED_TRACE(replacement);
        WriteFile("DUNE.PAK", PackedArchive({{"A", "aaaa"}, {"M", "mmmm"}, {"Z", "zzzz"}}));
        PAKClass archive;
        archive.Load(PathOf("DUNE.PAK"));
        archive.Files()->Item(2)->Data(replacement);
        archive.Save();

        EXPECT_EQ(ReadFile("DUNE.PAK"),
                  PackedArchive({{"A", "aaaa"}, {"M", replacement}, {"Z", "zzzz"}}));
        // Each entry takes 4 offset bytes plus a one-letter name and its byte 0, for three
        // members, plus the 4-byte end mark: 4 + 3 * 6 = 22. Z then starts at 22 + 4 + the new
        // middle size.
        const std::int32_t directory = 4 + 3 * 6;
        EXPECT_EQ(archive.Files()->Item(2)->Size(), static_cast<std::int32_t>(replacement.size()));
        EXPECT_EQ(archive.Files()->Item(3)->Offset(),
                  directory + 4 + static_cast<std::int32_t>(replacement.size()));
        // A second archive reads the file back to show the saved offsets really point at Z's data.
        PAKClass reread;
        reread.Load(PathOf("DUNE.PAK"));
        EXPECT_EQ(reread.Files()->Item(3)->Data(), "zzzz");
    }
}

// Names are read and written unchanged, with no change of case.
TEST_F(PAKClassTest, NamesKeepTheirCase) {
    const std::string bytes = PackedArchive({{"Icon.Icn", "1"}, {"icon.map", "2"}, {"MiXeD", ""}});
    WriteFile("a.pak", bytes);
    PAKClass archive;
    archive.Load(PathOf("a.pak"));
    EXPECT_EQ(Names(archive), (std::vector<std::string>{"Icon.Icn", "icon.map", "MiXeD"}));
    archive.Save(PathOf("b.pak"));
    EXPECT_EQ(ReadFile("b.pak"), bytes);
}

TEST_F(PAKClassTest, AnArchiveWithoutMembersIsTheEndMarkAlone) {
    PAKClass empty;
    empty.Save(PathOf("empty.pak"));
    // An archive without members saves as the end mark alone: four zero bytes.
    EXPECT_EQ(ReadFile("empty.pak"), std::string(4, '\0'));

    PAKClass archive;
    archive.Files()->Add(NewMember("KEPT", "k"));
    // Loading that file into an archive that already holds a member adds nothing, and KEPT stays
    // because Load appends.
    archive.Load(PathOf("empty.pak"));
    EXPECT_EQ(Names(archive), (std::vector<std::string>{"KEPT"}));
    // Size becomes the loaded file's 4 bytes, even though the list still holds KEPT.
    EXPECT_EQ(archive.Size(), 4);
    EXPECT_EQ(archive.FileName(), PathOf("empty.pak"));
}

TEST_F(PAKClassTest, LoadAppendsToTheMembersAlreadyThere) {
    WriteFile("one.pak", PackedArchive({{"A", "1"}, {"B", "22"}}));
    WriteFile("two.pak", PackedArchive({{"C", "333"}}));
    PAKClass archive;
    archive.Load(PathOf("one.pak"));
    // Each Load appends its members and then takes the new file's name and size: two.pak is 4 + 6
    // + 3 = 13 bytes.
    archive.Load(PathOf("two.pak"));
    EXPECT_EQ(Names(archive), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(archive.FileName(), PathOf("two.pak"));
    EXPECT_EQ(archive.Size(), 4 + 6 + 3);
    // Without an argument Load reads the archive's own file again.
    archive.Load();
    // Reading two.pak again adds C a second time, so a repeated name is kept.
    EXPECT_EQ(Names(archive), (std::vector<std::string>{"A", "B", "C", "C"}));
}

// A missing file and an empty one both load without an error. Only the recorded file name changes;
// a.pak's members and size stay.
TEST_F(PAKClassTest, AMissingOrZeroLengthFileOnlySetsTheFileName) {
    WriteFile("a.pak", PackedArchive({{"A", "1"}}));
    WriteFile("zero.pak", "");
    for (const std::string name : {"missing.pak", "zero.pak"}) {
        SCOPED_TRACE(name);
        PAKClass archive;
        archive.Load(PathOf("a.pak"));
        archive.Load(PathOf(name));
        EXPECT_EQ(archive.FileName(), PathOf(name));
        // 4 + 6 + 1 = 11 is a.pak's length, kept from the earlier Load.
        EXPECT_EQ(archive.Size(), 4 + 6 + 1);
        EXPECT_EQ(Names(archive), (std::vector<std::string>{"A"}));
    }
}

// what labels the row, bytes is the whole file, and messageParts are substrings that the error
// must contain.
struct MalformedCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> messageParts;
};

TEST_F(PAKClassTest, MalformedArchivesAreRefusedAndChangeNothing) {
    // In the rows, an offset such as 6 is a byte position in the file. It points at the second
    // offset field, after the 4-byte first offset and A with its byte 0. Numbers such as 15, 16 or
    // 100 are values read from the fields. The 2^31 rows show that offsets are limited to 31 bits
    // and that the message shows the value unsigned.
    const std::vector<MalformedCase> cases = {
        {"name without its byte 0", Le32(9) + "ABC", {"no terminating byte 0", "offset 4"}},
        {"later name without its byte 0",
         Le32(10) + std::string("A\0", 2) + Le32(10) + "BCD",
         {"member 2", "no terminating byte 0", "offset 10", "length 13"}},
        {"offset beyond the file",
         Le32(100) + std::string("A\0", 2) + Le32(0) + "xyz",
         {"member 1", "100", "beyond the end", "length 13"}},
        {"offset smaller than the one before",
         Le32(16) + std::string("A\0", 2) + Le32(15) + std::string("B\0", 2) + Le32(0) + "xyz",
         {"15", "member 2", "offset 6", "smaller than the offset 16"}},
        {"file shorter than an offset field", "\x01\x02", {"offset 0", "cut short", "length 2"}},
        {"offset field cut short after a name",
         Le32(6) + std::string("A\0", 2) + "\x01\x02\x03",
         {"offset 6", "cut short", "length 9"}},
        {"end mark cut short",
         Le32(9) + std::string("A\0", 2) + std::string(3, '\0'),
         {"offset 6", "cut short"}},
        {"first offset of 2^31",
         Le32(0x80000000u) + std::string("A\0", 2) + Le32(0),
         {"offset 0", "2147483648"}},
        {"later offset beyond 31 bits",
         Le32(10) + std::string("A\0", 2) + Le32(0xFFFFFFFFu) + "x",
         {"offset 6", "4294967295"}},
        {"zeros that are more than the end mark", std::string(5, '\0'), {"offset 5", "cut short"}},
    };
    // Half the runs load good.pak first, so the checks can tell that a refused Load left the
    // earlier state intact.
    const std::string good = PackedArchive({{"GOOD", "data"}});
    WriteFile("good.pak", good);
    for (const MalformedCase& malformed : cases) {
        SCOPED_TRACE(malformed.what);
        WriteFile("bad.pak", malformed.bytes);
        for (bool loadedBefore : {false, true}) {
            PAKClass archive;
            if (loadedBefore) {
                archive.Load(PathOf("good.pak"));
            }
            try {
                archive.Load(PathOf("bad.pak"));
                FAIL() << "expected an error";
            } catch (const std::runtime_error& error) {
                const std::string message = error.what();
                // The message must name the file that failed.
                EXPECT_NE(message.find(PathOf("bad.pak")), std::string::npos) << message;
                for (const std::string& part : malformed.messageParts) {
                    EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
                }
            }
            // File name and size keep their earlier values: empty and 0 when nothing was loaded
            // before.
            EXPECT_EQ(archive.FileName(), loadedBefore ? PathOf("good.pak") : "");
            EXPECT_EQ(archive.Size(), loadedBefore ? static_cast<std::int32_t>(good.size()) : 0);
            EXPECT_EQ(Names(archive),
                      loadedBefore ? std::vector<std::string>{"GOOD"} : std::vector<std::string>{});
            if (loadedBefore) {
                EXPECT_EQ(archive.Files()->Item(1)->Data(), "data");
            }
        }
    }
}

// Two saves fail in different ways: a missing parent folder, and a folder standing where the file
// should go. Neither may create anything, touch DUNE.PAK or change a member.
TEST_F(PAKClassTest, AFailedSaveLeavesTheOldFileAndTheMembersAsTheyWere) {
    const std::string old = PackedArchive({{"A", "old"}});
    WriteFile("DUNE.PAK", old);
    fs::create_directories(folder / "in-the-way" / "inside");
    PAKClass archive;
    archive.Load(PathOf("DUNE.PAK"));
    archive.Files()->Item(1)->Data("new and longer");

    EXPECT_THROW(archive.Save(PathOf("no-such-folder/DUNE.PAK")), std::runtime_error);
    EXPECT_THROW(archive.Save(PathOf("in-the-way")), std::runtime_error);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"DUNE.PAK", "in-the-way", "in-the-way/inside"}));
    EXPECT_EQ(ReadFile("DUNE.PAK"), old);
    // Size still reads 3, the old data's length. Replacing the data did not change it, and the
    // failed saves did not recompute it.
    EXPECT_EQ(archive.Files()->Item(1)->Size(), 3);
}

#ifndef _WIN32
// A file size limit makes the write itself fail halfway, as a full disk would.
TEST_F(PAKClassTest, AWriteThatFailsHalfwayKeepsTheOldArchive) {
    const std::string old = PackedArchive({{"A", "old"}});
    WriteFile("DUNE.PAK", old);
    PAKClass archive;
    archive.Load(PathOf("DUNE.PAK"));
    // 64 KiB of data is far over the 1024-byte limit set below, so the write must fail partway
    // through.
    archive.Files()->Item(1)->Data(std::string(64 * 1024, 'n'));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1024;
    // Only the soft limit is lowered, so the saved limits can be put back afterwards.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    EXPECT_THROW(archive.Save(), std::runtime_error);
    // Limit and handler are restored right after Save, so later writes are not capped.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // The old file is intact and no partly written file is left beside it.
    EXPECT_EQ(ReadFile("DUNE.PAK"), old);
    EXPECT_EQ(Listing(), std::vector<std::string>{"DUNE.PAK"});
}
#endif

// 32767 members save and load back. One more is refused, with the count and the limit in the
// message, whether the target exists or not.
TEST_F(PAKClassTest, MoreThan32767MembersAreRefusedBeforeAnythingIsWritten) {
    const std::string old = PackedArchive({{"A", "old"}});
    WriteFile("DUNE.PAK", old);
    PAKClass archive;
    for (int i = 0; i < 32767; ++i) {
        archive.Files()->Add(NewMember("M", "d"));
    }
    archive.Save(PathOf("most.pak"));
    PAKClass most;
    most.Load(PathOf("most.pak"));
    EXPECT_EQ(most.Files()->Count(), 32767);

    archive.Files()->Add(NewMember("M", "d"));
    try {
        archive.Save(PathOf("DUNE.PAK"));
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("32768 members"), std::string::npos) << message;
        EXPECT_NE(message.find("32767"), std::string::npos) << message;
    }
    // Saving to a file that does not yet exist is refused as well and creates nothing.
    EXPECT_THROW(archive.Save(PathOf("new.pak")), std::runtime_error);
    EXPECT_EQ(ReadFile("DUNE.PAK"), old);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"DUNE.PAK", "most.pak"}));
}

// A name holding a byte 0 cannot be written, since the 0 ends a name in the directory; the error
// names member 2.
TEST_F(PAKClassTest, ANameHoldingAByteZeroIsRefusedBeforeAnythingIsWritten) {
    PAKClass archive;
    archive.Files()->Add(NewMember("A", "1"));
    archive.Files()->Add(NewMember(std::string("B\0C", 3), "2"));
    try {
        archive.Save(PathOf("a.pak"));
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("member 2"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(Listing().empty());
    // Member 1's offset is still 0, so Save refused before computing any offsets.
    EXPECT_EQ(archive.Files()->Item(1)->Offset(), 0);
}

TEST_F(PAKClassTest, SaveWithoutAnyFileNameIsRefusedBeforeAnythingIsWritten) {
    // Run from the test folder: a temporary file for the name "" would land in the current one.
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    PAKClass archive;
    archive.Files()->Add(NewMember("A", "1"));
    std::string message;
    // Save runs inside try, so the working folder is restored whether or not it throws.
    try {
        archive.Save();
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    fs::current_path(previous);
    EXPECT_NE(message.find("no file name"), std::string::npos) << "got: " << message;
    EXPECT_TRUE(Listing().empty());
    // As with a byte 0 in a name, the refusal comes before any offset is set.
    EXPECT_EQ(archive.Files()->Item(1)->Offset(), 0);
}

// Files(list) makes the archive use a list shared with the caller: Load appends to it, and a null
// list is refused while the old one is kept. Clear empties that shared list and resets the name
// and size.
TEST_F(PAKClassTest, TheArchiveCanReferToAnotherList) {
    auto files = std::make_shared<PAKFilesCol>();
    files->Add(NewMember("OWN", ""));
    WriteFile("a.pak", PackedArchive({{"A", "1"}}));
    PAKClass archive;
    archive.Files(files);
    archive.Load(PathOf("a.pak"));
    EXPECT_EQ(archive.Files(), files);
    EXPECT_EQ(files->Count(), 2);
    EXPECT_EQ(files->Item(2)->Name(), "A");

    EXPECT_THROW(archive.Files(nullptr), std::invalid_argument);
    EXPECT_EQ(archive.Files(), files);

    archive.Clear();
    EXPECT_EQ(files->Count(), 0);
    EXPECT_EQ(archive.FileName(), "");
    EXPECT_EQ(archive.Size(), 0);
}

}  // namespace
}  // namespace tessarine
