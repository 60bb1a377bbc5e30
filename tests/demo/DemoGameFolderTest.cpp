/*
 * Checks the demo game folder generator by writing its archive to a temporary folder and reading
 * it back through the program's own archive, tile and tile map readers. Every member, tile and map
 * cell is then compared with what the generator holds. The fixture is parameterised by tile count
 * and gives each count its own folder, which is removed before and after each test. Other tests
 * cover the counts that are refused, the default set, and a larger tile file that the reader must
 * take whole.
 */
#include "demo/DemoGameFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "archive/PAKClass.h"
#include "platform/FileService.h"
#include "tilemaps/TileMapClass.h"
#include "tilemaps/TileMapTable.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

namespace fs = std::filesystem;

// Reads the archive the generator wrote, with the program's own readers.
struct ReadBack {
    std::vector<DemoMember> members;
    TilesClass tiles;
    TileMapClass maps;

    // Members are kept in archive order so the whole list can be compared with the generator's
    // list; only ICON.ICN and ICON.MAP are also decoded into models.
    explicit ReadBack(const fs::path& Archive) {
        PAKClass archive;
        archive.Load(Archive.string());
        for (const auto& member : *archive.Files()) {
            members.push_back({member->Name(), member->Data()});
            if (member->Name() == "ICON.ICN") {
                tiles.Decompress(member->Data());
            } else if (member->Name() == "ICON.MAP") {
                maps.Decompress(member->Data());
            }
        }
    }
};

class DemoGameFolderTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        // The count in the folder name keeps the parameterised runs apart, and removing the folder
        // first clears anything a run that stopped early left behind.
        folder =
            fs::temp_directory_path() / ("tessarine-demo-" + std::to_string(GetParam()) + "-tiles");
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_P(DemoGameFolderTest, WritesAnArchiveThatTheProgramReadsBackWhole) {
    const DemoGameFolder demo(GetParam());
    const fs::path archive = demo.Write(folder / "made");
    ASSERT_EQ(archive, folder / "made" / "DUNE.PAK");
    const ReadBack read(archive);

    EXPECT_EQ(read.members, demo.Members());
    ASSERT_EQ(read.members.size(), 5u);
    EXPECT_EQ(read.members[1].Name, "ICON.ICN");
    EXPECT_EQ(read.members[3].Name, "ICON.MAP");
    ASSERT_EQ(read.tiles.Count(), GetParam());
    for (std::int16_t i = 1; i <= read.tiles.Count(); ++i) {
        EXPECT_EQ(read.tiles.Tile(i), demo.Tiles()[static_cast<std::size_t>(i - 1)]) << i;
    }
    // Title 27 is read although only 26 maps are counted, so the closing title must still be there
    // after decoding.
    ASSERT_EQ(read.maps.Count(), 26);
    EXPECT_EQ(read.maps.Title(27), "End of file");
    for (std::int16_t map = 1; map <= 26; ++map) {
        SCOPED_TRACE(read.maps.Title(map));
        EXPECT_GE(read.maps.Frames(map), 2);
        const std::vector<std::int16_t>& cells = demo.MapCells(map);
        // A map holds one cell for each tile position in each frame, so a map 2 wide and 3 high
        // with 2 frames needs 12 cells.
        EXPECT_EQ(static_cast<std::size_t>(read.maps.Frames(map) * read.maps.Width(map) *
                                           read.maps.Height(map)),
                  cells.size());
        // Every cell must stay below the tile count, so with a count of 1 no cell may be 1 or
        // more.
        for (const std::int16_t cell : cells) {
            ASSERT_LT(cell, GetParam());
        }
    }
    // The same count gives the same bytes.
    EXPECT_EQ(FileService::ReadBinaryFile(DemoGameFolder(GetParam()).Write(folder / "again")),
              FileService::ReadBinaryFile(archive));
}

// The counts take in the default of 400 and both 1 and 511, while 0 and 512 are refused below.
INSTANTIATE_TEST_SUITE_P(TileCounts, DemoGameFolderTest, ::testing::Values(1, 10, 400, 511));

TEST(DemoGameFolderLimitsTest, RefusesTileCountsOutsideWhatATileFileHolds) {
    // Zero, negative and 512 must each throw invalid_argument when the generator is built.
    for (const int count : {0, -3, 512}) {
        EXPECT_THROW(DemoGameFolder{count}, std::invalid_argument) << count;
    }
}

TEST(DemoGameFolderLimitsTest, TheDefaultSetHoldsEachPictureOnceAndNeedsFewPalettes) {
    const DemoGameFolder demo;
    EXPECT_EQ(demo.Tiles().size(), 400u);
    const std::set<std::string> distinct(demo.Tiles().begin(), demo.Tiles().end());
    EXPECT_EQ(distinct.size(), demo.Tiles().size());
    // Every ground tile past the buildings shares the palettes of the first ones: the largest
    // set needs no more remap palettes than the default one.
    const auto palettes = [](const std::string& file) {
        // The measure is the span from the RPAL mark to the RTBL mark less eight bytes, so equal
        // values mean the same amount of data between the two marks.
        const std::size_t rpal = file.find("RPAL");
        return file.find("RTBL") - rpal - 8;
    };
    // Comparing the largest count with the default shows that the extra tiles add no data between
    // those marks.
    EXPECT_EQ(palettes(DemoGameFolder(511).TileFile()), palettes(demo.TileFile()));
}

TEST(DemoLargeTileFileTest, HoldsMoreTilesThanTheWriterCanAndTheReaderTakesThemAll) {
    const DemoGameFolder demo(DemoGameFolder::kMostTiles);
    TilesClass tiles;
    tiles.Decompress(DemoGameFolder::LargeTileFile(15000));
    ASSERT_EQ(tiles.Count(), 15000);
    // The large file repeats the generator's tiles in turn, so tile i is demo tile (i - 1) % 511:
    // tiles 512 and 1023 are demo tile 0 again, and tile 15000 is demo tile 180.
    for (const std::int16_t i : {1, 511, 512, 1023, 15000}) {
        EXPECT_EQ(tiles.Tile(i), demo.Tiles()[static_cast<std::size_t>((i - 1) % 511)]) << i;
    }
}

}  // namespace
}  // namespace tessarine
