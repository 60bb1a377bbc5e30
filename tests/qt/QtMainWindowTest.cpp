#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <string>
#include <vector>

#include "app/FolderModule.h"
#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/MenuItem.h"
#include "platform/Screen.h"
#include "platform/ScrollBar.h"
#include "platform/Window.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtSurface.h"

namespace tessarine {
namespace {

struct MenuRow {
    std::string caption;
    std::string shortcut;
    bool enabled;
};

// The menu bar as the user meets it: each menu, then its commands.
std::vector<MenuRow> MenuBarRows(QMenuBar& bar) {
    std::vector<MenuRow> rows;
    for (QAction* menuAction : bar.actions()) {
        rows.push_back({menuAction->text().toStdString(), "", menuAction->isEnabled()});
        for (QAction* action : menuAction->menu()->actions()) {
            rows.push_back(
                {action->isSeparator() ? "-" : action->text().toStdString(),
                 QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText)
                     .toStdString(),
                 action->isEnabled()});
        }
    }
    return rows;
}

QAction* FindCommand(QMenuBar& bar, const QString& caption) {
    for (QAction* menuAction : bar.actions()) {
        for (QAction* action : menuAction->menu()->actions()) {
            if (action->text() == caption) {
                return action;
            }
        }
    }
    return nullptr;
}

TEST(QtMainWindowTest, ShowsTheMenusAndCaptionAndQuitsThroughQuit) {
    QtPlatform platform;
    MainForm form(platform);
    form.Show();
    QApplication::processEvents();

    MainWindowWidget& window = *platform.Form().Widget();
    EXPECT_EQ(window.windowTitle().toStdString(), "Tessarine ...");
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);

    const std::vector<MenuRow> expected = {
        {"&File", "", true},
        {"&Open ...", "Ctrl+O", true},
        {"Open &recent", "", false},  // no folder opened yet
        {"-", "", true},
        {"&Save", "Ctrl+S", false},
        {"Save &to ...", "Ctrl+F2", false},
        {"Re&cover unsaved edits ...", "", false},
        {"-", "", true},
        {"&Export tiles ...", "", false},
        {"&Import tiles ...", "", false},
        {"Import &artwork ...", "", false},
        {"-", "", true},
        {"&Quit", "Ctrl+Q", true},
        {"&Edit", "", false},
        {"&Undo", "Ctrl+Z", false},
        {"&Redo", "Ctrl+Y; Ctrl+Shift+Z", false},
        {"&Tile", "", false},
        {"&Add new tile", "Ctrl+T", false},
        {"&Remove tile", "Shift+Del", false},
        {"Re&duce to 16 colors", "Ctrl+R", false},
        {"Tile&Map", "", false},
        {"&Add new frame", "Ctrl+F", false},
        {"&Remove frame", "Del", false},
        {"Move frame &earlier", "Ctrl+Left", false},
        {"Move frame &later", "Ctrl+Right", false},
        {"-", "", false},
        {"Pla&y frames", "Enter; Return", false},
        {"-", "", false},
        {"&Properties ...", "Ctrl+P", false},
    };
    const std::vector<MenuRow> rows = MenuBarRows(*window.menuBar());
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].caption, expected[i].caption) << i;
        EXPECT_EQ(rows[i].shortcut, expected[i].shortcut) << expected[i].caption;
        EXPECT_EQ(rows[i].enabled, expected[i].enabled) << expected[i].caption;
    }

    // Enabling a menu brings its commands and their shortcuts back.
    form.TileMenu().Enabled(true);
    EXPECT_TRUE(FindCommand(*window.menuBar(), "&Add new tile")->isEnabled());
    form.TileMenu().Enabled(false);

    QAction* quit = FindCommand(*window.menuBar(), "&Quit");
    ASSERT_NE(quit, nullptr);
    QTimer::singleShot(0, quit, &QAction::trigger);
    QTimer::singleShot(10000, [] { QApplication::exit(1); });  // a hang fails, not blocks
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(VariableModule::Palette || VariableModule::Tiles || VariableModule::TileMaps);
}

TEST(QtMainWindowTest, AnExceptionInAHandlerShowsAStopMessageAndTheWindowCarriesOn) {
    QtPlatform platform;
    MainForm form(platform);
    form.Show();
    QApplication::processEvents();

    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = box->text();
            shownIcon = box->icon();
            box->accept();
        }
    });
    form.TileViewScroll().OnChange([] { throw std::runtime_error("tile view: value 5 failed"); });
    form.TileViewScroll().Value(5);  // the change event comes from the Qt scroll bar

    EXPECT_EQ(shownText.toStdString(), "tile view: value 5 failed");
    EXPECT_EQ(shownIcon, QMessageBox::Critical);
    EXPECT_EQ(form.TileViewScroll().Value(), 5);
    EXPECT_TRUE(platform.Form().Widget()->isVisible());
    ASSERT_TRUE(VariableModule::Palette);
    form.Form().Unload();
}

TEST(QtMainWindowTest, RestoresToSevenEighthsOfTheScreenCentred) {
    QtPlatform platform;
    MainForm form(platform);
    form.Show();
    QApplication::processEvents();
    Window& window = form.Form();
    window.WindowState(FormState::Normal);
    QApplication::processEvents();

    // Whole device-independent pixels: the screen's units, as the window system places windows.
    const double screenWidth = platform.TheScreen().Width();
    const double screenHeight = platform.TheScreen().Height();
    const double width = std::nearbyint(screenWidth / 8 * 7);
    const double height = std::nearbyint(screenHeight / 8 * 7);
    EXPECT_EQ(window.Width(), width);
    EXPECT_EQ(window.Height(), height);
    EXPECT_EQ(window.Left(), std::nearbyint((screenWidth - width) / 2));
    EXPECT_EQ(window.Top(), std::nearbyint((screenHeight - height) / 2));
    window.Unload();
}

TEST(QtMainWindowTest, CancellingTheFolderDialogGivesNothing) {
    QtPlatform platform;
    QTimer closer;  // closes the dialog as soon as it is up
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialog->close();
        }
    });
    closer.start(10);
    EXPECT_EQ(FolderModule::BrowseForFolder(platform.TheDialogs(), "Select the game folder"), "");
}

// A shown window that counts its unloads, for the tests of when a close request is taken.
struct ClosableWindow {
    ClosableWindow() {
        window.OnUnload([this] { ++unloads; });
        window.Show();
        QApplication::processEvents();
    }

    QtPlatform platform;
    Window& window = platform.MainWindow();
    QWidget& widget = *platform.Form().Widget();
    int unloads = 0;
};

// The close button's request reaches the program as a queued window-system event. Arriving
// while a handler lets events through (the resize handler, the palette's redraw), it waits for
// the handler to end: unloading releases the model objects the handler is still using.
TEST(QtMainWindowTest, ACloseArrivingWhileAHandlerLetsEventsThroughWaitsForTheHandler) {
    ClosableWindow shown;
    Window& window = shown.window;
    QWidget& widget = shown.widget;
    const int& unloads = shown.unloads;

    QCoreApplication::postEvent(widget.windowHandle(), new QCloseEvent);
    window.ProcessPendingEvents();
    EXPECT_EQ(unloads, 0);
    EXPECT_TRUE(widget.isVisible());

    QApplication::processEvents();  // the handler is over
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(widget.isVisible());
}

void LetEventsRun(int Milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// A drag runs its own event loop inside the handler that started it; a close arriving there
// waits until the drag is over, since the drop still reaches the model objects.
TEST(QtMainWindowTest, ACloseArrivingDuringADragWaitsForTheDragToEnd) {
    ClosableWindow shown;
    QWidget& widget = shown.widget;
    const int& unloads = shown.unloads;
    {
        const QtSurface::RunningDrag drag;
        QCoreApplication::postEvent(widget.windowHandle(), new QCloseEvent);
        QApplication::processEvents();
        LetEventsRun(120);
        EXPECT_EQ(unloads, 0);
        EXPECT_TRUE(widget.isVisible());
    }
    for (int wait = 0; wait < 40 && unloads == 0; ++wait) {
        LetEventsRun(25);
    }
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(widget.isVisible());
}

}  // namespace
}  // namespace tessarine
