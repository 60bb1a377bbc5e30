// The frame commands on the real window, driven by the toolkit's mouse and key events: a map
// chosen in the list, a frame added, moved and removed with the shortcuts, the removal undone,
// the frames played, the maps saved and read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "QtInput.h"
#include "app/MainForm.h"
#include "app/OpenCommand.h"
#include "app/VariableModule.h"
#include "demo/DemoGameFolder.h"
#include "platform/ScrollBar.h"
#include "platform/Timer.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtScrollBar.h"

namespace tessarine {
namespace {

using qt_input::Canvas;
using qt_input::SendMouse;
using VariableModule::TileMaps;

constexpr std::int16_t kMap = 12;  // "Light Vehicle Factory": 2 x 2 tiles, frames lit and unlit

using Frames = std::vector<std::vector<std::int16_t>>;

Frames FramesNow() {
    Frames frames;
    for (std::int16_t f = 1; f <= TileMaps->Frames(kMap); ++f) {
        frames.push_back(TileMaps->FrameCells(kMap, f));
    }
    return frames;
}

QAction* Command(QWidget& Window, const QString& Caption) {
    for (QAction* menu : Window.findChild<QMenuBar*>()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == Caption) {
                return action;
            }
        }
    }
    return nullptr;
}

TEST(QtTileMapFramesEndToEndTest, AddMoveRemoveUndoPlaySaveAndReopen) {
    // A message box would wait for a click: it is closed and its text kept, to fail the test.
    std::vector<std::string> boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back(box->text().toStdString());
            box->accept();
        }
    });
    closer.start(50);
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    DemoGameFolder(400).Write(folder);
    QtPlatform platform;
    MainForm form(platform, folder.string());
    form.Show();
    QWidget& window = *platform.Form().Widget();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    SendMouse(Canvas(form.TileMapViewer()), QEvent::MouseButtonRelease, QPointF(68, 64 * kMap - 40),
              Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(form.SelectedTileMap, kMap);
    const Frames start = FramesNow();
    ASSERT_EQ(start.size(), 5u);
    ASSERT_NE(start[0], start[1]);  // lit, unlit, lit, ...
    const auto lit = start[0];
    const auto unlit = start[1];
    form.FrameViewScroll().Value(2);

    // The frame scroll bar has the keyboard: the shortcuts still reach the commands.
    dynamic_cast<QtScrollBar&>(form.FrameViewScroll()).Widget()->setFocus();
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(FramesNow(), Frames({lit, unlit, unlit, lit, unlit, lit}));
    EXPECT_EQ(form.FrameViewScroll().Value(), 3);
    EXPECT_EQ(form.FrameViewScroll().Max(), 6);
    QTest::keyClick(dynamic_cast<QtScrollBar&>(form.FrameViewScroll()).Widget(), Qt::Key_Right,
                    Qt::ControlModifier);
    EXPECT_EQ(FramesNow(), Frames({lit, unlit, lit, unlit, unlit, lit}));
    EXPECT_EQ(form.FrameViewScroll().Value(), 4);
    QTest::keyClick(&window, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(FramesNow(), Frames({lit, unlit, unlit, lit, unlit, lit}));
    EXPECT_EQ(form.FrameViewScroll().Value(), 3);
    QTest::keyClick(&window, Qt::Key_Delete);
    EXPECT_EQ(FramesNow(), start);
    EXPECT_EQ(form.FrameViewScroll().Value(), 3);
    EXPECT_EQ(form.FrameViewScroll().Max(), 5);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(FramesNow(), Frames({lit, unlit, unlit, lit, unlit, lit}));
    EXPECT_EQ(form.FrameViewScroll().Value(), 3);
    const Frames saved = FramesNow();

    // Return plays on the window's own timer, with the command's check mark, and stops.
    QAction* play = Command(window, "Pla&y frames");
    ASSERT_NE(play, nullptr);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(play->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.FrameViewScroll().Value() == 5; }, 5000));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(play->isChecked());
    EXPECT_EQ(form.PlayTimer().Interval(), 0);
    EXPECT_EQ(FramesNow(), saved);

    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    TileMaps->Decompress(DemoGameFolder(1).TileMapFile());
    form.TheOpenCommand().OpenChosenFolder(folder.string());
    EXPECT_EQ(FramesNow(), saved);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    form.Form().Unload();
}

TEST(QtTileMapFramesEndToEndTest, AccessKeysAreUniqueWithinEachMenu) {
    QtPlatform platform;
    MainForm form(platform);
    std::set<QChar> menuKeys;
    for (QAction* menu : platform.Form().Widget()->menuBar()->actions()) {
        const qsizetype at = menu->text().indexOf('&');
        ASSERT_GE(at, 0) << menu->text().toStdString();
        EXPECT_TRUE(menuKeys.insert(menu->text()[at + 1].toLower()).second);
        std::set<QChar> keys;
        for (QAction* action : menu->menu()->actions()) {
            const qsizetype amp = action->text().indexOf('&');
            if (amp >= 0 && amp + 1 < action->text().size()) {
                EXPECT_TRUE(keys.insert(action->text()[amp + 1].toLower()).second)
                    << action->text().toStdString() << " in " << menu->text().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace tessarine
