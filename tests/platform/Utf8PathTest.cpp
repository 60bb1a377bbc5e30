#include "platform/Utf8Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/FileService.h"

namespace tessarine {
namespace {
namespace fs = std::filesystem;

struct TextAndPath {
    std::string text;  // as the program holds it: UTF-8
    fs::path path;     // the same name, built by the standard library from UTF-8
};

std::vector<TextAndPath> Names() {
    return {{"DUNE.PAK", fs::path(u8"DUNE.PAK")},
            {"Müll", fs::path(u8"Müll")},
            {"Spiel für Tests/Ausgabe ß", fs::path(u8"Spiel für Tests/Ausgabe ß")},
            {"Ελληνικά/日本語", fs::path(u8"Ελληνικά/日本語")},
            {"", fs::path()}};
}

// On Windows a std::string path would be read in the system's code page; the helper reads and
// writes UTF-8 on every system.
TEST(Utf8PathTest, TextAndPathNameTheSameFileBothWays) {
    for (const TextAndPath& row : Names()) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Utf8Path::ToPath(row.text), row.path);
        EXPECT_EQ(Utf8Path::ToPath(row.text).native(), row.path.native());
        EXPECT_EQ(Utf8Path::FromPath(row.path), row.text);
    }
}

// Windows names files in UTF-16, which such text cannot become: refused with a message rather
// than guessed at. Elsewhere a name is bytes, and a folder may hold such a name.
TEST(Utf8PathTest, TextThatIsNotUtf8IsRefusedOnlyWhereNamesAreNotBytes) {
    const std::string text = "Folder \xFF";
#ifdef _WIN32
    try {
        Utf8Path::ToPath(text);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "The path \"" + text + "\" is not UTF-8 text");
    }
#else
    EXPECT_EQ(Utf8Path::ToPath(text).native(), text);
    EXPECT_EQ(Utf8Path::FromPath(Utf8Path::ToPath(text)), text);
#endif
}

TEST(Utf8PathTest, AFileWrittenUnderAUtf8NameIsListedUnderThatName) {
    const fs::path folder = fs::temp_directory_path() / "tessarine-utf8-path";
    fs::remove_all(folder);
    fs::create_directories(folder / u8"Müll");
    const std::string file = Utf8Path::FromPath(folder) + "/Müll/Äpfel.bin";
    FileService::WriteBinaryFile(Utf8Path::ToPath(file), "apples");

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / u8"Müll")) {
        names.push_back(Utf8Path::FromPath(entry.path().filename()));
    }
    EXPECT_EQ(names, std::vector<std::string>{"Äpfel.bin"});
    EXPECT_EQ(FileService::ReadBinaryFile(Utf8Path::ToPath(file)), "apples");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tessarine
