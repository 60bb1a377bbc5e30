/*
 * Tests FileService's whole-file reads and writes against a fresh folder in the system temporary
 * directory per test. Writes replace the target as a whole: a failed write throws
 * std::runtime_error and leaves the old content and no extra file, which several tests check by
 * counting the folder's entries. On Windows a file held open briefly is still replaced, but one
 * held throughout is refused. Elsewhere a symbolic link and the file's permissions survive a
 * replace. A file whose permissions deny writing is refused before anything is written.
 */
#include "platform/FileService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tessarine {
namespace {
namespace fs = std::filesystem;

class FileServiceTest : public ::testing::Test {
  protected:
    // The folder is named after the current test and emptied first, so files left by an earlier
    // run cannot change the counts.
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("tessarine-files-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Counts every entry, not just regular files, so a leftover temporary file or folder also
    // shows up.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }

    fs::path folder;
};

TEST_F(FileServiceTest, MissingFileReadsAsEmpty) {
    EXPECT_FALSE(FileService::FileExists(folder / "none.bin"));
    // A missing file reads as an empty string rather than throwing.
    EXPECT_EQ(FileService::ReadBinaryFile(folder / "none.bin"), "");
}

TEST_F(FileServiceTest, WritesEveryByteAndReadsItBack) {
    std::string bytes;
    for (int code = 0; code < 256; ++code) {
        bytes.push_back(static_cast<char>(code));
    }
    // NUL, CR LF and 0x1a are the bytes a text-mode stream could drop or translate, so they prove
    // binary mode on both sides.
    bytes += std::string("\0\r\n\x1a", 4);
    FileService::WriteBinaryFile(folder / "all.bin", bytes);
    EXPECT_EQ(FileService::ReadBinaryFile(folder / "all.bin"), bytes);
    EXPECT_EQ(fs::file_size(folder / "all.bin"), bytes.size());
}

TEST_F(FileServiceTest, WritesPiecesInOrder) {
    // Runs of small pieces that fill the gathering buffer more than once, empty pieces, and
    // large pieces between them that go to the file directly.
    std::vector<std::string> owned;
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
        // Every seventh piece is empty; the rest are 1000 to 1012 bytes, except i of 1, 501, 1001
        // and so on (when not a multiple of seven), which are 100000 bytes.
        const std::size_t size = i % 7 == 0 ? 0 : i % 500 == 1 ? 100000 : 1000 + i % 13;
        owned.emplace_back(size, static_cast<char>(i));
        expected += owned.back();
    }
    // The views point into owned, which must outlive the write.
    std::vector<std::string_view> pieces(owned.begin(), owned.end());
    FileService::WriteBinaryFile(folder / "pieces.bin", pieces);
    EXPECT_EQ(FileService::ReadBinaryFile(folder / "pieces.bin"), expected);

    // An empty list of pieces still creates the file, with size zero.
    FileService::WriteBinaryFile(folder / "none.bin", std::span<const std::string_view>());
    EXPECT_TRUE(FileService::FileExists(folder / "none.bin"));
    EXPECT_EQ(fs::file_size(folder / "none.bin"), 0u);
}

TEST_F(FileServiceTest, ReplacesALongerFileWithAShorterOne) {
    FileService::WriteBinaryFile(folder / "a.bin", std::string(1000, 'x'));
    FileService::WriteBinaryFile(folder / "a.bin", "yz");
    EXPECT_EQ(FileService::ReadBinaryFile(folder / "a.bin"), "yz");
    // One entry: the replace left no temporary file beside the target.
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileServiceTest, FailedWriteThrowsAndLeavesNothingBehind) {
    EXPECT_THROW(FileService::WriteBinaryFile(folder / "no-such-folder" / "a.bin", "data"),
                 std::runtime_error);
    // The missing folder makes the write fail, and nothing is created in the test folder.
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(FileServiceTest, PathWithoutAFileNameIsRefusedBeforeWriting) {
    // Both the empty path and a path ending in a separator have no file name.
    for (const fs::path& path : {fs::path(), folder / ""}) {
        EXPECT_THROW(FileService::WriteBinaryFile(path, "data"), std::runtime_error) << path;
    }
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(FileServiceTest, FailedReplaceKeepsTheOldContent) {
    // A folder in the way makes the final rename fail after the data was written.
    fs::create_directories(folder / "target" / "inside");
    std::ofstream(folder / "target" / "inside" / "old.bin") << "old";
    try {
        FileService::WriteBinaryFile(folder / "target", "new data");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("target"), std::string::npos) << error.what();
    }
    EXPECT_EQ(FileService::ReadBinaryFile(folder / "target" / "inside" / "old.bin"), "old");
    // Only the folder "target" remains; the temporary written for "new data" was removed.
    EXPECT_EQ(FilesInFolder(), 1u);
}

// A program that reads the file and lets it go soon, as a viewer or a virus scanner does, does
// not make the write fail: on Windows, where it blocks the replace, the replace is tried again.
TEST_F(FileServiceTest, AFileHeldOpenForAMomentIsStillReplaced) {
    FileService::WriteBinaryFile(folder / "a.bin", "old");
    auto holder = std::make_unique<std::ifstream>(folder / "a.bin", std::ios::binary);
    ASSERT_TRUE(holder->is_open());
    // Closes the reader after 100 ms, while the write below may still be retrying the replace.
    std::thread letGo([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        holder.reset();
    });
    FileService::WriteBinaryFile(folder / "a.bin", "new");
    letGo.join();
    EXPECT_EQ(FileService::ReadBinaryFile(folder / "a.bin"), "new");
    EXPECT_EQ(FilesInFolder(), 1u);
}

#ifdef _WIN32
// Windows only: the reader stays open through the whole write, so every retry fails and the error
// names the file and the reason.
TEST_F(FileServiceTest, AFileHeldOpenByAnotherProgramIsKeptWholeWithAClearMessage) {
    FileService::WriteBinaryFile(folder / "a.bin", "old");
    std::ifstream holder(folder / "a.bin", std::ios::binary);
    ASSERT_TRUE(holder.is_open());
    try {
        FileService::WriteBinaryFile(folder / "a.bin", "new");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("a.bin\": another program has it open"), std::string::npos)
            << message;
    }
    // Closed before reading back, so the read is not blocked by it.
    holder.close();
    EXPECT_EQ(FileService::ReadBinaryFile(folder / "a.bin"), "old");
    EXPECT_EQ(FilesInFolder(), 1u);
}
#else
// Writing to a symbolic link replaces the file it points at and leaves the link itself a link.
TEST_F(FileServiceTest, WritingThroughALinkKeepsTheLink) {
    fs::create_directories(folder / "real");
    FileService::WriteBinaryFile(folder / "real" / "a.bin", "old");
    fs::create_symlink(folder / "real" / "a.bin", folder / "link.bin");
    FileService::WriteBinaryFile(folder / "link.bin", "new");
    EXPECT_TRUE(fs::is_symlink(folder / "link.bin"));
    EXPECT_EQ(FileService::ReadBinaryFile(folder / "real" / "a.bin"), "new");
    // Only a.bin is in the real folder, so no temporary file was left next to it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "real"), {}), 1);
}

// The replaced file keeps the exact mode set on the old one.
TEST_F(FileServiceTest, ReplacedFileKeepsItsPermissions) {
    FileService::WriteBinaryFile(folder / "a.bin", "one");
    fs::permissions(folder / "a.bin",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    FileService::WriteBinaryFile(folder / "a.bin", "two");
    EXPECT_EQ(fs::status(folder / "a.bin").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
#endif

// A rename replaces a read-only file wherever the folder allows it; the write refuses first.
TEST_F(FileServiceTest, AFileWhosePermissionsDenyWritingIsNotReplaced) {
    using fs::perms;
    // Read-only for the owner alone, then for everyone.
    for (const perms mode :
         {perms::owner_read, perms::owner_read | perms::group_read | perms::others_read}) {
        FileService::WriteBinaryFile(folder / "a.bin", "kept");
        fs::permissions(folder / "a.bin", mode);
        EXPECT_FALSE(FileService::MayReplace(folder / "a.bin"));
        try {
            FileService::WriteBinaryFile(folder / "a.bin", "lost");
            ADD_FAILURE() << "a read-only file was replaced";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("a.bin\": the file is read-only"),
                      std::string::npos)
                << error.what();
        }
        EXPECT_EQ(FileService::ReadBinaryFile(folder / "a.bin"), "kept");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);  // no temporary left
        // Gives write access back so the next round and TearDown can replace or remove the file.
        fs::permissions(folder / "a.bin", perms::owner_all);
    }
    EXPECT_TRUE(FileService::MayReplace(folder / "a.bin"));
    // A file that does not exist may always be written.
    EXPECT_TRUE(FileService::MayReplace(folder / "missing.bin"));
}

}  // namespace
}  // namespace tessarine
