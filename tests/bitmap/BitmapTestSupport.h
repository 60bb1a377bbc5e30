#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "bitmap/BitmapClass.h"
#include "platform/FileService.h"
#include "platform/Utf8Path.h"

namespace tessarine {

// A fresh scratch folder per test, and what the bitmap tests look at: saved bytes and state.
class BitmapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("tessarine-bitmap-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string PathOf(const std::string& name) const {
        return Utf8Path::FromPath(folder / Utf8Path::ToPath(name));
    }

    // The bytes Save writes for the bitmap, taken from a copy so the bitmap keeps its FileName.
    std::string SavedBytes(const BitmapClass& bitmap) const {
        BitmapClass copy = bitmap;
        copy.Save(PathOf("scratch.bmp"));
        return FileService::ReadBinaryFile(folder / "scratch.bmp");
    }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        FileService::WriteBinaryFile(folder / name, bytes);
    }

    // Every observable part of a bitmap must be as it was after a refused call.
    void ExpectUnchanged(const BitmapClass& before, const BitmapClass& after) const {
        EXPECT_EQ(after.FileName(), before.FileName());
        EXPECT_EQ(after.Width(), before.Width());
        EXPECT_EQ(after.Height(), before.Height());
        EXPECT_EQ(after.BitCount(), before.BitCount());
        EXPECT_EQ(after.Colors(), before.Colors());
        EXPECT_TRUE(after.GetPalette() == before.GetPalette()) << "colour entries changed";
        EXPECT_TRUE(SavedBytes(after) == SavedBytes(before)) << "file image changed";
    }

    std::filesystem::path folder;
};

// Bytes as written in a test: {66, 77, ...}.
inline std::string Bytes(std::initializer_list<int> codes) {
    std::string bytes;
    bytes.reserve(codes.size());
    for (int code : codes) {
        bytes.push_back(static_cast<char>(code));
    }
    return bytes;
}

inline void PutLong(std::string& bytes, std::size_t pos, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[pos + i] = static_cast<char>(value >> (8 * i));
    }
}

inline void PutInteger(std::string& bytes, std::size_t pos, std::uint16_t value) {
    bytes[pos] = static_cast<char>(value);
    bytes[pos + 1] = static_cast<char>(value >> 8);
}

// Runs a call that must fail with a std::runtime_error and checks its message for each part.
inline void ExpectError(const std::function<void()>& call,
                        const std::vector<std::string>& messageParts) {
    try {
        call();
        ADD_FAILURE() << "expected an error";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        for (const std::string& part : messageParts) {
            EXPECT_NE(message.find(part), std::string::npos)
                << "\"" << part << "\" missing from: " << message;
        }
    }
}

}  // namespace tessarine
