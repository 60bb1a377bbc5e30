/*
 * Checks the main window's start-up state, its menu captions and shortcuts, its layout on resize,
 * shutting down and error reporting, all against the in-memory platform. The fixture builds a
 * MemoryPlatform, builds a MainForm from it and shows the form, so every fixture test begins after
 * the first laid-out resize. Snapshot flattens the form's editable fields, the shared
 * VariableModule models and five menu items' enablement into one string, so a test can compare the
 * state before and after a command. Memory downcasts a menu item to its in-memory kind to reach
 * Click and Usable.
 */
#include "app/MainForm.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "app/VariableModule.h"
#include "platform/CursorPictures.h"
#include "platform/MemoryMenuItem.h"
#include "platform/MemoryPlatform.h"
#include "platform/MemoryScrollBar.h"
#include "platform/ScreenColor.h"
#include "platform/Timer.h"

namespace tessarine {
namespace {

using VariableModule::Palette;
using VariableModule::TileMaps;
using VariableModule::Tiles;

// Throws std::bad_cast when the item is not a MemoryMenuItem, so a test fails loudly instead of
// clicking the wrong kind of item.
MemoryMenuItem& Memory(MenuItem& item) {
    return dynamic_cast<MemoryMenuItem&>(item);
}

// Everything a command could change, in one comparable text.
std::string Snapshot(MainForm& form) {
    std::ostringstream out;
    // Fields are separated by spaces and the folder is bracketed, so adjacent numbers cannot run
    // together and an empty folder still leaves a mark in the text.
    out << form.ActiveTool << ' ' << form.SelectedTile << ' ' << form.SelectedTileMap << ' '
        << form.HighlightPhase << ' ' << form.HighlightCount << ' ' << form.HighlightTiles.size()
        << ' ' << form.EditLeft << ' ' << form.EditTop << ' ' << form.EditRight << ' '
        << form.EditBottom << ' ' << form.EditZoom << ' ' << form.EditCellCount << ' '
        << form.EditCells.size() << ' ' << form.HoverCell << ' ' << form.HoverX << ' '
        << form.HoverY << ' ' << form.PreviewCell << ' ' << form.PreviewX << ' ' << form.PreviewY
        << ' ' << form.DropCell << ' ' << form.DragTile << " [" << form.GameFolder << "] "
        << Tiles->Count() << ' ' << Palette->MouseColor1() << ' ' << Palette->MouseColor2();
    // Menu enablement counts as state too, so a command that greys or enables one of these five
    // items changes the snapshot.
    for (MenuItem* item : {&form.FileOpen(), &form.FileSave(), &form.FileSaveTo(), &form.TileMenu(),
                           &form.TileMapMenu()}) {
        out << ' ' << item->Enabled();
    }
    return out.str();
}

class MainFormTest : public ::testing::Test {
  protected:
    MainFormTest() { form.Show(); }

    // Members are constructed in declaration order, so the platform exists before the form is
    // built from it and is destroyed after the form.
    MemoryPlatform platform;
    MainForm form{platform};
};

TEST_F(MainFormTest, OffersOnlyOpenAndQuitAtStartUp) {
    // usable is the in-memory platform's answer to whether the item can be reached, which differs
    // from Enabled: TileAddNew reads false here yet stays enabled.
    struct Row {
        MenuItem& item;
        const char* caption;
        const char* shortcut;
        bool usable;
    };
    const Row rows[] = {
        {form.FileMenu(), "&File", "", true},
        {form.FileOpen(), "&Open ...", "Ctrl+O", true},
        {form.FileMenuSep01(), "-", "", true},
        {form.FileSave(), "&Save", "Ctrl+S", false},
        {form.FileSaveTo(), "Save &to ...", "Ctrl+F2", false},
        {form.FileRecover(), "Re&cover unsaved edits ...", "", false},
        {form.FileMenuSep02(), "-", "", true},
        {form.FileExportTiles(), "&Export tiles ...", "", false},
        {form.FileImportTiles(), "&Import tiles ...", "", false},
        {form.FileImportArtwork(), "Import &artwork ...", "", false},
        {form.FileMenuSep03(), "-", "", true},
        {form.FileQuit(), "&Quit", "Ctrl+Q", true},
        {form.EditMenu(), "&Edit", "", false},
        {form.EditUndo(), "&Undo", "Ctrl+Z", false},
        {form.EditRedo(), "&Redo", "Ctrl+Y; Ctrl+Shift+Z", false},
        {form.TileMenu(), "&Tile", "", false},
        {form.TileAddNew(), "&Add new tile", "Ctrl+T", false},
        {form.TileRemove(), "&Remove tile", "Shift+Del", false},
        {form.TileReduceColors(), "Re&duce to 16 colors", "Ctrl+R", false},
        {form.TileMapMenu(), "Tile&Map", "", false},
        {form.TileMapAddNewFrame(), "&Add new frame", "Ctrl+F", false},
        {form.TileMapRemoveFrame(), "&Remove frame", "Del", false},
        {form.TileMapMoveFrameEarlier(), "Move frame &earlier", "Ctrl+Left", false},
        {form.TileMapMoveFrameLater(), "Move frame &later", "Ctrl+Right", false},
        {form.TileMapMenuSep01(), "-", "", false},
        {form.TileMapPlayFrames(), "Pla&y frames", "Enter; Return", false},
        {form.TileMapMenuSep02(), "-", "", false},
        {form.TileMapProperties(), "&Properties ...", "Ctrl+P", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.item.Caption(), row.caption);
        EXPECT_EQ(row.item.Shortcut(), row.shortcut) << row.caption;
        // Usable is only on the in-memory item, hence the downcast.
        EXPECT_EQ(Memory(row.item).Usable(), row.usable) << row.caption;
    }
    // The commands themselves stay enabled; their menus are what is switched off.
    EXPECT_TRUE(form.TileAddNew().Enabled());
    // Save is switched off on its own item, not only through its menu.
    EXPECT_FALSE(form.FileSave().Enabled());
}

TEST_F(MainFormTest, StartsWithThePenTheGreysAndNoSelection) {
    EXPECT_EQ(form.Form().Caption(), "Tessarine ...");
    EXPECT_EQ(form.ActiveTool, 1);
    EXPECT_EQ(form.SelectedTile, 0);
    EXPECT_EQ(form.SelectedTileMap, 0);
    EXPECT_EQ(form.HighlightCount, 0);
    EXPECT_TRUE(form.GameFolder.empty());
    EXPECT_TRUE(form.StartFolder().empty());
    // Index 0 is a filler so the array lines up with HighlightColors, whose checked entries run
    // from 1 to 6; the greys step by 51 from black to white.
    const std::int32_t greys[] = {0,
                                  ScreenColor(0, 0, 0),
                                  ScreenColor(51, 51, 51),
                                  ScreenColor(102, 102, 102),
                                  ScreenColor(153, 153, 153),
                                  ScreenColor(204, 204, 204),
                                  ScreenColor(255, 255, 255)};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(form.HighlightColors[i], greys[i]) << i;
    }
    EXPECT_EQ(form.TileViewScroll().Tag(), "");
    // The highlight timer is stopped until a folder is opened, when it runs at 125 as the open
    // tests show, while the palette hover timer already runs at 100.
    EXPECT_EQ(form.HighlightTimer().Interval(), 0);
    EXPECT_EQ(form.PaletteHoverTimer().Interval(), 100);
    EXPECT_EQ(form.lblPenContainer().MouseIcon(), CursorPictures::Pen());
    EXPECT_EQ(form.lblReplacerContainer().MouseIcon(), CursorPictures::Replacer());
    EXPECT_EQ(form.lblColorPickContainer().MouseIcon(), CursorPictures::ColorPick());
}

TEST_F(MainFormTest, HandsThePaletteItsSurfaceCursorHolderColoursAndSize) {
    ASSERT_TRUE(Palette && Tiles && TileMaps);
    EXPECT_EQ(Palette->DrawObject(), &form.FormSurface());
    EXPECT_EQ(Palette->ColorPickContainer(), &form.lblColorPickContainer());
    EXPECT_EQ(Palette->MouseColor1(), 255);
    EXPECT_EQ(Palette->MouseColor2(), 0);
    EXPECT_EQ(Palette->Width(), 105);
    EXPECT_EQ(Palette->Height(), 300);
}

TEST_F(MainFormTest, ShowsMaximizedAndRestoresToSevenEighthsCentred) {
    Window& window = form.Form();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.WindowState(), FormState::Maximized);
    // Restoring from maximized sizes the window to seven eighths of the screen: 896 by 672 means a
    // 1024 by 768 memory screen, and centring leaves (1024 - 896) / 2 = 64 and (768 - 672) / 2 =
    // 48.
    window.WindowState(FormState::Normal);
    EXPECT_EQ(window.Width(), 896);
    EXPECT_EQ(window.Height(), 672);
    EXPECT_EQ(window.Left(), 64);
    EXPECT_EQ(window.Top(), 48);
}

TEST_F(MainFormTest, ResizeLetsEventsThroughExceptWhenMinimized) {
    // Each laid-out resize lets events through twice: before the layout, and when the layout
    // redraws the palette panel.
    MemoryWindow& window = platform.Form();
    // Starts at 2 because Show already raised one laid-out resize; minimizing skips the layout and
    // adds none, restoring adds 2 to reach 4, and a width change adds 2 more to reach 6.
    EXPECT_EQ(window.PendingEventPumps(), 2);  // the resize of showing the window
    window.WindowState(FormState::Minimized);
    EXPECT_EQ(window.PendingEventPumps(), 2);
    window.WindowState(FormState::Normal);
    EXPECT_EQ(window.PendingEventPumps(), 4);
    window.Width(700);
    EXPECT_EQ(window.PendingEventPumps(), 6);
}

TEST_F(MainFormTest, TheTileMapCommandsChangeNothing) {
    // Enabling the menu makes its commands usable, so the Usable checks below pass and the clicks
    // reach the handlers.
    form.TileMapMenu().Enabled(true);
    const std::string before = Snapshot(form);
    for (MenuItem* item :
         {&form.TileMapAddNewFrame(), &form.TileMapRemoveFrame(), &form.TileMapProperties()}) {
        ASSERT_TRUE(Memory(*item).Usable());
        Memory(*item).Click();
    }
    EXPECT_EQ(Snapshot(form), before);
    // No message either: the commands neither report anything nor fail.
    EXPECT_TRUE(platform.Script().Messages().empty());
}

TEST_F(MainFormTest, QuitUnloadsTheWindowAndReleasesTheModels) {
    Memory(form.FileQuit()).Click();
    // Quit ends with the window unloaded, as closing it does in the next test, and both leave the
    // shared models released.
    EXPECT_TRUE(platform.Form().Unloaded());
    EXPECT_FALSE(form.Form().Visible());
    EXPECT_FALSE(Palette || Tiles || TileMaps);
    // Nothing may tick into the released models.
    EXPECT_EQ(form.PaletteHoverTimer().Interval(), 0);
    EXPECT_EQ(form.HighlightTimer().Interval(), 0);
}

TEST_F(MainFormTest, ClosingTheWindowReleasesTheModelsToo) {
    platform.Form().Unload();
    EXPECT_FALSE(Palette || Tiles || TileMaps);
}

TEST_F(MainFormTest, AnExceptionInAHandlerIsReportedAndTheProgramCarriesOn) {
    const std::string before = Snapshot(form);
    // Installs a change handler that throws, so setting Value(3) raises the exception inside the
    // form's event dispatch.
    form.TileViewScroll().OnChange([] { throw std::runtime_error("tile view: value 3 failed"); });
    form.TileViewScroll().Value(3);
    // Exactly one Stop message carries the exception's what() text unchanged, and the snapshot
    // shows that the failed event left no partial change behind.
    ASSERT_EQ(platform.Script().Messages().size(), 1u);
    EXPECT_EQ(platform.Script().Messages()[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(platform.Script().Messages()[0].Text, "tile view: value 3 failed");
    EXPECT_EQ(Snapshot(form), before);
    Memory(form.FileQuit()).Click();  // the window still answers
    EXPECT_TRUE(platform.Form().Unloaded());
}

TEST(MainFormStartTest, KeepsTheGameFolderGivenAtStart) {
    MemoryPlatform platform;
    // The folder is given at construction but is only acted on by Show.
    MainForm form(platform, "/games/tiles");
    form.Show();
    EXPECT_EQ(form.StartFolder(), "/games/tiles");
    // Opened as if chosen: a folder without the archive is not taken, and a message says so.
    EXPECT_EQ(form.GameFolder, "");
    // One Information message, the same icon that choosing such a folder in the dialog gives in
    // the open tests.
    ASSERT_EQ(platform.Script().Messages().size(), 1u);
    EXPECT_EQ(platform.Script().Messages()[0].Icon, MessageIcon::Information);
}

TEST(MainFormStartTest, DrawsNothingAndRaisesNoResizeBeforeItIsShown) {
    MemoryPlatform platform;
    MainForm form(platform);
    // Without Show nothing is laid out, so no resize has let events through yet, against the 2
    // pumps a shown form starts with.
    EXPECT_FALSE(form.Form().Visible());
    EXPECT_EQ(platform.Form().PendingEventPumps(), 0);
}

}  // namespace
}  // namespace tessarine
