/*
 * Runs the tessarine program through RunProgram on game folders the fixture writes, and checks the
 * exit status and the text on standard output and standard error. Status 0 is success, 1 a refused
 * command and 2 a usage error. Refusals and usage errors must also leave the scratch folder byte
 * for byte as Tree read it beforehand. Expected results are derived independently where they can
 * be: archive members through PAKClass, tiles through TilesClass, maps through TileMapClass and
 * sheets through QtImageFiles. In a tile sheet, tile k takes columns 16(k-1) to 16k-1 of a row 256
 * pixels wide.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLineFixture.h"
#include "palette/PaletteClass.h"
#include "platform/PixelImage.h"
#include "platform/qt/QtImageFiles.h"
#include "tilemaps/TileMapClass.h"

namespace tessarine::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

TEST_F(CommandLineTest, VersionAndHelpGoToStandardOutput) {
    const ProgramResult version = RunProgram({"--version"});
    EXPECT_EQ(version.Status, 0);
    // TESSARINE_VERSION must be a string literal from the build, joined here to the surrounding
    // literals.
    EXPECT_EQ(version.Out, "tessarine " TESSARINE_VERSION "\n");
    EXPECT_THAT(version.Err, IsEmpty());

    // Both spellings must print the same usage, and it must name every command option.
    for (const char* help : {"--help", "-h"}) {
        const ProgramResult result = RunProgram({help});
        EXPECT_EQ(result.Status, 0) << help;
        EXPECT_THAT(result.Out, StartsWith("Usage: tessarine [options] [GAME_FOLDER]\n"));
        for (const char* option : {"--export-tiles", "--import-tiles", "--import-artwork",
                                   "--check", "--list", "--extract", "--replace"}) {
            EXPECT_THAT(result.Out, HasSubstr(option)) << help;
        }
        EXPECT_THAT(result.Err, IsEmpty());
    }
}

// A usage error prints what is wrong and the usage on standard error, touches no file and
// opens no window (there is no display to open one on).
TEST_F(CommandLineTest, UsageErrorsEndWithStatusTwoAndTouchNothing) {
    const std::string game = WriteGame("game", SolidTiles(3));
    const std::string sheet = Path("sheet.png");
    struct Case {
        std::vector<std::string> Arguments;
        std::string Problem;
    };
    // Argument counts count the positional words after the option, so "--list game extra" reports
    // 2. A value joined with '=' is refused.
    const std::vector<Case> cases{
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"-x", game}, "Unknown option 'x'"},
        {{"--list"}, "--list takes GAME_FOLDER; 0 arguments were given."},
        {{"--list", game, "extra"}, "--list takes GAME_FOLDER; 2 arguments were given."},
        {{"--export-tiles", game}, "--export-tiles takes GAME_FOLDER SHEET.png; 1 argument"},
        {{"--extract", game, "ICON.MAP"}, "takes GAME_FOLDER MEMBER OUTFILE"},
        {{"--check", game, "--list"}, "Only one command at a time: --check and --list"},
        {{"--export-tiles", game, sheet, "--import-tiles"}, "Only one command at a time"},
        {{game, game}, "The window takes one game folder, not 2 arguments."},
        {{"--list=" + game}, "Unexpected value after '--list'"},
    };
    // One snapshot serves every case, since no usage error may write anything.
    const auto before = Tree();
    for (const Case& c : cases) {
        const ProgramResult result = RunProgram(c.Arguments);
        EXPECT_EQ(result.Status, 2) << c.Problem;
        EXPECT_THAT(result.Out, IsEmpty()) << c.Problem;
        EXPECT_THAT(result.Err, HasSubstr(c.Problem));
        EXPECT_THAT(result.Err, HasSubstr("\n\nUsage: tessarine [options] [GAME_FOLDER]\n"));
    }
    EXPECT_EQ(Tree(), before);
}

TEST_F(CommandLineTest, ListNamesEveryMemberWithItsSizeInArchiveOrder) {
    // The members are out of name order and include a lower-case name, an empty member and an
    // embedded zero byte. --list must print the names as stored, in archive order, with sizes from
    // the data length, such as "A.BIN 3".
    const std::vector<DemoMember> members{{"B.BIN", "bb"},
                                          {"icon.icn", DemoGameFolder::TileFileOf(SolidTiles(2))},
                                          {"EMPTY", ""},
                                          {"A.BIN", std::string("a\0a", 3)}};
    const std::string game = WriteArchive("game", members);
    const ProgramResult result = RunProgram({"--list", game});
    EXPECT_EQ(result.Status, 0) << result.Err;
    std::string expected;
    for (const DemoMember& member : members) {
        expected += member.Name + " " + std::to_string(member.Data.size()) + "\n";
    }
    EXPECT_EQ(result.Out, expected);
    EXPECT_THAT(result.Err, IsEmpty());
}

// Member names are matched in any letter case, as opening matches them; replacing keeps every
// other member byte for byte, and what is extracted is exactly what was put in.
TEST_F(CommandLineTest, ExtractAndReplaceWorkOnOneMemberByteForByte) {
    const std::string game = WriteGame("game", SolidTiles(3));
    std::vector<DemoMember> expected = MembersOf(game);

    // Index 2 is ICON.MAP, since GameMembers orders FIRST.BIN, ICON.ICN, ICON.MAP, LAST.BIN.
    ASSERT_EQ(RunProgram({"--extract", game, "icon.map", Path("map.bin")}).Status, 0);
    EXPECT_EQ(FileService::ReadBinaryFile(fs::path(Path("map.bin"))), expected[2].Data);

    // 28 bytes holding a zero and 0xff, a different length from the member they replace, so both
    // the byte content and the size change are checked.
    const std::string bytes("new\0bytes\xff of another length", 28);
    FileService::WriteBinaryFile(fs::path(Path("new.bin")), bytes);
    const ProgramResult replaced = RunProgram({"--replace", game, "First.Bin", Path("new.bin")});
    EXPECT_EQ(replaced.Status, 0) << replaced.Err;
    EXPECT_THAT(replaced.Out, IsEmpty());
    expected[0].Data = bytes;
    // Only member 0 may differ; every other member and the member order must stay as they were.
    EXPECT_EQ(MembersOf(game), expected);

    ASSERT_EQ(RunProgram({"--extract", game, "FIRST.BIN", Path("first.bin")}).Status, 0);
    EXPECT_EQ(FileService::ReadBinaryFile(fs::path(Path("first.bin"))), bytes);
}

TEST_F(CommandLineTest, CheckReportsASaveableFolder) {
    // Tile maps made for 40 tiles over a set of 3: the cells naming tiles 4 to 40 name none.
    const std::string game = WriteGame("game", SolidTiles(3), 40);
    const DemoGameFolder maps(40);
    int cellsNamingNoTile = 0;
    for (int map = 1; map <= 26; ++map) {
        for (const std::int16_t cell : maps.MapCells(map)) {
            // Cells count tiles from 0, so with 3 tiles any cell of 3 or more names none.
            cellsNamingNoTile += cell >= 3 ? 1 : 0;
        }
    }
    ASSERT_GT(cellsNamingNoTile, 0);
    // Words are 16-bit, so the count is the map file's byte length halved, checked against the
    // limit of 32767.
    const std::size_t words = maps.TileMapFile().size() / 2;
    TileMapClass decoded;
    decoded.Decompress(maps.TileMapFile());
    int frames = 0;
    for (std::int16_t map = 1; map <= 26; ++map) {
        frames += decoded.Frames(map);
    }

    const ProgramResult result = RunProgram({"--check", game});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out,
              "tiles: 3\n"
              "tiles over 16 colors: 0\n"
              "remap palettes: 3 of 256\n"
              "tile maps: 26, frames " +
                  std::to_string(frames) + ", words " + std::to_string(words) +
                  " of 32767\n"
                  "cells naming no tile: " +
                  std::to_string(cellsNamingNoTile) + "\nok\n");
    EXPECT_THAT(result.Err, IsEmpty());
}

// The tile file reader takes sets larger than the writer can write; and an archive without
// its tile maps cannot be saved into. Both are reported, with "&Save"'s own words, and the
// folder is left as it was.
TEST_F(CommandLineTest, CheckNamesEveryReasonWhyTheFolderIsNotSaveable) {
    // 600 tiles is 89 over the 511 a tile file holds, and there is no ICON.MAP member, so --check
    // must list both reasons, exit with status 1 and write nothing.
    const std::string game =
        WriteArchive("game", {{"ICON.ICN", DemoGameFolder::LargeTileFile(600)}});
    const auto before = Tree();
    const ProgramResult result = RunProgram({"--check", game});
    EXPECT_EQ(result.Status, 1);
    EXPECT_THAT(result.Out, StartsWith("tiles: 600\ntiles over 16 colors: 0\n"));
    EXPECT_THAT(result.Out, HasSubstr("tile maps: 0, frames 0, words "));
    EXPECT_THAT(result.Out,
                HasSubstr("\nnot saveable:\nThe tile set holds 600 tiles, 89 more than the 511 "
                          "a tile file can hold.\n"));
    EXPECT_THAT(result.Out, HasSubstr("holds 1 member named \"ICON.ICN\" and 0 members named "
                                      "\"ICON.MAP\", so nothing was written."));
    EXPECT_THAT(result.Out, Not(HasSubstr("\nok\n")));
    EXPECT_THAT(result.Err, HasSubstr("would refuse the data"));
    EXPECT_EQ(Tree(), before);
}

// The way a modder edits tiles elsewhere: export, paint in another editor, import, open again.
TEST_F(CommandLineTest, ExportedSheetEditedAndImportedComesBackInTheArchive) {
    std::vector<std::string> tiles = SolidTiles(3);
    // Tile 2, byte 16 * 1 + 1: row 1, column 1 of its 16x16 pixels.
    tiles[1][17] = 9;  // tile 2, pixel (1, 1) from the top left
    const std::string game = WriteGame("game", tiles);
    const std::vector<DemoMember> membersBefore = MembersOf(game);

    const ProgramResult exported = RunProgram({"--export-tiles", game, Path("sheet.png")});
    ASSERT_EQ(exported.Status, 0) << exported.Err;
    EXPECT_THAT(exported.Out, IsEmpty());
    QtImageFiles images;
    PixelImage sheet = images.Read(Path("sheet.png"));
    ASSERT_EQ(sheet.Width, 256);
    ASSERT_EQ(sheet.Height, 16);
    // In the sheet, tile 2 starts at column 16, so that pixel is 256 * 1 + 16 + 1.
    EXPECT_EQ(sheet.Indices[256 * 1 + 16 + 1], 9);

    // Tile 3 gets a pixel of colour 7 at (5, 2); a fourth tile is added in the fourth place.
    sheet.Indices[256 * 2 + 32 + 5] = 7;
    // Columns 48..63 are the fourth tile slot; filling them with colour 4 adds a fourth tile.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            sheet.Indices[static_cast<std::size_t>(256 * y + 48 + x)] = 4;
        }
    }
    sheet.Texts.clear();  // as an editor that drops the tile count note would
    images.WritePng(Path("edited.png"), sheet);

    const ProgramResult imported = RunProgram({"--import-tiles", game, Path("edited.png")});
    ASSERT_EQ(imported.Status, 0) << imported.Err;
    EXPECT_THAT(imported.Out, IsEmpty());
    EXPECT_THAT(imported.Err, IsEmpty());
    tiles[2][16 * 2 + 5] = 7;
    tiles.push_back(SolidTile(4));
    EXPECT_EQ(TilesOf(game), tiles);
    const std::vector<DemoMember> membersAfter = MembersOf(game);
    ASSERT_EQ(membersAfter.size(), membersBefore.size());
    // Only member 1, ICON.ICN, may change; the others must keep every byte.
    for (std::size_t i : {0U, 2U, 3U}) {
        EXPECT_EQ(membersAfter[i], membersBefore[i]) << membersBefore[i].Name;
    }

    const ProgramResult again = RunProgram({"--export-tiles", game, Path("again.png")});
    ASSERT_EQ(again.Status, 0) << again.Err;
    // Exporting again must give back the edited sheet's pixels exactly.
    EXPECT_EQ(images.Read(Path("again.png")).Indices, sheet.Indices);
}

// Every refusal prints the window's message on standard error with status 1 and leaves every
// file as it was: the archive, the images, and no file written beside them.
TEST_F(CommandLineTest, RefusedCommandsLeaveEveryFileAsItWas) {
    const std::string game = WriteGame("game", SolidTiles(3));
    // Inputs for the refusals: "nomaps" has no ICON.MAP, "broken" holds a six-byte DUNE.PAK the
    // program cannot open, and "empty" has no DUNE.PAK at all.
    const std::string noMaps =
        WriteArchive("nomaps", {{"ICON.ICN", DemoGameFolder::TileFileOf(SolidTiles(3))}});
    const std::string broken = Path("broken");
    fs::create_directories(broken);
    FileService::WriteBinaryFile(fs::path(broken) / "DUNE.PAK", std::string("\x40\0\0\0AB", 6));
    const std::string empty = Path("empty");
    fs::create_directories(empty);

    QtImageFiles images;
    PixelImage sheet;
    sheet.Width = 256;
    sheet.Height = 16;
    sheet.Indexed = true;
    const PaletteClass palette;
    // good.png is a valid 256x16 indexed sheet of colour 1 whose colour table is the palette.
    for (std::int16_t i = 0; i < 256; ++i) {
        sheet.ColorTable.push_back(palette.GetRGB(i));
    }
    sheet.Indices.assign(256 * 16, 1);
    images.WritePng(Path("good.png"), sheet);
    PixelImage narrow = sheet;
    narrow.Width = 128;
    narrow.Indices.resize(128 * 16);
    images.WritePng(Path("narrow.png"), narrow);
    PixelImage colorful = sheet;  // tile 2 of 17 colours
    // Tile 2 gets 17 distinct indices, 20 to 36, one over the 16-colour limit. k / 16 picks the
    // row and k % 16 the column, so k = 16 lands at row 1, column 16.
    for (int k = 0; k < 17; ++k) {
        colorful.Indices[static_cast<std::size_t>(256 * (k / 16) + 16 + k % 16)] =
            static_cast<std::uint8_t>(20 + k);
    }
    images.WritePng(Path("colorful.png"), colorful);
    FileService::WriteBinaryFile(fs::path(Path("new.bin")), "new");

    struct Case {
        std::vector<std::string> Arguments;
        std::string Message;
    };
    const std::vector<Case> cases{
        {{"--import-tiles", game, Path("narrow.png")}, "Unable to import !\nThe image is 128"},
        {{"--import-tiles", game, Path("colorful.png")},
         "Unable to save !\n1 tile has too many colors !\n\nPlease check your tiles"},
        {{"--import-tiles", game, Path("missing.png")}, "missing.png\" does not exist."},
        {{"--import-tiles", noMaps, Path("good.png")}, "0 members named \"ICON.MAP\""},
        {{"--import-tiles", broken, Path("good.png")}, "Unable to open !\n"},
        {{"--import-artwork", game, Path("missing.png")}, "missing.png\" does not exist."},
        {{"--import-artwork", game, Path("narrow.png")}, "Unable to import !\nThe image is 128"},
        {{"--export-tiles", empty, Path("out.png")}, "No \"DUNE.PAK\" found\nThere is no"},
        {{"--export-tiles", broken, Path("out.png")}, "Unable to open !\n"},
        {{"--export-tiles", game, Path("no/such/folder/out.png")}, "Unable to export !\n"},
        {{"--check", broken}, "Unable to open !\n"},
        {{"--check", Path("nowhere")}, "The folder \"" + Path("nowhere")},
        {{"--list", broken}, "Unable to open !\n"},
        {{"--extract", game, "NONE.BIN", Path("out.bin")},
         "Unable to extract !\n\"" + game + "/DUNE.PAK\" holds no member named \"NONE.BIN\"."},
        {{"--extract", game, "ICON.MAP", Path("no/such/folder/out.bin")}, "Unable to extract !\n"},
        {{"--replace", game, "NONE.BIN", Path("new.bin")}, "holds no member named \"NONE.BIN\""},
        {{"--replace", game, "ICON.MAP", Path("missing.bin")},
         "Unable to replace !\nThe file \"" + Path("missing.bin") + "\" does not exist."},
        {{"--replace", broken, "A", Path("new.bin")}, "Unable to open !\n"},
    };
    // The snapshot includes the images and new.bin, so a changed input or any new output file such
    // as out.png would show.
    const auto before = Tree();
    for (const Case& c : cases) {
        const ProgramResult result = RunProgram(c.Arguments);
        EXPECT_EQ(result.Status, 1) << c.Message;
        EXPECT_THAT(result.Err, HasSubstr(c.Message));
        EXPECT_THAT(result.Out, IsEmpty()) << c.Message;
        EXPECT_EQ(Tree(), before) << c.Message;
    }
}

// Colours a little off the palette's come back as the nearest palette entries, saved.
// The maps of a folder of 20 tiles name tiles up to 20; a sheet of 16 tiles leaves the cells naming
// tiles 17 to 20 naming none, which both imports say as the window does, and still save.
TEST_F(CommandLineTest, ImportsSayWhenMapCellsNoLongerNameATile) {
    // sixteen.png comes from a 16-tile game and is imported into 20-tile games whose maps name
    // tiles up to 20. A separate game for each option keeps the second import from seeing the
    // first one's result.
    const std::string few = WriteGame("few", SolidTiles(16));
    ASSERT_EQ(RunProgram({"--export-tiles", few, Path("sixteen.png")}).Status, 0);
    for (const char* option : {"--import-tiles", "--import-artwork"}) {
        SCOPED_TRACE(option);
        const std::string game = WriteGame(std::string("many") + option, SolidTiles(20));
        const ProgramResult result = RunProgram({option, game, Path("sixteen.png")});
        EXPECT_EQ(result.Status, 0) << result.Err;
        EXPECT_THAT(result.Out, HasSubstr(" now name no tile of the 16 tiles in the set;"));
        EXPECT_EQ(TilesOf(game).size(), 16U);
    }
}

TEST_F(CommandLineTest, ImportArtworkTakesTheNearestPaletteColors) {
    const std::string game = WriteGame("game", SolidTiles(3));
    const PaletteClass palette;
    QtImageFiles images;
    // An indexed image whose colour table is not the palette: entry k is palette colour k one
    // step off in red, and tile k + 1 is painted with entry k.
    PixelImage artwork;
    artwork.Width = 256;
    artwork.Height = 16;
    artwork.Indexed = true;
    // Tile k + 1 should come back filled with palette index shades[k], the entry its colour lies
    // next to.
    const int shades[] = {1, 2, 3};
    for (const int shade : shades) {
        artwork.ColorTable.push_back(palette.GetRGB(static_cast<std::int16_t>(shade)) ^ 1);
    }
    artwork.Indices.assign(256 * 16, 0);
    for (int tile = 0; tile < 3; ++tile) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                artwork.Indices[static_cast<std::size_t>(256 * y + 16 * tile + x)] =
                    static_cast<std::uint8_t>(tile);
            }
        }
    }
    images.WritePng(Path("art.png"), artwork);
    const ProgramResult result = RunProgram({"--import-artwork", game, Path("art.png")});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_THAT(result.Out, HasSubstr("took the nearest"));
    const std::vector<std::string> tiles = TilesOf(game);
    // Only the first three tiles are painted with the off colours, so only they are compared.
    ASSERT_GE(tiles.size(), 3U);
    for (int tile = 0; tile < 3; ++tile) {
        EXPECT_EQ(tiles[static_cast<std::size_t>(tile)], SolidTile(shades[tile]));
    }
}

}  // namespace
}  // namespace tessarine::testing
