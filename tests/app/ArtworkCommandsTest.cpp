/*
 * Drives the artwork import and 16-colour reduction commands through the form's menu clicks, with
 * scripted file answers and a fake image store. The tests check the tiles, the rendered views, the
 * messages, the undo history and the mouse pointer. Expected tiles and summaries come from calling
 * ArtworkImport::Run and TileColorReduction directly on the same inputs, so each command is
 * checked against what those routines give. Every test starts from the fixture's 20 pattern tiles.
 */
#include "app/ArtworkCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EditingFixture.h"
#include "color/PaletteDifferences.h"
#include "color/TileColorReduction.h"
#include "history/EditHistory.h"
#include "tilemaps/TileMapCells.h"
#include "tiles/ArtworkImport.h"
#include "tiles/TileSheet.h"

namespace tessarine::testing {
namespace {

// An RGB picture of the tile-sheet layout in colours off the palette: every palette colour here
// has green 100, every picture colour green 101.
PixelImage OffPalettePicture(std::int32_t Rows) {
    PixelImage picture;
    picture.Width = 256;
    // 256 pixels across is 16 tiles of 16 pixels, and each row of tiles is 16 pixels high. The x /
    // 16 term makes each tile column's colours differ from the other columns'.
    picture.Height = 16 * Rows;
    for (std::int32_t y = 0; y < picture.Height; ++y) {
        for (std::int32_t x = 0; x < picture.Width; ++x) {
            // 30 colours in every tile of the first row, 3 in the others.
            const std::int32_t shade = y < 16 ? (x + 7 * y) % 30 : (x + y) % 3;
            picture.Colors.push_back(ScreenColor(40 + 5 * shade + x / 16, 101, 50));
        }
    }
    return picture;
}

// The number of distinct palette indices in one tile string.
std::size_t ColoursIn(const std::string& Tile) {
    return std::set<char>(Tile.begin(), Tile.end()).size();
}

class ArtworkCommandsTest : public EditingFixture {
  protected:
    ArtworkCommandsTest() { UseData(PatternTiles(20)); }

    // Records a failure unless exactly one message was shown, then returns the last one.
    const ScriptedDialogs::Message& OnlyMessage() {
        EXPECT_EQ(Messages().size(), 1u);
        return Messages().back();
    }
};

TEST_F(ArtworkCommandsTest, ImportIsOneStepThatShowsItsSummaryAndUndoAndRedoTakeBack) {
    const std::vector<std::string> before = TilesNow();
    const Views shownBefore = ViewsNow();
    const PixelImage picture = OffPalettePicture(2);
    platform.Images().Files()["/in/art.jpg"] = picture;
    const ArtworkResult expected =
        ArtworkImport::Run(picture, *VariableModule::Palette, *VariableModule::Tiles);
    // Guards the premise: the 16 tiles of the first row, with 30 colours each, must need reducing.
    ASSERT_EQ(expected.Summary.TilesReduced, 16);

    platform.Script().AnswerFile("/in/art.jpg");
    Click(form.FileImportArtwork());
    // The scripted dialog records the title, the starting folder and the filter, joined by " | ".
    EXPECT_EQ(platform.Script().FileQuestions().back(),
              "Import artwork | " + form.GameFolder +
                  " | Pictures (*.png *.bmp *.jpg *.jpeg *.gif);;All files (*)");
    EXPECT_EQ(TilesNow(), expected.Tiles);
    for (const std::string& tile : TilesNow()) {
        EXPECT_LE(ColoursIn(tile), 16u);
    }
    const ScriptedDialogs::Message& shown = OnlyMessage();
    EXPECT_EQ(shown.Icon, MessageIcon::Information);
    EXPECT_EQ(shown.Title, "Import artwork");
    EXPECT_EQ(shown.Text, expected.Summary.Text());
    const Views shownAfter = ViewsNow();
    EXPECT_NE(shownAfter.TileViewer, shownBefore.TileViewer);
    EXPECT_EQ(form.History().UndoCount(), 1u);
    // The command puts the pointer back to the default shape when it ends.
    EXPECT_EQ(platform.ScreenState().MousePointer(), PointerShape::Default);

    Click(form.EditUndo());
    // Undo must restore both the tiles and every rendered view to how they were before the import.
    EXPECT_EQ(TilesNow(), before);
    EXPECT_EQ(ViewsNow(), shownBefore);
    Click(form.EditRedo());
    EXPECT_EQ(TilesNow(), expected.Tiles);
    EXPECT_EQ(ViewsNow(), shownAfter);
    ExpectMenus(true, false);
}

// The maps name tiles up to 20; a picture of one row of tiles leaves the cells naming tiles 17
// to 20 naming none, which the summary tells after its own lines.
TEST_F(ArtworkCommandsTest, ImportSummaryTellsOfCellsLeftNamingNoTile) {
    // Guards the premise: with only 16 tiles, some map cells must name a tile that no longer
    // exists.
    ASSERT_GT(TileMapCells::NamingNoTile(*VariableModule::TileMaps, 16).Cells, 0u);
    const PixelImage picture = OffPalettePicture(1);
    platform.Images().Files()["/in/row.png"] = picture;
    const ArtworkResult expected =
        ArtworkImport::Run(picture, *VariableModule::Palette, *VariableModule::Tiles);

    platform.Script().AnswerFile("/in/row.png");
    Click(form.FileImportArtwork());
    // The single-row picture replaces all 20 tiles with 16.
    ASSERT_EQ(VariableModule::Tiles->Count(), 16);
    const std::string text = OnlyMessage().Text;
    // The import summary comes first, then a newline, then the note on cells that name no tile.
    EXPECT_THAT(text, ::testing::StartsWith(expected.Summary.Text() + "\n"));
    EXPECT_THAT(text, ::testing::HasSubstr(" now name no tile of the 16 tiles in the set;"));
}

TEST_F(ArtworkCommandsTest, ImportRefusesAPictureItCannotTakeAndChangesNothing) {
    PixelImage narrow = OffPalettePicture(1);
    // Only the width and pixel count matter for this case: 128 pixels across cannot hold a row of
    // 16 tiles.
    narrow.Width = 128;
    narrow.Colors.resize(128 * 16);
    platform.Images().Files()["/in/narrow.png"] = narrow;
    // 33 rows of 16 tiles is over the limit the message names.
    platform.Images().Files()["/in/huge.png"] = OffPalettePicture(33);
    const std::vector<std::string> before = TilesNow();
    const Views shownBefore = ViewsNow();

    struct Case {
        const char* file;
        const char* fault;
    };
    // Each refusal adds one stop message, so three have piled up when the loop ends.
    for (const Case c :
         {Case{"/in/narrow.png", "The image is 128 pixels wide"},
          Case{"/in/huge.png", "The sheet holds at least 513 tiles, more than the 511"},
          Case{"/in/missing.gif", "There is no image file \"/in/missing.gif\"."}}) {
        platform.Script().AnswerFile(c.file);
        Click(form.FileImportArtwork());
        ASSERT_FALSE(Messages().empty()) << c.file;
        EXPECT_EQ(Messages().back().Icon, MessageIcon::Stop);
        EXPECT_EQ(Messages().back().Title, "Unable to import !");
        EXPECT_THAT(Messages().back().Text, ::testing::StartsWith(c.fault));
        EXPECT_THAT(Messages().back().Text, ::testing::EndsWith("\n\nThe tiles are as they were."));
    }
    // An empty file answer stands for a cancelled dialog.
    platform.Script().AnswerFile("");  // cancelled: nothing said either
    Click(form.FileImportArtwork());
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_EQ(TilesNow(), before);
    EXPECT_EQ(ViewsNow(), shownBefore);
    // None of the refusals or the cancel may leave an undo step.
    EXPECT_FALSE(form.History().CanUndo());
    EXPECT_EQ(platform.ScreenState().MousePointer(), PointerShape::Default);
}

TEST_F(ArtworkCommandsTest, ReduceIsOneStepOverTheTilesOfTooManyColours) {
    std::vector<std::string> tiles = PatternTiles(6);
    tiles[1] = TileOfColors(30, 100);
    tiles[4] = TileOfColors(17, 0);
    PutSheet("/in/sheet.png", tiles);  // the tile file cannot hold such tiles; a sheet can
    platform.Script().AnswerFile("/in/sheet.png");
    Click(form.FileImportTiles());
    ASSERT_EQ(TilesNow(), tiles);
    // Selects tile 2, so the edit view shows a tile that the reduction will change.
    GameFolderTest::Click(form.TileViewer(), TileX(2), TileY(2));
    const Views shownBefore = ViewsNow();
    const std::size_t said = Messages().size();  // the import's note on cells naming no tile

    Memory(form.TileReduceColors()).Click();
    ASSERT_EQ(Messages().size(), said + 1);
    const ScriptedDialogs::Message& shown = Messages().back();
    EXPECT_EQ(shown.Icon, MessageIcon::Information);
    EXPECT_EQ(shown.Title, "Reduce to 16 colors");
    // Only tiles[1], with 30 colours, and tiles[4], with 17, are over 16; the other four are left
    // as they were.
    EXPECT_EQ(shown.Text, "2 tiles were reduced to 16 colors.");
    std::vector<std::string> reduced = tiles;
    const PaletteDifferences differences(*VariableModule::Palette);
    // The expected result per tile comes from the same palette differences the command uses.
    reduced[1] = TileColorReduction(differences).Reduce(tiles[1]);
    reduced[4] = TileColorReduction(differences).Reduce(tiles[4]);
    EXPECT_EQ(TilesNow(), reduced);
    EXPECT_EQ(ColoursIn(reduced[1]), 16u);
    const Views shownAfter = ViewsNow();
    EXPECT_NE(shownAfter.TileViewer, shownBefore.TileViewer);
    EXPECT_NE(shownAfter.Window, shownBefore.Window);  // the edit view shows tile 2 reduced
    EXPECT_EQ(form.SelectedTile, 2);
    EXPECT_EQ(form.History().UndoCount(), 2u);  // the import, then the reduction

    Click(form.EditUndo());
    EXPECT_EQ(TilesNow(), tiles);
    EXPECT_EQ(ViewsNow(), shownBefore);
    Click(form.EditRedo());
    EXPECT_EQ(TilesNow(), reduced);
    EXPECT_EQ(ViewsNow(), shownAfter);
}

TEST_F(ArtworkCommandsTest, ReduceSaysSoAndChangesNothingWhenNoTileHasTooManyColours) {
    const std::vector<std::string> before = TilesNow();
    const Views shownBefore = ViewsNow();
    Memory(form.TileReduceColors()).Click();
    const ScriptedDialogs::Message& shown = OnlyMessage();
    EXPECT_EQ(shown.Icon, MessageIcon::Information);
    // The command shows this note, changes no tile and adds no undo step when every tile already
    // fits.
    EXPECT_EQ(shown.Text, "No tile has more than 16 colors: nothing was changed.");
    EXPECT_EQ(TilesNow(), before);
    EXPECT_EQ(ViewsNow(), shownBefore);
    EXPECT_FALSE(form.History().CanUndo());
}

TEST_F(ArtworkCommandsTest, ATileImportedWithThirtyColoursSavesAfterTheReduction) {
    std::vector<std::string> sheet = PatternTiles(3);
    sheet[2] = TileOfColors(30, 60);
    PutSheet("/in/sheet.png", sheet);
    platform.Script().AnswerFile("/in/sheet.png");
    Click(form.FileImportTiles());
    ASSERT_EQ(TilesNow(), sheet);
    const std::size_t said = Messages().size();  // the import's note on cells naming no tile

    // Saving is refused while any tile has more than 16 colours.
    Save();
    ASSERT_EQ(Messages().size(), said + 1);
    EXPECT_EQ(Messages().back().Title, "Unable to save !");
    Memory(form.TileReduceColors()).Click();
    const std::vector<std::string> reduced = TilesNow();
    EXPECT_EQ(ColoursIn(reduced[2]), 16u);
    Save();
    // After the reduction only its own message is new, so this save showed none.
    EXPECT_EQ(Messages().size(), said + 2) << Messages().back().Text;  // the reduction's only

    // Reopening the game folder reads back the reduced tiles from the saved files.
    Open(root / "game");
    EXPECT_EQ(TilesNow(), reduced);
}

}  // namespace
}  // namespace tessarine::testing
