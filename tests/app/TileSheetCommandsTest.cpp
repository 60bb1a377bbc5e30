#include "app/TileSheetCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditingFixture.h"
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
    for (const Case c :
         {Case{"/out/sheet", "/out/sheet.png"}, Case{"/out/a.PNG", "/out/a.PNG"}, Case{"", ""}}) {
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
    EXPECT_EQ(platform.Script().FileQuestions().front(),
              "Export tiles | " + form.GameFolder + "tiles.png | PNG images (*.png) | png");
    EXPECT_EQ(platform.ScreenState().MousePointer(), PointerShape::Default);
    EXPECT_FALSE(form.History().CanUndo());  // exporting is not a step
    ExpectNoMessages();
}

TEST_F(TileSheetCommandsTest, ExportDoesNotReplaceAFileByAddingThePngEndingUnasked) {
    const std::string kept = (root / "kept.sheet.png").string();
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

TEST_F(TileSheetCommandsTest, ImportRefusesASheetItCannotTakeAndChangesNothing) {
    PixelImage foreign = TileSheet::Export(*VariableModule::Tiles, *VariableModule::Palette);
    foreign.Indexed = false;
    for (const std::uint8_t index : foreign.Indices) {
        foreign.Colors.push_back(VariableModule::Palette->GetRGB(index));
    }
    foreign.Colors[3 * 256 + 17] = ScreenColor(1, 2, 3);
    platform.Images().Files()["/in/foreign.png"] = foreign;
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
          Case{"/in/missing.png", "There is no image file \"/in/missing.png\"."}}) {
        platform.Script().AnswerFile(c.file);
        Click(form.FileImportTiles());
        ASSERT_FALSE(platform.Script().Messages().empty()) << c.file;
        const ScriptedDialogs::Message& shown = platform.Script().Messages().back();
        EXPECT_EQ(shown.Icon, MessageIcon::Stop);
        EXPECT_EQ(shown.Title, "Unable to import !");
        EXPECT_EQ(shown.Text, std::string(c.fault) + "\n\nThe tiles are as they were.");
    }
    EXPECT_EQ(TilesNow(), before);
    EXPECT_EQ(ViewsNow(), shownBefore);
    EXPECT_FALSE(form.History().CanUndo());
    EXPECT_EQ(platform.ScreenState().MousePointer(), PointerShape::Default);
}

}  // namespace
}  // namespace tessarine::testing
