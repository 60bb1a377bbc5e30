// The recovery copies against a real crash: the editor on the Qt platform runs as a child
// process (this test program again, running the disabled child test below), paints a pixel with
// the toolkit's mouse events and is killed with SIGKILL once its copy is on disk. A second
// child on the same game folder and user data folder recovers through the menu command, saves
// with Ctrl+S and ends; the archive then holds the edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "QtInput.h"
#include "app/MainForm.h"
#include "app/RecoveryCopies.h"
#include "app/VariableModule.h"
#include "archive/PAKClass.h"
#include "demo/DemoGameFolder.h"
#include "platform/qt/QtMenuItem.h"
#include "platform/qt/QtPlatform.h"
#include "tiles/TilesClass.h"

namespace tessarine {
namespace {

using qt_input::Canvas;
using qt_input::SendMouse;

constexpr int kTiles = 8;
constexpr std::int16_t kPainted = 255;  // the pen's colour at start-up (MouseColor1)

std::vector<std::string> PlainTiles() {
    std::vector<std::string> tiles;
    for (int t = 1; t <= kTiles; ++t) {
        tiles.emplace_back(256, static_cast<char>(t));
    }
    return tiles;
}

// Tile 1 of the archive in Folder.
std::string FirstTileIn(const std::filesystem::path& Folder) {
    PAKClass archive;
    archive.Load((Folder / "DUNE.PAK").string());
    TilesClass tiles;
    for (const auto& member : *archive.Files()) {
        if (member->Name() == "ICON.ICN") {
            tiles.Decompress(member->Data());
        }
    }
    return tiles.Tile(1);
}

// The child's half: what TESSARINE_RECOVERY_CHILD says, on the folder TESSARINE_RECOVERY_FOLDER.
TEST(DISABLED_QtRecoveryChild, RunsTheEditor) {
    const QString mode = qEnvironmentVariable("TESSARINE_RECOVERY_CHILD");
    ASSERT_TRUE(mode == "edit" || mode == "recover") << mode.toStdString();
    QtPlatform platform;
    MainForm form(platform, qEnvironmentVariable("TESSARINE_RECOVERY_FOLDER").toStdString());
    form.Show();
    QWidget& window = *platform.Form().Widget();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(VariableModule::Tiles->Count(), kTiles);

    if (mode == "edit") {
        // A click of the pen on pixel (3, 4) of tile 1, then the editor runs until it is killed.
        const EditCell& cell = form.EditCells.at(0);
        const QPointF at(cell.X + form.EditZoom * 2.5, cell.Y + form.EditZoom * 3.5);
        SendMouse(Canvas(form.FormSurface()), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        SendMouse(Canvas(form.FormSurface()), QEvent::MouseButtonRelease, at, Qt::LeftButton,
                  Qt::NoButton);
        ASSERT_EQ(VariableModule::Tiles->GetPixel(1, 3, 4), kPainted);
        QApplication::exec();
        return;
    }
    ASSERT_TRUE(form.FileRecover().Enabled());
    dynamic_cast<QtMenuItem&>(form.FileRecover()).Action()->trigger();
    ASSERT_EQ(VariableModule::Tiles->GetPixel(1, 3, 4), kPainted);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    form.TheRecoveryCopies().WaitForWrites();
    form.Form().Unload();
}

class QtRecoveryAfterKillTest : public ::testing::Test {
  protected:
    QtRecoveryAfterKillTest() {
        DemoGameFolder::WriteArchive(Game(),
                                     {{"ICON.ICN", DemoGameFolder::TileFileOf(PlainTiles())},
                                      {"ICON.MAP", DemoGameFolder(kTiles).TileMapFile()}});
    }

    std::filesystem::path Game() const {
        std::filesystem::create_directories(home.path().toStdString() + "/game");
        return home.path().toStdString() + "/game";
    }
    QString DataHome() const { return home.path() + "/data"; }

    // This test program again, running only the child test in Mode.
    void Start(QProcess& Child, const QString& Mode) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_DATA_HOME", DataHome());
        environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
        environment.insert("TESSARINE_RECOVERY_CHILD", Mode);
        environment.insert("TESSARINE_RECOVERY_FOLDER", QString::fromStdString(Game().string()));
        Child.setProcessEnvironment(environment);
        Child.setProcessChannelMode(QProcess::MergedChannels);
        Child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=DISABLED_QtRecoveryChild.RunsTheEditor",
                     "--gtest_also_run_disabled_tests"});
    }

    // The recovery copies under the child's data folder.
    QStringList Copies() const {
        QStringList found;
        QDirIterator files(DataHome(), {"*.recovery"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            found << files.next();
        }
        return found;
    }

    QTemporaryDir home;
};

TEST_F(QtRecoveryAfterKillTest, AnEditSurvivesSigkillAndIsRecoveredAndSaved) {
    QProcess editor;
    Start(editor, "edit");
    ASSERT_TRUE(editor.waitForStarted());
    // A generous bound on a loaded machine: this waits for the copy, it measures nothing.
    QElapsedTimer waited;
    waited.start();
    while (Copies().isEmpty() && editor.state() == QProcess::Running && waited.elapsed() < 120000) {
        QTest::qWait(50);
    }
    ASSERT_EQ(Copies().size(), 1) << editor.readAll().toStdString();
    QTest::qWait(300);
    editor.kill();  // SIGKILL: no handler of the program runs
    ASSERT_TRUE(editor.waitForFinished());
    EXPECT_EQ(editor.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(FirstTileIn(Game()), PlainTiles()[0]);  // nothing was saved

    QProcess recovering;
    Start(recovering, "recover");
    ASSERT_TRUE(recovering.waitForFinished(120000));
    const std::string output = recovering.readAll().toStdString();
    ASSERT_EQ(recovering.exitStatus(), QProcess::NormalExit) << output;
    ASSERT_EQ(recovering.exitCode(), 0) << output;
    ASSERT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;

    std::string expected = PlainTiles()[0];
    expected[16 * 3 + 2] = static_cast<char>(kPainted);
    EXPECT_EQ(FirstTileIn(Game()), expected);
    EXPECT_TRUE(Copies().isEmpty());
}

}  // namespace
}  // namespace tessarine
