#pragma once

// Game folders made by the tests in a scratch folder, the program run on them as a user's
// script runs it, and the whole scratch folder read back to prove what a command left alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "archive/PAKClass.h"
#include "demo/DemoGameFolder.h"
#include "platform/FileService.h"
#include "tiles/TilesClass.h"

namespace tessarine::testing {

namespace fs = std::filesystem;

inline std::string SolidTile(int Color) {
    return std::string(256, static_cast<char>(Color));
}

inline std::vector<std::string> SolidTiles(int Count) {
    std::vector<std::string> tiles;
    for (int i = 1; i <= Count; ++i) {
        tiles.push_back(SolidTile(i));
    }
    return tiles;
}

class CommandLineTest : public ::testing::Test {
  protected:
    CommandLineTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            c = (c == '/') ? '-' : c;
        }
        root = fs::temp_directory_path() / ("tessarine-cli-" + name);
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~CommandLineTest() override { fs::remove_all(root); }

    // Root/Name/DUNE.PAK holding Members in order; the folder as a command takes it.
    std::string WriteArchive(const std::string& Name, const std::vector<DemoMember>& Members) {
        DemoGameFolder::WriteArchive(root / Name, Members);
        return (root / Name).string();
    }
    // A game folder of Tiles, tile maps whose cells name MapTiles tiles, and two other members.
    std::string WriteGame(const std::string& Name, const std::vector<std::string>& Tiles,
                          int MapTiles = 0) {
        return WriteArchive(Name, GameMembers(Tiles, MapTiles));
    }
    static std::vector<DemoMember> GameMembers(const std::vector<std::string>& Tiles,
                                               int MapTiles = 0) {
        const int mapTiles = MapTiles > 0 ? MapTiles : static_cast<int>(Tiles.size());
        return {{"FIRST.BIN", "first member"},
                {"ICON.ICN", DemoGameFolder::TileFileOf(Tiles)},
                {"ICON.MAP", DemoGameFolder(mapTiles).TileMapFile()},
                {"LAST.BIN", std::string("last\0member", 11)}};
    }

    static std::vector<DemoMember> MembersOf(const std::string& Folder) {
        PAKClass archive;
        archive.Load((fs::path(Folder) / "DUNE.PAK").string());
        std::vector<DemoMember> members;
        for (const auto& member : *archive.Files()) {
            members.push_back({member->Name(), member->Data()});
        }
        return members;
    }
    static std::vector<std::string> TilesOf(const std::string& Folder) {
        TilesClass tiles;
        for (const DemoMember& member : MembersOf(Folder)) {
            if (member.Name == "ICON.ICN") {
                tiles.Decompress(member.Data);
            }
        }
        std::vector<std::string> out;
        for (std::int16_t i = 1; i <= tiles.Count(); ++i) {
            out.push_back(tiles.Tile(i));
        }
        return out;
    }

    // Every file under the scratch folder with its bytes.
    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                files[fs::relative(entry.path(), root).string()] =
                    FileService::ReadBinaryFile(entry.path());
            }
        }
        return files;
    }
    std::string Path(const std::string& Name) const { return (root / Name).string(); }

    fs::path root;
};

}  // namespace tessarine::testing
