#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "archive/PAKClass.h"
#include "platform/FileService.h"
#include "platform/Utf8Path.h"

namespace tessarine::testing {

namespace fs = std::filesystem;

// A 32-bit little-endian offset field.
inline std::string Le32(std::uint32_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
            static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF)};
}

struct Member {
    std::string name;
    std::string data;
};

// The tightly packed archive bytes for these members, built by hand rather than by the code
// under test.
inline std::string PackedArchive(const std::vector<Member>& members) {
    std::uint32_t offset = 4;
    for (const Member& member : members) {
        offset += static_cast<std::uint32_t>(member.name.size()) + 5;
    }
    std::string directory;
    std::string body;
    for (const Member& member : members) {
        directory += Le32(offset) + member.name + std::string(1, '\0');
        body += member.data;
        offset += static_cast<std::uint32_t>(member.data.size());
    }
    return directory + Le32(0) + body;
}

inline std::shared_ptr<PAKFileClass> NewMember(const std::string& name, const std::string& data) {
    auto member = std::make_shared<PAKFileClass>();
    member->Name(name);
    member->Data(data);
    return member;
}

inline std::vector<std::string> Names(const PAKClass& archive) {
    std::vector<std::string> names;
    for (const auto& member : *archive.Files()) {
        names.push_back(member->Name());
    }
    return names;
}

// A fresh, empty folder per test, removed afterwards.
class ArchiveFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '-';
            }
        }
        folder = fs::temp_directory_path() / ("tessarine-archive-" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The program's path string (UTF-8) of a file below the folder, named in UTF-8.
    std::string PathOf(const std::string& name) const {
        return Utf8Path::FromPath(folder / Utf8Path::ToPath(name));
    }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        FileService::WriteBinaryFile(folder / Utf8Path::ToPath(name), bytes);
    }
    std::string ReadFile(const std::string& name) const {
        return FileService::ReadBinaryFile(folder / Utf8Path::ToPath(name));
    }

    // Every path below the folder, relative to it, in UTF-8 and in sorted order.
    std::vector<std::string> Listing() const {
        std::vector<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::u8string path = fs::relative(entry.path(), folder).generic_u8string();
            paths.emplace_back(path.begin(), path.end());
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    fs::path folder;
};

}  // namespace tessarine::testing
