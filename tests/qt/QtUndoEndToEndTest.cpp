// Undo and redo on the real window: a stroke and a drop made with the toolkit's mouse and drag
// events, taken back and made again with the keyboard shortcuts, saved and read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "QtInput.h"
#include "app/MainForm.h"
#include "app/OpenCommand.h"
#include "app/VariableModule.h"
#include "demo/DemoGameFolder.h"
#include "platform/qt/QtPlatform.h"

namespace tessarine {
namespace {

using qt_input::Canvas;
using qt_input::SendDragAndDrop;
using qt_input::SendMouse;
using VariableModule::TileMaps;
using VariableModule::Tiles;

constexpr int kTiles = 20;

// Tile t of four colours, 1 + t to 4 + t.
std::vector<std::string> FourColourTiles() {
    std::vector<std::string> tiles;
    for (int t = 1; t <= kTiles; ++t) {
        std::string tile(256, '\0');
        for (std::size_t p = 0; p < tile.size(); ++p) {
            tile[p] = static_cast<char>(1 + t + static_cast<int>(p % 4));
        }
        tiles.push_back(tile);
    }
    return tiles;
}

class QtUndoEndToEndTest : public ::testing::Test {
  protected:
    QtUndoEndToEndTest() {
        DemoGameFolder::WriteArchive(Folder(),
                                     {{"ICON.ICN", DemoGameFolder::TileFileOf(FourColourTiles())},
                                      {"ICON.MAP", DemoGameFolder(kTiles).TileMapFile()}});
    }

    std::filesystem::path Folder() const { return dir.path().toStdString(); }

    QPointF PixelCentre(const MainForm& form, int Cell, int X, int Y) const {
        const EditCell& cell = form.EditCells.at(static_cast<std::size_t>(Cell - 1));
        return {cell.X + form.EditZoom * (X - 0.5), cell.Y + form.EditZoom * (Y - 0.5)};
    }

    QTemporaryDir dir;
};

// Closes any modal box that comes up, keeping its text: a failing handler or a refused command
// ends the test instead of waiting for a click.
class ModalCloser {
  public:
    ModalCloser() {
        QObject::connect(&Timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Texts_.push_back(box->text().toStdString());
                box->accept();
            }
        });
        Timer_.start(50);
    }
    const std::vector<std::string>& Texts() const { return Texts_; }

  private:
    QTimer Timer_;
    std::vector<std::string> Texts_;
};

TEST_F(QtUndoEndToEndTest, PaintDropUndoBothRedoOneSaveAndReopen) {
    const ModalCloser boxes;
    QtPlatform platform;
    MainForm form(platform, Folder().string());
    form.Show();  // opens the folder
    QWidget& window = *platform.Form().Widget();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(Tiles->Count(), kTiles);
    ASSERT_EQ(form.SelectedTile, 1);

    // A stroke over pixels 2 to 9 of row 5 of tile 1, in MouseColor1 (255).
    QWidget* surface = Canvas(form.FormSurface());
    SendMouse(surface, QEvent::MouseMove, PixelCentre(form, 1, 2, 5), Qt::NoButton, Qt::LeftButton);
    SendMouse(surface, QEvent::MouseMove, PixelCentre(form, 1, 9, 5), Qt::NoButton, Qt::LeftButton);
    SendMouse(surface, QEvent::MouseButtonRelease, PixelCentre(form, 1, 9, 5), Qt::LeftButton,
              Qt::NoButton);
    const std::string painted = Tiles->Tile(1);
    ASSERT_EQ(Tiles->GetPixel(1, 9, 5), 255);

    // Map 12 (2 x 2 tiles) chosen in the list, and tile 10 dropped into its second cell.
    SendMouse(Canvas(form.TileMapViewer()), QEvent::MouseButtonRelease, QPointF(68, 728),
              Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(form.SelectedTileMap, 12);
    const std::int16_t cell = TileMaps->Tile(12, 1, 2, 1);
    ASSERT_NE(cell, 9);
    SendMouse(Canvas(form.TileViewer()), QEvent::MouseMove, QPointF(20, 20), Qt::NoButton,
              Qt::LeftButton);
    SendDragAndDrop(surface, PixelCentre(form, 2, 8, 8).toPoint());
    ASSERT_EQ(TileMaps->Tile(12, 1, 2, 1), 9);

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TileMaps->Tile(12, 1, 2, 1), cell);
    EXPECT_EQ(form.EditCells.at(1).Tile, cell + 1);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Tiles->Tile(1), FourColourTiles()[0]);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Tiles->Tile(1), painted);
    EXPECT_EQ(TileMaps->Tile(12, 1, 2, 1), cell);

    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    Tiles->Clear();
    TileMaps->Decompress(DemoGameFolder(1).TileMapFile());
    form.TheOpenCommand().OpenChosenFolder(Folder().string());
    EXPECT_EQ(Tiles->Count(), kTiles);
    EXPECT_EQ(Tiles->Tile(1), painted);
    EXPECT_EQ(Tiles->Tile(2), FourColourTiles()[1]);
    EXPECT_EQ(TileMaps->Tile(12, 1, 2, 1), cell);
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    form.Form().Unload();
}

}  // namespace
}  // namespace tessarine
