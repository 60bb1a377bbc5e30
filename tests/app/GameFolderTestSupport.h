#pragma once

// A main window on the in-memory platform and a scratch folder of game folders made by the
// tests: archives of chosen members, small tile files and tile map files, and the commands
// driven through the menus with the folder dialog answered from a script.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "archive/PAKClass.h"
#include "demo/DemoGameFolder.h"
#include "platform/FileService.h"
#include "platform/MemoryMenuItem.h"
#include "platform/MemoryPlatform.h"
#include "platform/MemorySurface.h"
#include "platform/ScrollBar.h"
#include "platform/Timer.h"
#include "tilemaps/TileMapClass.h"
#include "tiles/TilesClass.h"

namespace tessarine::testing {

namespace fs = std::filesystem;

inline std::string SolidTile(int Color) {
    return std::string(256, static_cast<char>(Color));
}

// A tile of Colors different colours: colour First + k in its pixels k, k + Colors, ...
inline std::string TileOfColors(int Colors, int First = 0) {
    std::string tile(256, '\0');
    for (std::size_t i = 0; i < tile.size(); ++i) {
        tile[i] = static_cast<char>(First + static_cast<int>(i) % Colors);
    }
    return tile;
}

// The tile file of these tiles, as the tile set's writer makes it.
inline std::string TileFileOf(const std::vector<std::string>& Tiles) {
    return DemoGameFolder::TileFileOf(Tiles);
}

// A tile map file of all 26 maps whose cells name tiles 0 to TileCount - 1.
inline std::string TileMapFileFor(int TileCount) {
    return DemoGameFolder(TileCount).TileMapFile();
}

// A tile map file for TileCount tiles that never names tile Unused (from 1): the maps of
// TileMapFileFor(TileCount - 1) with every cell naming tile Unused or a later one moved up by one.
// Removing tile Unused from such a set gives back exactly TileMapFileFor(TileCount - 1).
inline std::string TileMapFileSkipping(int TileCount, int Unused) {
    TileMapClass maps;
    maps.Decompress(TileMapFileFor(TileCount - 1));
    for (std::int16_t map = 1; map <= maps.Count(); ++map) {
        for (std::int16_t frame = 1; frame <= maps.Frames(map); ++frame) {
            for (std::int16_t y = 1; y <= maps.Height(map); ++y) {
                for (std::int16_t x = 1; x <= maps.Width(map); ++x) {
                    const std::int16_t cell = maps.Tile(map, frame, x, y);
                    if (cell >= Unused - 1) {
                        maps.Tile(map, frame, x, y, static_cast<std::int16_t>(cell + 1));
                    }
                }
            }
        }
    }
    return maps.Compress();
}

// Tiles 1, 2, ... of solid colours 1, 2, ...
inline std::vector<std::string> SolidTiles(int Count) {
    std::vector<std::string> tiles;
    for (int i = 1; i <= Count; ++i) {
        tiles.push_back(SolidTile(i));
    }
    return tiles;
}

// The archive's name with the letters at Positions (from 0) in lower case.
inline std::string ArchiveNameLowering(std::initializer_list<std::size_t> Positions) {
    std::string name = "DUNE.PAK";
    for (const std::size_t position : Positions) {
        name[position] = static_cast<char>(name[position] - 'A' + 'a');
    }
    return name;
}

// A folder as the program keeps it, ending in the separator.
inline std::string FolderText(const fs::path& Folder) {
    return Folder.string() + static_cast<char>(fs::path::preferred_separator);
}

inline MemoryMenuItem& Memory(MenuItem& Item) {
    return dynamic_cast<MemoryMenuItem&>(Item);
}

class GameFolderTest : public ::testing::Test {
  protected:
    GameFolderTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            c = (c == '/') ? '-' : c;
        }
        root = fs::temp_directory_path() / ("tessarine-app-" + name);
        fs::remove_all(root);
        fs::create_directories(root);
        form.Show();
    }
    ~GameFolderTest() override { fs::remove_all(root); }

    // Root/Name, made when missing.
    fs::path Folder(const std::string& Name) const {
        fs::create_directories(root / Name);
        return root / Name;
    }
    // Root/Name/ArchiveName holding Members in order.
    fs::path WriteArchive(const std::string& Name, const std::vector<DemoMember>& Members,
                          const std::string& ArchiveName = "DUNE.PAK") const {
        const fs::path written = DemoGameFolder::WriteArchive(Folder(Name), Members);
        if (ArchiveName != "DUNE.PAK") {
            fs::rename(written, root / Name / ArchiveName);
        }
        return root / Name / ArchiveName;
    }
    // A game folder of the given tiles, a tile map file for them and another member around.
    // Maps is the tile map file; "" makes one for the tiles.
    fs::path WriteGame(const std::string& Name, const std::vector<std::string>& Tiles,
                       const std::string& Maps = "") const {
        return WriteArchive(
            Name,
            {{"FIRST.BIN", "first member"},
             {"ICON.ICN", TileFileOf(Tiles)},
             {"ICON.MAP", Maps.empty() ? TileMapFileFor(static_cast<int>(Tiles.size())) : Maps},
             {"LAST.BIN", std::string("last\0member", 11)}});
    }
    static std::string Bytes(const fs::path& File) { return FileService::ReadBinaryFile(File); }
    // The members of an archive file, in order.
    static std::vector<DemoMember> MembersOf(const fs::path& Archive) {
        PAKClass archive;
        archive.Load(Archive.string());
        std::vector<DemoMember> members;
        for (const auto& member : *archive.Files()) {
            members.push_back({member->Name(), member->Data()});
        }
        return members;
    }

    // The menu commands, with the folder dialog answering Answer.
    void Open(const fs::path& Answer) { Choose(form.FileOpen(), Answer.string()); }
    void SaveTo(const fs::path& Answer) { Choose(form.FileSaveTo(), Answer.string()); }
    void Save() { Memory(form.FileSave()).Click(); }
    void Choose(MenuItem& Command, const std::string& Answer) {
        platform.Script().AnswerFolder(Answer);
        Memory(Command).Click();
    }

    const std::vector<ScriptedDialogs::Message>& Messages() { return platform.Script().Messages(); }
    const std::vector<PointerShape>& Pointers() { return platform.ScreenState().PointerHistory(); }

    // A user's left click on a surface of the window.
    static void Click(Surface& Where, float X, float Y) {
        dynamic_cast<MemorySurface&>(Where).MouseUp(1, 0, X, Y);
    }
    // Where tile Index sits in TileViewer: eight to a row on a 17-pixel pitch, from (1, 1).
    static float TileX(int Index) { return static_cast<float>(17 * ((Index - 1) % 8) + 1); }
    static float TileY(int Index) { return static_cast<float>(17 * ((Index - 1) / 8) + 1); }
    // The colour TileViewer shows at the top-left pixel of tile Index.
    std::int32_t TileViewPixel(int Index) {
        return dynamic_cast<MemorySurface&>(form.TileViewer())
            .Image()
            .Pixel(static_cast<int>(TileX(Index)), static_cast<int>(TileY(Index)));
    }
    std::vector<std::int16_t> Outlined() const {
        return {form.HighlightTiles.begin(), form.HighlightTiles.begin() + form.HighlightCount};
    }

    // The state an open or a save must leave alone when it is refused, the views' pictures
    // included, in one comparable text.
    std::string Snapshot() {
        std::ostringstream out;
        out << form.SelectedTile << ' ' << form.SelectedTileMap << " outlined";
        for (const std::int16_t tile : Outlined()) {
            out << ' ' << tile;
        }
        out << " edit " << form.EditCellCount << " [" << form.GameFolder << "]";
        for (Surface* view : {&form.FormSurface(), &form.TileViewer(), &form.TileMapViewer(),
                              &form.FrameViewContainer()}) {
            const Raster& image = dynamic_cast<MemorySurface&>(*view).Image();
            out << ' ' << view->Visible() << ' ' << image.Width() << 'x' << image.Height() << ':'
                << std::hash<std::string_view>{}(
                       std::string_view(reinterpret_cast<const char*>(image.Bits()),
                                        sizeof(std::uint32_t) * image.Width() * image.Height()));
        }
        for (MenuItem* item :
             {&form.FileSave(), &form.FileSaveTo(), &form.TileMenu(), &form.TileMapMenu()}) {
            out << ' ' << item->Enabled();
        }
        const TilesClass& tiles = *VariableModule::Tiles;
        out << " tiles " << tiles.Count();
        for (std::int16_t i = 1; i <= tiles.Count(); ++i) {
            out << ' ' << std::hash<std::string>{}(tiles.Tile(i));
        }
        out << " maps " << VariableModule::TileMaps->Count() << ' '
            << std::hash<std::string>{}(VariableModule::TileMaps->Count() >= 26
                                            ? VariableModule::TileMaps->Compress()
                                            : "");
        return out.str();
    }

    fs::path root;
    MemoryPlatform platform;
    MainForm form{platform};
};

}  // namespace tessarine::testing
