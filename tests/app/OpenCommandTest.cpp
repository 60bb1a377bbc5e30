/*
 * Exercises the Open command against real folders on disk. The command reads a folder dialog
 * answer and searches the archive in that folder for the tile and tile map members. It then either
 * replaces the shared Tiles and TileMaps models and resets the views, or leaves everything as it
 * was and shows a message. GameFolderTest, from the support header, writes game folders and
 * archives under root, answers the dialog through Open, and records pointer shapes, messages and a
 * state Snapshot. The tests cover member name matching, partial archives, reopening, refused or
 * malformed data, and folders given on the command line.
 */
#include "app/OpenCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFolderTestSupport.h"
#include "history/EditHistory.h"
#include "views/TileView.h"

namespace tessarine::testing {
namespace {

using VariableModule::TileMaps;
using VariableModule::Tiles;

class OpenCommandTest : public GameFolderTest {};

TEST_F(OpenCommandTest, OpensTheChosenFolderInTileModeWithTheSaveCommandsEnabled) {
    // The tile map count reads 26 here and also in the name-matching rows built from
    // TileMapFileFor(2), so it does not follow the number of tiles written.
    WriteGame("game", SolidTiles(3));
    Open(root / "game");

    ASSERT_EQ(platform.Script().FolderTitles().size(), 1u);
    EXPECT_EQ(platform.Script().FolderTitles()[0],
              "Please select a folder containing \"DUNE.PAK\" :");
    EXPECT_EQ(Tiles->Count(), 3);
    EXPECT_EQ(Tiles->Tile(2), SolidTile(2));
    EXPECT_EQ(TileMaps->Count(), 26);
    // An open selects tile 1 and no tile map, which is tile mode.
    EXPECT_EQ(form.SelectedTile, 1);
    EXPECT_EQ(form.SelectedTileMap, 0);
    EXPECT_EQ(form.GameFolder, FolderText(root / "game"));
    EXPECT_TRUE(form.FileSave().Enabled());
    EXPECT_TRUE(form.FileSaveTo().Enabled());
    EXPECT_TRUE(form.TileMenu().Enabled());
    // The tile map menu stays off after an open; entering tile map mode, as the reopening test
    // below does, is what turns it on.
    EXPECT_FALSE(form.TileMapMenu().Enabled());
    EXPECT_TRUE(Messages().empty());
    // The hourglass is shown for the work and the default pointer comes back after it, in that
    // order.
    EXPECT_EQ(Pointers(), (std::vector{PointerShape::Hourglass, PointerShape::Default}));

    // Every view is drawn: the tiles, tile 1 in the edit view and outlined, blinking.
    EXPECT_TRUE(form.TileViewer().Visible());
    EXPECT_TRUE(form.TileMapViewer().Visible());
    EXPECT_EQ(TileViewPixel(2), VariableModule::Palette->GetRGB(2));
    ASSERT_EQ(form.EditCellCount, 1);
    EXPECT_EQ(form.EditCells[0].Tile, 1);
    EXPECT_EQ(Outlined(), std::vector<std::int16_t>{1});
    // 125 is the interval of the blinking outline; the frame bar stays off in tile mode.
    EXPECT_EQ(form.HighlightTimer().Interval(), 125);
    EXPECT_FALSE(form.FrameViewScroll().Enabled());
}

TEST_F(OpenCommandTest, CancellingTheFolderDialogChangesNothing) {
    const std::string before = Snapshot();
    // An empty answer stands for a cancelled dialog: no pointer change, no message and no state
    // change.
    Open("");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Pointers().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(OpenCommandTest, MatchesMemberNamesInAnyLetterCaseButUntrimmed) {
    struct Row {
        const char* tilesName;
        const char* mapsName;
        bool tilesFound;
        bool mapsFound;
    };
    // Letter case is ignored but spaces are not: a trailing space on the tile name or a leading
    // one on the map name hides that member, and only that member.
    const Row rows[] = {
        {"icon.icn", "Icon.Map", true, true},
        {"ICON.ICN ", "ICON.MAP", false, true},
        {"ICON.ICN", " ICON.MAP", true, false},
    };
    int folder = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.tilesName) + " / " + row.mapsName);
        const std::string name = "game" + std::to_string(++folder);
        // Each folder gets folder + 1 tiles, so a row's count cannot be mistaken for an earlier
        // row's.
        WriteArchive(name, {{row.tilesName, TileFileOf(SolidTiles(folder + 1))},
                            {row.mapsName, TileMapFileFor(2)}});
        // The models are emptied first, so a member that is not found leaves 0 rather than what
        // the previous row loaded.
        Tiles->Clear();
        *TileMaps = TileMapClass();
        Open(root / name);
        EXPECT_EQ(Tiles->Count(), row.tilesFound ? folder + 1 : 0);
        EXPECT_EQ(TileMaps->Count(), row.mapsFound ? 26 : 0);
    }
}

TEST_F(OpenCommandTest, FindsTheArchiveUnderAnotherLetterCase) {
    // The archive is written under a name whose letter case differs from the one searched for, as
    // the test name says; the open still finds it and shows no message.
    WriteArchive("game", {{"ICON.ICN", TileFileOf(SolidTiles(2))}},
                 ArchiveNameLowering({0, 1, 2, 3, 5, 6, 7}));
    Open(root / "game");
    EXPECT_EQ(Tiles->Count(), 2);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(OpenCommandTest, AFolderWithoutTheTileMapsDecodesOnlyTheTiles) {
    WriteGame("full", SolidTiles(4));
    WriteArchive("tiles-only", {{"ICON.ICN", TileFileOf(SolidTiles(2))}});
    Open(root / "full");
    // Compress gives a comparable text of the maps, so the later check shows the maps from the
    // first open were left untouched.
    const std::string maps = TileMaps->Compress();

    Open(root / "tiles-only");
    EXPECT_EQ(Tiles->Count(), 2);
    EXPECT_EQ(TileMaps->Compress(), maps);  // what the previous open left
    EXPECT_EQ(form.GameFolder, FolderText(root / "tiles-only"));
}

// Saving an empty tile set writes an empty member; opening it again shows no tiles, not the
// tiles of the folder opened before.
TEST_F(OpenCommandTest, AnEmptyTileMemberIsReadAsNoTiles) {
    WriteGame("full", SolidTiles(4));
    Open(root / "full");
    // The tile member is present but empty, so it replaces the tiles with none; with no tiles, the
    // tile viewer is hidden.
    WriteArchive("emptied", {{"ICON.ICN", ""}, {"ICON.MAP", TileMaps->Compress()}});
    Open(root / "emptied");
    EXPECT_EQ(Tiles->Count(), 0);
    EXPECT_FALSE(form.TileViewer().Visible());
    EXPECT_EQ(form.GameFolder, FolderText(root / "emptied"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(OpenCommandTest, DecodesEveryMatchingMemberInArchiveOrderSoTheLastOneWins) {
    // Both names match regardless of case; the second member, with 5 tiles, is decoded last and
    // replaces the first.
    WriteArchive(
        "game", {{"ICON.ICN", TileFileOf(SolidTiles(2))}, {"icon.icn", TileFileOf(SolidTiles(5))}});
    Open(root / "game");
    EXPECT_EQ(Tiles->Count(), 5);
}

TEST_F(OpenCommandTest, OpeningAgainDiscardsTheEditsAndSelectsTileOne) {
    WriteGame("game", SolidTiles(3));
    Open(root / "game");
    // Edits that reopening must throw away: a changed pixel, an added fourth tile and its
    // selection.
    Tiles->SetPixel(2, 1, 1, 99);
    Tiles->AddTile();
    Click(form.TileViewer(), TileX(3), TileY(3));
    ASSERT_EQ(form.SelectedTile, 3);

    Open(root / "game");
    EXPECT_EQ(Tiles->Count(), 3);
    EXPECT_EQ(Tiles->Tile(2), SolidTile(2));
    EXPECT_EQ(TileViewPixel(2), VariableModule::Palette->GetRGB(2));
    EXPECT_EQ(form.SelectedTile, 1);
    EXPECT_EQ(Outlined(), std::vector<std::int16_t>{1});
    EXPECT_EQ(form.EditCells[0].Tile, 1);
}

TEST_F(OpenCommandTest, OpeningInTileMapModeReturnsToTileModeButKeepsTheTileMapMenu) {
    WriteGame("game", SolidTiles(3));
    Open(root / "game");
    // Map rows are 64 high, so y = 64 * 3 + 10 lands in the fourth row, and SelectedTileMap counts
    // from 1.
    Click(form.TileMapViewer(), 10, 64 * 3 + 10);  // the fourth tile map
    ASSERT_EQ(form.SelectedTileMap, 4);
    ASSERT_TRUE(form.TileMapMenu().Enabled());
    ASSERT_TRUE(form.FrameViewScroll().Enabled());

    // Reopening returns to tile mode (tile 1 selected, no map, frame bar off) but leaves the tile
    // map menu enabled.
    Open(root / "game");
    EXPECT_EQ(form.SelectedTile, 1);
    EXPECT_EQ(form.SelectedTileMap, 0);
    EXPECT_EQ(form.EditCells[0].Tile, 1);
    EXPECT_FALSE(form.FrameViewScroll().Enabled());
    EXPECT_TRUE(form.TileMapMenu().Enabled());
}

TEST_F(OpenCommandTest, PutsOneSeparatorBeforeTheArchiveNameWhateverTheFolderEndsWith) {
    WriteGame("game", SolidTiles(2));
    // The folder is given once as the plain path and once as FolderText, which ends in a
    // separator; either way GameFolder comes out the same, so exactly one separator joins the
    // folder to the archive name.
    for (const std::string& answer : {(root / "game").string(), FolderText(root / "game")}) {
        SCOPED_TRACE(answer);
        // Clearing the tiles first makes the count check prove that each answer really loaded
        // them.
        Tiles->Clear();
        Open(answer);
        EXPECT_EQ(Tiles->Count(), 2);
        EXPECT_EQ(form.GameFolder, FolderText(root / "game"));
    }
}

// An open that reads nothing changes nothing: the data, the undo history, the folder that
// "&Save" writes to and the menus stay, and a message says what was missing.
TEST_F(OpenCommandTest, AnOpenThatFindsNothingToReadKeepsEverythingAndSaysWhatIsMissing) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;  // makes the folder to open
        const char* title;
        std::string said;  // a part of the message; "<>" stands for the folder opened
    };
    const Case cases[] = {
        {"a folder without the archive", [](const fs::path& F) { fs::create_directories(F); },
         "No \"DUNE.PAK\" found", "There is no \"DUNE.PAK\" in the folder \"<>\"."},
        {"a folder that does not exist", [](const fs::path&) {}, "No \"DUNE.PAK\" found",
         "The folder \"<>\" does not exist."},
        {"an empty archive",
         [](const fs::path& F) {
             fs::create_directories(F);
             FileService::WriteBinaryFile(F / "DUNE.PAK", "");
         },
         "Nothing to open",
         "The archive \"<>DUNE.PAK\" holds neither \"ICON.ICN\" nor \"ICON.MAP\"."},
        {"an archive of other members",
         [](const fs::path& F) {
             DemoGameFolder::WriteArchive(F, {{"OTHER.BIN", "other"}});
         },
         "Nothing to open",
         "The archive \"<>DUNE.PAK\" holds neither \"ICON.ICN\" nor \"ICON.MAP\"."},
    };
    WriteGame("game", SolidTiles(3));
    Open(root / "game");
    Click(form.TileViewer(), TileX(2), TileY(2));
    Tiles->SetPixel(2, 1, 1, 7);  // an edit that undo can take back
    // CloseStep ends the step so it counts as one undo entry; the UndoCount of 1 after each failed
    // open shows the history was kept.
    form.History().CloseStep();
    const std::string before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = root / c.name;
        c.make(folder);
        // Messages pile up across cases, so the count taken here checks that each open adds
        // exactly one.
        const std::size_t shown = Messages().size();
        Open(folder);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(form.GameFolder, FolderText(root / "game"));
        EXPECT_EQ(form.History().UndoCount(), 1u);
        ASSERT_EQ(Messages().size(), shown + 1);
        EXPECT_EQ(Messages().back().Icon, MessageIcon::Information);
        EXPECT_EQ(Messages().back().Title, c.title);
        std::string said = c.said;
        // The placeholder is replaced by the folder's FolderText; every said text contains "<>",
        // since replace would throw std::out_of_range if find returned npos.
        said.replace(said.find("<>"), 2, FolderText(folder));
        EXPECT_NE(Messages().back().Text.find(said), std::string::npos) << Messages().back().Text;
        EXPECT_NE(Messages().back().Text.find("the undo history and the game folder are those "
                                              "held before"),
                  std::string::npos)
            << Messages().back().Text;
    }
    // Undo still works after all the failed opens and takes back the pixel set to 7.
    Memory(form.EditUndo()).Click();
    EXPECT_NE(Tiles->GetPixel(2, 1, 1), 7);
}

// A refused archive or member changes nothing, even when members before it were decoded.
TEST_F(OpenCommandTest, ARefusedArchiveOrMemberNamesTheFileAndTheProblemAndChangesNothing) {
    struct Row {
        const char* name;
        std::vector<DemoMember> members;
        const char* named;    // the member or file the message names
        const char* problem;  // a part of the decoder's own words
    };
    // A good six-tile file that the rows below alter or cut short.
    const std::string goodTiles = TileFileOf(SolidTiles(6));
    // Each row breaks the data a different way: a changed final byte, a map member of three bytes,
    // a tile file cut after six bytes, 500 bytes of filler, and one tile more than
    // TileView::MaxTiles. The second row decodes good tiles before the bad maps, so the unchanged
    // snapshot shows that no partial result survives.
    const std::vector<Row> rows = {
        {"tiles",
         {{"ICON.ICN", goodTiles.substr(0, goodTiles.size() - 1) + std::string(1, '\x09')}},
         "The member \"ICON.ICN\"",
         "names remap palette 9"},
        {"maps after tiles",
         {{"ICON.ICN", goodTiles}, {"icon.map", "odd"}},
         "The member \"icon.map\"",
         "not a whole number of 16-bit words"},
        {"a tile file ending inside a length",
         {{"ICON.ICN", goodTiles.substr(0, 6)}},
         "The member \"ICON.ICN\"",
         "the data ends inside the length field of the FORM"},
        {"tiles that are no tile file",
         {{"ICON.ICN", std::string(500, '\xAB')}},
         "The member \"ICON.ICN\"",
         "it is not a tile file"},
        {"more tiles than the view shows",
         {{"ICON.ICN", DemoGameFolder::LargeTileFile(TileView::MaxTiles + 1)}},
         "The member \"ICON.ICN\"",
         "holds 15417 tiles; the editor shows at most 15416"},
    };
    WriteGame("game", SolidTiles(3));
    Open(root / "game");
    // Selecting tile 2 first means a refused open that went ahead anyway would show up in the
    // snapshot as a reset to tile 1.
    Click(form.TileViewer(), TileX(2), TileY(2));
    const std::string before = Snapshot();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path archive = WriteArchive(row.name, row.members);
        const std::size_t shown = Messages().size();
        Open(root / row.name);
        EXPECT_EQ(Snapshot(), before);
        ASSERT_EQ(Messages().size(), shown + 1);
        const auto& message = Messages().back();
        EXPECT_EQ(message.Icon, MessageIcon::Stop);
        EXPECT_EQ(message.Title, "Unable to open !");
        // The message names the member or file together with the full archive path.
        EXPECT_NE(message.Text.find(std::string(row.named) + " of \"" + archive.string() + "\""),
                  std::string::npos)
            << message.Text;
        EXPECT_NE(message.Text.find(row.problem), std::string::npos) << message.Text;
        // The pointer returns to default even when the open is refused.
        EXPECT_EQ(Pointers().back(), PointerShape::Default);
    }
}

TEST_F(OpenCommandTest, AMalformedArchiveIsRefusedWithItsFileName) {
    const fs::path archive = root / "bad" / "DUNE.PAK";
    Folder("bad");
    // Eight bytes that the archive reader refuses; the message must name the archive file.
    FileService::WriteBinaryFile(archive, std::string("\x40\x00\x00\x00NAME", 8));
    const std::string before = Snapshot();
    Open(root / "bad");
    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, "Unable to open !");
    EXPECT_NE(Messages()[0].Text.find(archive.string()), std::string::npos) << Messages()[0].Text;
    // No folder was opened before, so Save stays disabled.
    EXPECT_FALSE(form.FileSave().Enabled());
}

TEST(OpenCommandStartTest, OpensTheCommandLineFolderOnceTheWindowIsShown) {
    const fs::path folder = fs::temp_directory_path() / "tessarine-app-start-folder";
    // Removing first clears anything left by an earlier run; the folder is removed again at the
    // end.
    fs::remove_all(folder);
    DemoGameFolder(20).Write(folder);
    MemoryPlatform platform;
    MainForm form(platform, folder.string());
    // The folder is opened during Show, with no folder dialog.
    form.Show();
    EXPECT_EQ(VariableModule::Tiles->Count(), 20);
    EXPECT_EQ(form.GameFolder, FolderText(folder));
    EXPECT_TRUE(form.FileSave().Enabled());
    EXPECT_TRUE(platform.Script().FolderTitles().empty());
    form.Show();  // showing again opens nothing more
    // Two pointer changes are exactly those of one open (hourglass, then default), so the second
    // Show opened nothing.
    EXPECT_EQ(platform.ScreenState().PointerHistory().size(), 2u);
    fs::remove_all(folder);
}

TEST(OpenCommandStartTest, ACommandLineFolderThatDoesNotExistGetsAMessageAndTheWindowStaysUsable) {
    MemoryPlatform platform;
    MainForm form(platform, "/no/such/folder");
    form.Show();
    ASSERT_EQ(platform.Script().Messages().size(), 1u);
    EXPECT_EQ(platform.Script().Messages()[0].Icon, MessageIcon::Information);
    // The message shows the folder with a trailing separator, as FolderText forms it.
    EXPECT_NE(platform.Script().Messages()[0].Text.find(
                  "The folder \"/no/such/folder/\" does not exist."),
              std::string::npos);
    EXPECT_TRUE(Memory(form.FileOpen()).Usable());
    // No data was loaded, yet the Open command is still reachable.
    EXPECT_EQ(VariableModule::Tiles->Count(), 0);
    // Nothing to show: the layout hides the viewers and disables the scroll bars.
    EXPECT_FALSE(form.TileViewer().Visible());
    EXPECT_FALSE(form.TileMapViewer().Visible());
    EXPECT_FALSE(form.TileViewScroll().Enabled());
    EXPECT_FALSE(form.TileMapViewScroll().Enabled());
}

}  // namespace
}  // namespace tessarine::testing
