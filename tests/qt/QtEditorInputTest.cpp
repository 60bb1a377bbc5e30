// The wheel, the keys and the pointer leaving, as the toolkit delivers them to the real window,
// and the settings store kept in the configuration folder the tests were given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "QtInput.h"
#include "app/MainForm.h"
#include "app/RecentFolders.h"
#include "app/VariableModule.h"
#include "demo/DemoGameFolder.h"
#include "platform/ScrollBar.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtScrollBar.h"
#include "platform/qt/QtSettingsStore.h"

namespace tessarine {
namespace {

using qt_input::Canvas;
using qt_input::SendMouse;

// Delta is the vertical angle delta in Qt's eighths of a degree, 120 being one wheel notch. A
// negative value turns the wheel towards the user, and the pixel delta stays empty, so only the
// angle counts.
void SendWheel(QWidget* Widget, QPointF At, int Delta) {
    QWheelEvent event(At, Widget->mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Widget, &event);
}

// Erases everything kept under the application's organisation and name. With XDG_CONFIG_HOME
// pointed at the test environment's folder, that is the file the settings-store test looks for.
void ClearSettings() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tessarine", "Tessarine").clear();
}

// Copies Width × Height 32-bit words from the start of the surface's raster, so two snapshots
// taken before and after an event can be compared as a whole.
std::vector<std::uint32_t> PixelsOf(Surface& Shown) {
    const Raster& image = dynamic_cast<QtSurface&>(Shown).Image();
    return {image.Bits(), image.Bits() + static_cast<std::size_t>(image.Width()) * image.Height()};
}

// Members are built in declaration order, so `dir` exists before `form` takes its path. The
// constructor body writes the 400-tile demo folder into it before `Show` opens it.
class QtEditorInputTest : public ::testing::Test {
  protected:
    QtEditorInputTest() {
        DemoGameFolder(400).Write(dir.path().toStdString());
        form.Show();  // opens the folder
        QApplication::processEvents();
    }
    // The next test starts without recent folders.
    ~QtEditorInputTest() override { ClearSettings(); }

    // Returns the centre of 1-based tile pixel (X, Y) in the first edit cell. With zoom 8, X = 6
    // gives cell.X + 44, the middle of the span 40 to 48.
    QPointF EditPixel(int X, int Y) const {
        const EditCell& cell = form.EditCells.at(0);
        return {cell.X + form.EditZoom * (X - 0.5), cell.Y + form.EditZoom * (Y - 0.5)};
    }

    QTemporaryDir dir;
    QtPlatform platform;
    MainForm form{platform, dir.path().toStdString()};
};

TEST_F(QtEditorInputTest, TheWheelScrollsTheTileViewAndSmallStepsAddUpOverTheList) {
    ASSERT_EQ(VariableModule::Tiles->Count(), 400);
    // The platform's lines per notch. A full notch should scroll the tile view by that many, and
    // four quarter notches of -30 add up to the same on the tile-map view.
    const int lines = QApplication::wheelScrollLines();
    SendWheel(Canvas(form.TileViewer()), QPointF(20, 20), -120);
    EXPECT_EQ(form.TileViewScroll().Value(), lines);
    for (int i = 0; i < 4; ++i) {
        SendWheel(Canvas(form.TileMapViewer()), QPointF(20, 20), -30);
    }
    EXPECT_EQ(form.TileMapViewScroll().Value(), lines);
}

TEST_F(QtEditorInputTest, TheArrowKeysReachTheWindowWhileAScrollBarHasTheFocus) {
    QWidget& window = *platform.Form().Widget();
    // Focus is only reported inside an active window, so the test waits for activation before
    // moving focus to the bar.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QScrollBar* bar = dynamic_cast<QtScrollBar&>(form.TileViewScroll()).Widget();
    bar->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Down);
    // Right and Down moved the selection even though they were sent to the bar, and R chose tool
    // 2.
    EXPECT_EQ(form.SelectedTile, 10);
    EXPECT_EQ(bar->value(), 0);  // the bar did not take the keys
    QTest::keyClick(bar, Qt::Key_R);
    EXPECT_EQ(form.ActiveTool, 2);
}

TEST_F(QtEditorInputTest, LeavingTheWindowSurfaceOrGoingOnToAViewErasesThePenPreview) {
    QWidget* surface = Canvas(form.FormSurface());
    const std::vector<std::uint32_t> untouched = PixelsOf(form.FormSurface());
    // A move with no button draws the pen preview over edit-cell pixel (6, 9), which changes the
    // surface.
    SendMouse(surface, QEvent::MouseMove, EditPixel(6, 9), Qt::NoButton, Qt::NoButton);
    ASSERT_NE(PixelsOf(form.FormSurface()), untouched);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(surface, &leave);
    EXPECT_EQ(PixelsOf(form.FormSurface()), untouched);

    SendMouse(surface, QEvent::MouseMove, EditPixel(6, 9), Qt::NoButton, Qt::NoButton);
    ASSERT_NE(PixelsOf(form.FormSurface()), untouched);
    // Entering the tile view's frame, and not a Leave on the surface, must also take the preview
    // away.
    QWidget* view = dynamic_cast<QtSurface&>(form.TileViewContainer()).FrameWidget();
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), view->mapToGlobal(QPointF(3, 3)));
    QApplication::sendEvent(view, &enter);
    EXPECT_EQ(PixelsOf(form.FormSurface()), untouched);
}

// Off the views it gives the last command's report again: here the open's.
TEST_F(QtEditorInputTest, TheStatusBarShowsWhatIsUnderThePointer) {
    // Right after the fixture's open, the status text holds the open's report.
    const std::string report = platform.Form().StatusText();
    ASSERT_EQ(report.rfind("Opened 400 tiles", 0), 0U) << report;
    SendMouse(Canvas(form.TileViewer()), QEvent::MouseMove, QPointF(3, 3), Qt::NoButton,
              Qt::NoButton);
    const std::string colours = std::to_string(VariableModule::Tiles->ColorCount(1));
    EXPECT_EQ(platform.Form().StatusText(), "Tile 1 of 400, " + colours + " colors");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Canvas(form.TileViewer()), &leave);
    EXPECT_EQ(platform.Form().StatusText(), report);
}

TEST(QtSettingsStoreTest, WhatOneStoreKeepsTheNextReadsFromTheConfigurationFolder) {
    // The test environment sets this variable, so the store's file lands in a folder of the test
    // program's own.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr);
    const std::vector<std::string> folders = {"/games/one", "/games/zw\xC3\xB6lf, more & \"more\""};
    {
        QtSettingsStore store;
        store.TextList("Test/Folders", folders);
        store.Text("Test/Last", "/games/one");
        store.TextList("Test/One", {folders[1]});
    }
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(config) / "Tessarine" / "Tessarine.conf"));
    const QtSettingsStore again;
    EXPECT_EQ(again.TextList("Test/Folders"), folders);
    EXPECT_EQ(again.Text("Test/Last"), "/games/one");
    EXPECT_EQ(again.TextList("Test/One"), std::vector<std::string>{folders[1]});
    // Keys never written read as an empty list and an empty text.
    EXPECT_TRUE(again.TextList("Test/None").empty());
    EXPECT_EQ(again.Text("Test/None"), "");
    ClearSettings();
}

TEST_F(QtEditorInputTest, TheOpenedFolderIsKeptForTheNextRun) {
    QtSettingsStore store;
    // The fixture's `Show` opened the folder, so it must head the recent list; the values are
    // compared as paths so that spelling differences are not counted.
    const std::vector<std::string> recent = RecentFolders(store).Folders();
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(std::filesystem::path(recent.front()),
              std::filesystem::path(dir.path().toStdString()));
}

}  // namespace
}  // namespace tessarine
