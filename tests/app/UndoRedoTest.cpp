#include "app/EditCommands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EditingFixture.h"
#include "platform/MemoryScrollBar.h"
#include "platform/MemorySystemColors.h"

namespace tessarine::testing {
namespace {

using VariableModule::Palette;
using VariableModule::TileMaps;
using VariableModule::Tiles;

// The main window after opening a game folder, driven by mouse events on its surfaces.
class UndoRedoTest : public EditingFixture {
  protected:
    MemorySurface& Window() { return platform.Form().ClientSurface(); }
    MemorySurface& Viewer() { return dynamic_cast<MemorySurface&>(form.TileViewer()); }

    // The window point in the middle of tile pixel (X, Y) of edit cell Cell.
    float AtX(int X, int Cell = 1) const {
        return form.EditCells.at(Cell - 1).X + form.EditZoom * (X - 0.5f);
    }
    float AtY(int Y, int Cell = 1) const {
        return form.EditCells.at(Cell - 1).Y + form.EditZoom * (Y - 0.5f);
    }

    // A drag with the left button from pixel (X1, Y) to (X2, Y) of the first cell, two moves
    // apart: the tools fill in the pixels between. Then the pointer leaves the picture, so
    // that no preview stays on it.
    void Stroke(int X1, int X2, int Y) {
        Window().MouseMove(1, 0, AtX(X1), AtY(Y));
        Window().MouseMove(1, 0, AtX(X2), AtY(Y));
        Window().MouseUp(1, 0, AtX(X2), AtY(Y));
        Window().MouseMove(0, 0, 160, 5);
    }

    void ClickTile(int Tile) {
        Viewer().MouseUp(1, 0, 17.0f * ((Tile - 1) % 8) + 9, 17.0f * ((Tile - 1) / 8) + 9);
    }
    void SelectMap(int Map) {
        dynamic_cast<MemorySurface&>(form.TileMapViewer()).MouseUp(1, 0, 68, 64.0f * Map - 40);
    }
    // Tile dragged from the tile view and dropped into the middle of edit cell Cell.
    void DropTile(int Tile, int Cell) {
        Viewer().MouseMove(1, 0, 17.0f * ((Tile - 1) % 8) + 9, 17.0f * ((Tile - 1) / 8) + 9);
        Window().Drop(AtX(8, Cell), AtY(8, Cell));
    }

    EditHistory& History() { return form.History(); }
};

TEST_F(UndoRedoTest, AStrokeIsOneStepThatUndoAndRedoShowPixelForPixel) {
    struct Case {
        const char* name;
        std::vector<std::string> tiles;
    };
    const Case cases[] = {
        {"a stroke of a new colour", PatternTiles(20)},
        {"a stroke that takes tile 1 from 16 to 17 colours",
         {TileOfColors(16, 1), SolidTile(3), SolidTile(4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseData(c.tiles);
        Palette->MouseColor1(200);
        const std::vector<std::string> tilesBefore = TilesNow();
        const Views before = ViewsNow();

        Stroke(2, 12, 5);
        for (std::int16_t x = 2; x <= 12; ++x) {
            ASSERT_EQ(Tiles->GetPixel(1, x, 5), 200) << x;
        }
        const std::vector<std::string> tilesAfter = TilesNow();
        const Views after = ViewsNow();
        EXPECT_EQ(History().UndoCount(), 1u);

        Click(form.EditUndo());
        EXPECT_EQ(TilesNow(), tilesBefore);
        EXPECT_TRUE(ViewsNow() == before);
        Click(form.EditRedo());
        EXPECT_EQ(TilesNow(), tilesAfter);
        EXPECT_TRUE(ViewsNow() == after);
    }
    ExpectNoMessages();
}

// The toolkit may deliver the release away from the last move: what it paints is the stroke's.
TEST_F(UndoRedoTest, AReleaseThatPaintsANewPixelStaysInTheStrokesStep) {
    UseData(PatternTiles(20));
    Palette->MouseColor1(200);
    const std::vector<std::string> before = TilesNow();
    Window().MouseMove(1, 0, AtX(2), AtY(5));
    Window().MouseMove(1, 0, AtX(6), AtY(5));
    Window().MouseUp(1, 0, AtX(6), AtY(9));
    ASSERT_EQ(Tiles->GetPixel(1, 6, 9), 200);
    EXPECT_EQ(History().UndoCount(), 1u);
    Click(form.EditUndo());
    EXPECT_EQ(TilesNow(), before);
    ExpectNoMessages();
}

TEST_F(UndoRedoTest, ADropIsOneStepThatUndoAndRedoShowInTheFrame) {
    UseData(PatternTiles(20));
    SelectMap(12);  // 2 x 2 tiles
    ASSERT_EQ(form.EditCellCount, 4);
    const std::int16_t cellBefore = TileMaps->Tile(12, 1, 2, 1);
    const Views before = ViewsNow();

    DropTile(17, 2);
    ASSERT_EQ(TileMaps->Tile(12, 1, 2, 1), 16);
    const Views after = ViewsNow();
    EXPECT_EQ(History().UndoCount(), 1u);

    Click(form.EditUndo());
    EXPECT_EQ(TileMaps->Tile(12, 1, 2, 1), cellBefore);
    EXPECT_EQ(form.EditCells[1].Tile, cellBefore + 1);
    EXPECT_TRUE(ViewsNow() == before);
    Click(form.EditRedo());
    EXPECT_EQ(TileMaps->Tile(12, 1, 2, 1), 16);
    EXPECT_TRUE(ViewsNow() == after);
    ExpectNoMessages();
}

// Frame 3 is what the list previews of map 12; the user has gone back to tile mode meanwhile.
TEST_F(UndoRedoTest, UndoAndRedoOfADropSelectTheMapShowTheFrameAndRedrawTheListRow) {
    UseData(PatternTiles(20));
    SelectMap(12);
    dynamic_cast<MemoryScrollBar&>(form.FrameViewScroll()).Drag(3);
    ASSERT_EQ(form.EditCellCount, 4);
    const std::int16_t cellBefore = TileMaps->Tile(12, 3, 2, 1);
    const Views before = ViewsNow();
    const auto mark = [&] {
        return dynamic_cast<MemorySurface&>(form.TileMapViewer()).Image().Pixel(0, 64 * 11);
    };
    EXPECT_EQ(mark(), MemorySystemColors::Selected);  // the selected map's row is framed

    DropTile(17, 2);
    ASSERT_EQ(TileMaps->Tile(12, 3, 2, 1), 16);
    const Views after = ViewsNow();
    EXPECT_NE(after.TileMapViewer, before.TileMapViewer);  // the preview shows the drop
    ClickTile(5);
    EXPECT_EQ(form.SelectedTileMap, 0);
    EXPECT_EQ(mark(), MemorySystemColors::Face);

    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        Click(undo ? form.EditUndo() : form.EditRedo());
        EXPECT_EQ(TileMaps->Tile(12, 3, 2, 1), undo ? cellBefore : 16);
        EXPECT_EQ(form.SelectedTileMap, 12);
        EXPECT_EQ(form.SelectedTile, 0);
        EXPECT_EQ(form.FrameViewScroll().Value(), 3);
        EXPECT_TRUE(Memory(form.TileMapMenu()).Usable());
        EXPECT_EQ(form.EditCells[1].Tile, undo ? cellBefore + 1 : 17);
        EXPECT_TRUE(ViewsNow() == (undo ? before : after));
        ClickTile(5);
    }
    ExpectNoMessages();
}

TEST_F(UndoRedoTest, AddedAndRemovedTilesComeAndGoWithTheCommandsSelectionRules) {
    struct Case {
        const char* name;
        int selected;  // the tile selected before the command
        MenuItem& command;
        int selectedAfterUndo;
    };
    const Case cases[] = {
        {"add keeps the selection", 3, form.TileAddNew(), 3},
        {"remove selects tile 1", 5, form.TileRemove(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseData(PatternTiles(10), TileMapFileSkipping(10, 5));
        ClickTile(c.selected);
        const std::vector<std::string> tilesBefore = TilesNow();
        const std::string mapsBefore = TileMaps->Compress();
        const Views before = ViewsNow();

        Click(c.command);
        const std::vector<std::string> tilesAfter = TilesNow();
        ASSERT_NE(tilesAfter, tilesBefore);
        const Views after = ViewsNow();

        Click(form.EditUndo());
        EXPECT_EQ(TilesNow(), tilesBefore);
        EXPECT_EQ(TileMaps->Compress(), mapsBefore);  // the renumbered cells come back too
        EXPECT_TRUE(ViewsNow().TileViewer == before.TileViewer);
        EXPECT_EQ(form.SelectedTile, c.selectedAfterUndo);
        EXPECT_EQ(form.HighlightTiles, std::vector<std::int16_t>{form.SelectedTile});
        Click(form.EditRedo());
        EXPECT_EQ(TilesNow(), tilesAfter);
        EXPECT_TRUE(ViewsNow() == after);
    }
    ExpectNoMessages();
}

TEST_F(UndoRedoTest, UndoingAnAddedTileThatIsSelectedSelectsTileOne) {
    UseData(PatternTiles(10));
    Click(form.TileAddNew());
    ClickTile(11);
    Click(form.EditUndo());
    EXPECT_EQ(Tiles->Count(), 10);
    EXPECT_EQ(form.SelectedTile, 1);
    EXPECT_EQ(form.EditCells.at(0).Tile, 1);
}

// An import that happens to add or remove a single tile is still an import, not a tile command:
// undoing it keeps the mode and the selection.
TEST_F(UndoRedoTest, AnImportOfOneTileMoreOrFewerUndoesAsAnImport) {
    struct Case {
        const char* name;
        int map;   // the tile map selected before the import, or 0
        int tile;  // else the tile selected
        int tilesInSheet;
    };
    const Case cases[] = {
        {"one tile more, a map selected", 12, 0, 11},
        {"one tile fewer, a map selected", 12, 0, 9},
        {"one tile fewer, tile 5 selected", 0, 5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseData(PatternTiles(10));
        if (c.map != 0) {
            SelectMap(c.map);
        } else {
            ClickTile(c.tile);
        }
        const Views before = ViewsNow();
        PutSheet("/sheets/tiles.png", PatternTiles(c.tilesInSheet));
        platform.Script().AnswerFile("/sheets/tiles.png");
        Click(form.FileImportTiles());
        ASSERT_EQ(Tiles->Count(), c.tilesInSheet);
        const Views after = ViewsNow();

        Click(form.EditUndo());
        EXPECT_EQ(Tiles->Count(), 10);
        EXPECT_EQ(form.SelectedTileMap, c.map);
        EXPECT_EQ(form.SelectedTile, c.tile);
        EXPECT_EQ(Memory(form.TileMapMenu()).Usable(), c.map != 0);
        EXPECT_TRUE(ViewsNow() == before);
        Click(form.EditRedo());
        EXPECT_EQ(form.SelectedTileMap, c.map);
        EXPECT_EQ(form.SelectedTile, c.tile);
        EXPECT_TRUE(ViewsNow() == after);
    }
    // Only the two imports of one tile fewer said that a cell now names no tile.
    ASSERT_EQ(Messages().size(), 2u);
    for (const ScriptedDialogs::Message& shown : Messages()) {
        EXPECT_EQ(shown.Title, "Import tiles");
        EXPECT_EQ(shown.Icon, MessageIcon::Information);
    }
}

TEST_F(UndoRedoTest, TheEditMenuFollowsOpeningAndTheHistory) {
    EXPECT_FALSE(Memory(form.EditMenu()).Usable());
    ExpectMenus(false, false);

    UseData(PatternTiles(10));
    EXPECT_TRUE(Memory(form.EditMenu()).Usable());
    ExpectMenus(false, false);
    Window().MouseMove(1, 0, AtX(1), AtY(1));  // the first stroke, under way
    ExpectMenus(true, false);
    Stroke(1, 3, 1);
    ExpectMenus(true, false);
    Click(form.EditUndo());  // the last step
    ExpectMenus(false, true);
    Stroke(5, 6, 9);  // a new edit drops the redo step
    ExpectMenus(true, false);
    EXPECT_EQ(History().UndoCount(), 1u);
}

TEST_F(UndoRedoTest, SelectingPickingAndSavingAreNoSteps) {
    UseData(PatternTiles(10));
    ClickTile(4);
    form.ActiveTool = 3;  // the colour pick
    Window().MouseUp(1, 0, AtX(2), AtY(2));
    ASSERT_EQ(form.ActiveTool, 1);
    Click(form.FileSave());
    EXPECT_FALSE(History().CanUndo());

    Stroke(1, 2, 1);
    Click(form.FileSave());
    EXPECT_EQ(History().UndoCount(), 1u);  // saving keeps the history
    ExpectNoMessages();
}

TEST_F(UndoRedoTest, OpeningAFolderEmptiesTheHistoryACancelledOpenDoesNot) {
    UseData(PatternTiles(10));
    Stroke(1, 2, 1);
    Stroke(1, 2, 3);
    Click(form.EditUndo());
    ASSERT_TRUE(History().CanUndo() && History().CanRedo());

    Open("");  // cancelled
    EXPECT_TRUE(History().CanUndo() && History().CanRedo());

    struct Case {
        const char* name;
        std::string folder;
        bool read;  // whether the folder is taken, or kept out with a message
    };
    const Case cases[] = {
        {"a folder without the archive", Folder("empty").string(), false},
        {"the same folder again", (root / "game").string(), true},
        {"a folder of tile maps only",
         WriteArchive("maps", {{"ICON.MAP", TileMapFileFor(10)}}).parent_path().string(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stroke(1, 2, 5);
        Open(c.folder);
        EXPECT_EQ(History().CanUndo(), !c.read);
        EXPECT_FALSE(History().CanRedo());
        ExpectMenus(!c.read, false);
    }
}

TEST_F(UndoRedoTest, ASheetExportedAndImportedGivesTheSameTileFileAndUndoesAsOneStep) {
    UseData(PatternTiles(40));
    const std::string tileFile = Tiles->Compress();
    platform.Script().AnswerFile("/sheets/tiles.png");
    Click(form.FileExportTiles());

    Stroke(1, 9, 4);
    const std::vector<std::string> painted = TilesNow();
    Click(form.TileAddNew());
    platform.Script().AnswerFile("/sheets/tiles.png");
    Click(form.FileImportTiles());
    EXPECT_EQ(Tiles->Compress(), tileFile);

    Click(form.EditUndo());
    Click(form.EditUndo());
    EXPECT_EQ(TilesNow(), painted);
    EXPECT_EQ(History().UndoCount(), 1u);
    ExpectNoMessages();
}

}  // namespace
}  // namespace tessarine::testing
