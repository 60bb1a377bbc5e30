/*
 * Tests PAKFilesCol, an ordered list of shared members. Members are added in order, each
 * optionally under a unique key, and are reached by 1-based position or by key. Removing a member
 * moves later positions up and frees its key. Bad positions and unknown keys throw out_of_range
 * naming the valid range. Duplicate keys and null members throw and leave the list unchanged.
 * Because members are shared pointers, changes made through the caller's pointer show in the list.
 */
#include "archive/PAKFilesCol.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ArchiveTestSupport.h"

namespace tessarine {
namespace {
using testing::NewMember;

// Walks the list with its iterators, so begin and end are tested as well as Item.
std::vector<std::string> NamesInOrder(const PAKFilesCol& files) {
    std::vector<std::string> names;
    for (const auto& member : files) {
        names.push_back(member->Name());
    }
    return names;
}

TEST(PAKFilesColTest, AddsInOrderAndFindsByPositionAndKey) {
    PAKFilesCol files;
    auto first = NewMember("A", "1");
    // Add returns the same shared pointer it was given.
    EXPECT_EQ(files.Add(first, "KEY-A"), first);
    files.Add(NewMember("B", "2"));
    files.Add(NewMember("C", "3"), "KEY-C");

    EXPECT_EQ(files.Count(), 3);
    EXPECT_EQ(NamesInOrder(files), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(files.Item(1), first);
    EXPECT_EQ(files.Item(3)->Name(), "C");
    EXPECT_EQ(files.Item("KEY-C")->Name(), "C");
    // The list shares the member with whoever made it.
    first->Data("changed");
    EXPECT_EQ(files.Item("KEY-A")->Data(), "changed");
}

TEST(PAKFilesColTest, RemoveByPositionOrKeyMovesLaterMembersUp) {
    PAKFilesCol files;
    for (const char* name : {"A", "B", "C", "D"}) {
        files.Add(NewMember(name, ""), std::string("K") + name);
    }
    // Positions count from 1, so 2 removes B, and its key KB goes with it.
    files.Remove(2);
    EXPECT_EQ(NamesInOrder(files), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_THROW(files.Item("KB"), std::out_of_range);
    files.Remove("KC");
    EXPECT_EQ(NamesInOrder(files), (std::vector<std::string>{"A", "D"}));
    // D moved from position 4 to 2 after two removals.
    EXPECT_EQ(files.Item(2)->Name(), "D");
    EXPECT_EQ(files.Item("KD")->Name(), "D");
    // A removed key can be given again.
    files.Add(NewMember("B2", ""), "KB");
    EXPECT_EQ(files.Item("KB")->Name(), "B2");
}

TEST(PAKFilesColTest, BadPositionsAndUnknownKeysAreErrorsThatChangeNothing) {
    PAKFilesCol files;
    files.Add(NewMember("A", ""), "KA");
    files.Add(NewMember("B", ""));
    // 0 and -1 are below the 1-based range and 3 is past two members; the message gives the bad
    // position and the range 1..2.
    for (std::int32_t position : {0, -1, 3}) {
        try {
            files.Item(position);
            FAIL() << "position " << position;
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find(std::to_string(position)), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find("1..2"), std::string::npos) << error.what();
        }
        EXPECT_THROW(files.Remove(position), std::out_of_range);
    }
    // "" is no key: members added without one cannot be reached by it.
    for (const std::string key : {"", "ka", "KB"}) {
        // Keys match case exactly, so ka does not find KA.
        EXPECT_THROW(files.Item(key), std::out_of_range) << key;
        EXPECT_THROW(files.Remove(key), std::out_of_range) << key;
    }
    EXPECT_EQ(NamesInOrder(files), (std::vector<std::string>{"A", "B"}));
}

TEST(PAKFilesColTest, ADuplicateKeyOrANullMemberIsRefusedAndTheListStaysAsItWas) {
    PAKFilesCol files;
    files.Add(NewMember("A", ""), "K");
    try {
        files.Add(NewMember("B", ""), "K");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("\"K\""), std::string::npos) << error.what();
    }
    // The null member is refused with invalid_argument, and its key OTHER is not taken.
    EXPECT_THROW(files.Add(nullptr, "OTHER"), std::invalid_argument);
    EXPECT_EQ(files.Count(), 1);
    EXPECT_EQ(files.Item("K")->Name(), "A");
    EXPECT_THROW(files.Item("OTHER"), std::out_of_range);
}

TEST(PAKFilesColTest, ClearEmptiesListAndKeys) {
    PAKFilesCol files;
    files.Add(NewMember("A", ""), "K");
    files.Add(NewMember("B", ""));
    files.Clear();
    EXPECT_EQ(files.Count(), 0);
    // Cleared, the list has begin equal to end.
    EXPECT_EQ(files.begin(), files.end());
    EXPECT_THROW(files.Item("K"), std::out_of_range);
    // After Clear, the key K is free again.
    files.Add(NewMember("C", ""), "K");
    EXPECT_EQ(files.Item("K")->Name(), "C");
}

}  // namespace
}  // namespace tessarine
