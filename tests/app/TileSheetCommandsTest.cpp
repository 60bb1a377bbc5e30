/*
 * Tests exporting the tile set as a PNG sheet and importing tiles back from one, through the
 * scripted file picker and the in-memory image store. Export writes the sheet that
 * TileSheet::Export builds under the chosen name. It adds ".png" only when that replaces no
 * existing file, and an empty set is refused before any file is asked for. Import replaces the
 * whole set as one undoable step and reports map cells left naming no tile. A sheet with a colour
 * outside the palette, a missing file or a sheet too tall is refused, and tiles, views and history
 * stay as they were.
 */
#include "app/TileSheetCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "EditingFixture.h"
#include "demo/DemoGameFolder.h"
#include "history/EditHistory.h"
#include "tiles/TileSheet.h"

namespace tessarine::testing {
namespace {

using ::testing::HasSubstr;

class TileSheetCommandsTest : public EditingFixture {
  protected:
    TileSheetCommandsTest() { UseData(PatternTiles(20)); }
};

TEST_F(TileSheetCommandsTest, ExportWritesTheSheetToTheChosenFile) {
    struct Case {
        const char* answer;
        const char* written;  // "" for nothing
    };
    // A name without an ending gets ".png". A name already ending in ".PNG" is written as typed,
    // so the ending check ignores case. An empty answer cancels and writes nothing.
    for (const Case c :
         {Case{"/out/sheet", "/out/sheet.png"}, Case{"/out/a.PNG", "/out/a.PNG"}, Case{"", ""}}) {
        // Clearing the store for each case lets each check see only that case's file.
        platform.Images().Files().clear();
        platform.Script().AnswerFile(c.answer);
        Click(form.FileExportTiles());
        if (*c.written == '\0') {
            EXPECT_TRUE(platform.Images().Files().empty());
            continue;
        }
        ASSERT_EQ(platform.Images().Files().count(c.written), 1u) << c.answer;
        const PixelImage& sheet = platform.Images().Files().at(c.written);
        const PixelImage expected =
            TileSheet::Export(*VariableModule::Tiles, *VariableModule::Palette);
        EXPECT_EQ(sheet.Indices, expected.Indices);
        EXPECT_EQ(sheet.ColorTable, expected.ColorTable);
    }
    // The question's fields are separated by " | ": title, proposed file (tiles.png in the game
    // folder), filter and ending.
    EXPECT_EQ(platform.Script().FileQuestions().front(),
              "Export tiles | " + form.GameFolder + "tiles.png | PNG images (*.png) | png");
    EXPECT_EQ(platform.ScreenState().MousePointer(), PointerShape::Default);
    EXPECT_FALSE(form.History().CanUndo());  // exporting is not a step
    ExpectNoMessages();
}

TEST_F(TileSheetCommandsTest, ExportDoesNotReplaceAFileByAddingThePngEndingUnasked) {
    const std::string kept = (root / "kept.sheet.png").string();
    // "kept.sheet.png" already exists, so adding ".png" to the answer "kept.sheet" would overwrite
    // it. The export stops instead and writes nothing.
    FileService::WriteBinaryFile(root / "kept.sheet.png", "old");
    platform.Script().AnswerFile((root / "kept.sheet").string());
    Click(form.FileExportTiles());
    EXPECT_TRUE(platform.Images().Files().empty());
    ASSERT_EQ(platform.Script().Messages().size(), 1u);
    const ScriptedDialogs::Message& shown = platform.Script().Messages().back();
    EXPECT_EQ(shown.Title, "Unable to export !");
    EXPECT_EQ(shown.Text, "\"" + kept +
                              "\" already exists. To replace it, choose that name in the file "
                              "picker.");
}

TEST_F(TileSheetCommandsTest, ExportOfAnEmptySetSaysSoBeforeAskingForAFile) {
    // With no tiles the refusal comes before the picker, so no file question is recorded.
    VariableModule::Tiles->Count(0);
    Click(form.FileExportTiles());
    EXPECT_TRUE(platform.Script().FileQuestions().empty());
    EXPECT_TRUE(platform.Images().Files().empty());
    ASSERT_EQ(platform.Script().Messages().size(), 1u);
    EXPECT_EQ(platform.Script().Messages().back().Title, "Unable to export !");
    EXPECT_EQ(platform.Script().Messages().back().Text, "There are no tiles to export.");
}

TEST_F(TileSheetCommandsTest, ImportIsOneStepThatUndoAndRedoShowAsTheImportShowedIt) {
    const std::vector<std::string> before = TilesNow();
    const Views shownBefore = ViewsNow();
    const std::vector<std::string> sheetTiles = PatternTiles(33, 40);
    // The sheet's tiles differ from the 20 in the set, so the import must change the tile view.
    PutSheet("/in/new.png", sheetTiles);

    platform.Script().AnswerFile("/in/new.png");
    Click(form.FileImportTiles());
    EXPECT_EQ(TilesNow(), sheetTiles);
    const Views shownAfter = ViewsNow();
    EXPECT_NE(shownAfter.TileViewer, shownBefore.TileViewer);
    EXPECT_EQ(form.History().UndoCount(), 1u);
    ExpectMenus(true, false);

    Click(form.EditUndo());
    EXPECT_EQ(TilesNow(), before);
    EXPECT_EQ(ViewsNow(), shownBefore);
    ExpectMenus(false, true);

    Click(form.EditRedo());
    EXPECT_EQ(TilesNow(), sheetTiles);
    EXPECT_EQ(ViewsNow(), shownAfter);
    ExpectMenus(true, false);
    ExpectNoMessages();
}

// The maps of the 20-tile folder name every tile; a sheet of fewer tiles leaves some cells without.
TEST_F(TileSheetCommandsTest, ImportOfFewerTilesThanTheMapsNameSaysHowManyCellsNameNoTile) {
    const DemoGameFolder game(20);
    // How many cells, and in how many maps, the folder made to name tile Tiles + 1 or later.
    const auto cellsBeyond = [&](int Tiles) {
        std::size_t cells = 0;
        std::size_t maps = 0;
        for (int map = 1; map <= 26; ++map) {
            const std::vector<std::int16_t>& named = game.MapCells(map);
            const auto beyond = static_cast<std::size_t>(std::count_if(
                named.begin(), named.end(), [&](std::int16_t t) { return t >= Tiles; }));
            cells += beyond;
            maps += beyond > 0 ? 1 : 0;
        }
        return std::pair{cells, maps};
    };
    const auto [cellsBeyond4, mapsBeyond4] = cellsBeyond(4);
    // With more than one map affected, the note's plural wording ("cells in N tile maps") is
    // tested.
    ASSERT_GT(mapsBeyond4, 1u);
    struct Case {
        int tiles;
        bool strayCell;    // one cell of map 5 named tile 31 before the import
        std::string note;  // "" for no message
    };
    // An import that keeps every named tile (20, or 25 tiles) gives no note. The stray cell gives
    // the singular note. Four tiles give a note whose counts come from the folder's own maps.
    const Case cases[] = {
        {20, false, ""},
        {25, false, ""},
        {20, true,
         "1 cell in 1 tile map now names no tile of the 20 tiles in the set; it shows colour 0 "
         "until a tile is placed there."},
        {4, false,
         std::to_string(cellsBeyond4) + " cells in " + std::to_string(mapsBeyond4) +
             " tile maps now name no tile of the 4 tiles in the set; they show colour 0 until "
             "a tile is placed there."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiles);
        UseData(PatternTiles(20));
        if (c.strayCell) {
            // Entry 30 names tile 31, past the 20 tiles even before the import, yet the note still
            // counts it.
            VariableModule::TileMaps->Tile(5, 2, 1, 1, 30);
        }
        PutSheet("/in/sheet.png", PatternTiles(c.tiles));
        platform.Script().AnswerFile("/in/sheet.png");
        const std::size_t messages = platform.Script().Messages().size();
        Click(form.FileImportTiles());
        ASSERT_EQ(VariableModule::Tiles->Count(), c.tiles);
        // A note does not stop the import: the tiles are replaced either way.
        EXPECT_EQ(TilesNow(), PatternTiles(c.tiles));  // the import happened
        if (c.note.empty()) {
            EXPECT_EQ(platform.Script().Messages().size(), messages);
            continue;
        }
        ASSERT_EQ(platform.Script().Messages().size(), messages + 1);
        const ScriptedDialogs::Message& shown = platform.Script().Messages().back();
        EXPECT_EQ(shown.Icon, MessageIcon::Information);
        EXPECT_EQ(shown.Title, "Import tiles");
        EXPECT_EQ(shown.Text, c.note);
    }
}

TEST_F(TileSheetCommandsTest, ImportRefusesASheetItCannotTakeAndChangesNothing) {
    // An unindexed copy of the exported sheet, holding each pixel's palette colour. One pixel is
    // then given a colour that is not in the palette.
    PixelImage foreign = TileSheet::Export(*VariableModule::Tiles, *VariableModule::Palette);
    foreign.Indexed = false;
    for (const std::uint8_t index : foreign.Indices) {
        foreign.Colors.push_back(VariableModule::Palette->GetRGB(index));
    }
    // In a sheet 256 pixels wide, 3 * 256 + 17 is row 3, column 17. Column 17 lies in the second
    // 16-pixel tile of that row, hence "x 17, y 3 (tile 2)".
    foreign.Colors[3 * 256 + 17] = ScreenColor(1, 2, 3);
    platform.Images().Files()["/in/foreign.png"] = foreign;
    PixelImage huge;
    huge.Width = 256;
    huge.Height = 16 * 6250;
    platform.Images().Files()["/in/huge.png"] = huge;
    const std::vector<std::string> before = TilesNow();
    const Views shownBefore = ViewsNow();

    struct Case {
        const char* file;
        const char* fault;
    };
    for (const Case c :
         {Case{
              "/in/foreign.png",
              "Pixel x 17, y 3 (tile 2) has the colour RGB(1, 2, 3), which is not in the palette."},
          Case{"/in/missing.png", "There is no image file \"/in/missing.png\"."},
          // Refused by its stated size before its pixels (there are none) are looked at.
          Case{"/in/huge.png",
               "The sheet holds at least 99985 tiles, more than the 511 a tile set can hold: "
               "tile 512 is the first too many."}}) {
        platform.Script().AnswerFile(c.file);
        Click(form.FileImportTiles());
        ASSERT_FALSE(platform.Script().Messages().empty()) << c.file;
        const ScriptedDialogs::Message& shown = platform.Script().Messages().back();
        EXPECT_EQ(shown.Icon, MessageIcon::Stop);
        EXPECT_EQ(shown.Title, "Unable to import !");
        // Every refusal uses the stop icon and ends with the same closing sentence.
        EXPECT_EQ(shown.Text, std::string(c.fault) + "\n\nThe tiles are as they were.");
    }
    EXPECT_EQ(TilesNow(), before);
    EXPECT_EQ(ViewsNow(), shownBefore);
    // No refusal adds a step or leaves the busy pointer showing.
    EXPECT_FALSE(form.History().CanUndo());
    EXPECT_EQ(platform.ScreenState().MousePointer(), PointerShape::Default);
}

}  // namespace
}  // namespace tessarine::testing
