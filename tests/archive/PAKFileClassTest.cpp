/*
 * Tests one member on its own. Load fills the data and size from a whole file but keeps the name
 * and offset. Save writes the data as a file in a given folder, under the member's name or a name
 * passed in. Names that could leave that folder are refused before anything is written.
 */
#include "archive/PAKFileClass.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ArchiveTestSupport.h"

namespace tessarine {
namespace {

class PAKFileClassTest : public testing::ArchiveFolderTest {};

TEST_F(PAKFileClassTest, LoadTakesTheWholeFileButNotItsName) {
    // The bytes include 0, 0xFF, CR LF and 0x1A, so any text-mode handling would change them; the
    // size is 9.
    const std::string bytes = std::string("\0\xff\r\n\x1a", 5) + "rest";
    WriteFile("member.bin", bytes);
    PAKFileClass member;
    member.Name("KEPT");
    member.Offset(99);
    member.Load(PathOf("member.bin"));
    EXPECT_EQ(member.Data(), bytes);
    EXPECT_EQ(member.Size(), 9);
    EXPECT_EQ(member.Name(), "KEPT");
    EXPECT_EQ(member.Offset(), 99);

    // A missing file leaves the member empty and does not throw.
    member.Load(PathOf("missing.bin"));
    EXPECT_EQ(member.Data(), "");
    EXPECT_EQ(member.Size(), 0);
}

TEST_F(PAKFileClassTest, SaveWritesIntoTheFolderUnderItsNameOrTheOneGiven) {
    PAKFileClass member;
    member.Name("ICON.ICN");
    member.Data(std::string("a\0b", 3));
    // PathOf("") is the test folder itself, as a UTF-8 path.
    member.Save(PathOf(""));
    member.Save(Utf8Path::FromPath(folder), "Other.Name");
    EXPECT_EQ(ReadFile("ICON.ICN"), std::string("a\0b", 3));
    EXPECT_EQ(ReadFile("Other.Name"), std::string("a\0b", 3));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"ICON.ICN", "Other.Name"}));
}

TEST_F(PAKFileClassTest, AnUnsafeNameIsRefusedBeforeAnythingIsWritten) {
    const std::vector<std::string> unsafe = {"/abs", "D:x", "a:b", "a/b",  "a\\b",
                                             "..",   ".",   "",    "../up"};
    for (const std::string& name : unsafe) {
        SCOPED_TRACE("\"" + name + "\"");
        PAKFileClass member;
        member.Name(name);
        member.Data("bad");
        try {
            member.Save(PathOf("inner"));
            FAIL() << "expected an error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("\"" + name + "\""), std::string::npos)
                << error.what();
        }
        member.Name("GOOD");
        // The name passed to Save is checked the same way; the empty row passes ".", which is
        // refused too.
        EXPECT_THROW(member.Save(Utf8Path::FromPath(folder), name.empty() ? "." : name),
                     std::runtime_error);
        EXPECT_TRUE(Listing().empty());
    }
}

}  // namespace
}  // namespace tessarine
