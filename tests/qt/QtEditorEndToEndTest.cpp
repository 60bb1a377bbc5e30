// The editor's whole job on the real window, driven by the window system's events: open the demo
// game folder, paint a stroke into a tile, put a tile into a tile-map frame, save, open again;
// and a JPEG picture in colours off the palette imported, saved and opened again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "demo/DemoGameFolder.h"
#include "platform/Surface.h"
#include "platform/Window.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtSurface.h"

namespace tessarine {
namespace {

namespace fs = std::filesystem;
using VariableModule::Palette;
using VariableModule::TileMaps;
using VariableModule::Tiles;

constexpr std::int16_t kTile = 20;  // the tile painted: column 4, row 3 of the tile view
constexpr std::int16_t kMap = 12;   // a 2 x 2 map
constexpr std::int16_t kDropped = 30;

QWidget& Canvas(Surface& Shown) {
    return *dynamic_cast<QtSurface&>(Shown).CanvasWidget();
}

void SendMouse(QWidget& Widget, QEvent::Type Type, QPointF At, Qt::MouseButton Button,
               Qt::MouseButtons Held) {
    QMouseEvent event(Type, At, Widget.mapToGlobal(At), Button, Held, Qt::NoModifier);
    QApplication::sendEvent(&Widget, &event);
}

void Click(QWidget& Widget, QPointF At) {
    SendMouse(Widget, QEvent::MouseButtonRelease, At, Qt::LeftButton, Qt::NoButton);
}

// A drag of this program moving over Widget and dropped at At: what the toolkit delivers.
void DragAndDrop(QWidget& Widget, QPoint At) {
    const std::unique_ptr<QMimeData> data(QtSurface::NewDragData());
    QDragEnterEvent enter(At, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Widget, &enter);
    QDragMoveEvent move(At, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Widget, &move);
    QDropEvent drop(At, Qt::CopyAction, data.get(), Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Widget, &drop);
}

void TriggerCommand(QtPlatform& Platform, const QString& Caption) {
    for (QAction* menu : Platform.Form().Widget()->menuBar()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == Caption) {
                action->trigger();
                return;
            }
        }
    }
    ADD_FAILURE() << "no command " << Caption.toStdString();
}

// The window point in the middle of tile pixel (X, Y) of edit cell Cell.
QPointF EditPixel(const MainForm& Form, int Cell, int X, int Y) {
    const EditCell& cell = Form.EditCells.at(static_cast<std::size_t>(Cell - 1));
    return {cell.X + Form.EditZoom * (X - 0.5), cell.Y + Form.EditZoom * (Y - 0.5)};
}

// Answers the dialogs as a user would while they are up: types File into the file picker, and
// reads and closes the message box that follows.
class UserAnswers {
  public:
    explicit UserAnswers(QString File) {
        QObject::connect(&Timer_, &QTimer::timeout, [this, File] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* picker = qobject_cast<QFileDialog*>(modal)) {
                if (auto* edit = picker->findChild<QLineEdit*>("fileNameEdit")) {
                    edit->setText(File);
                    static_cast<QDialog*>(picker)->accept();
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                Shown_.push_back(box->text().toStdString());
                box->accept();
            }
        });
        Timer_.start(10);
    }
    const std::vector<std::string>& Shown() const { return Shown_; }

  private:
    QTimer Timer_;
    std::vector<std::string> Shown_;
};

class QtEditorEndToEndTest : public ::testing::Test {
  protected:
    // A folder of each test's own: CTest runs the tests side by side.
    QtEditorEndToEndTest()
        : folder(fs::temp_directory_path() /
                 (std::string("tessarine-qt-end-to-end-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(folder);
        DemoGameFolder().Write(folder);
    }
    ~QtEditorEndToEndTest() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(QtEditorEndToEndTest, APaintedStrokeAndADroppedTileSurviveSavingAndOpening) {
    std::string paintedTile;
    {
        QtPlatform platform;
        MainForm form(platform, folder.string());
        form.Show();
        QApplication::processEvents();
        ASSERT_EQ(Tiles->Count(), DemoGameFolder::kDefaultTileCount);
        QWidget& window = Canvas(form.FormSurface());

        Click(Canvas(form.TileViewer()), QPointF(17 * 3 + 5, 17 * 2 + 5));
        ASSERT_EQ(form.SelectedTile, kTile);
        ASSERT_GE(form.EditZoom, 1);

        // The colour pick in the tool strip takes the colour of pixel (1, 1); the pen is back.
        Click(window, QPointF(form.FormSurface().InnerWidth() - 10, 10));
        ASSERT_EQ(form.ActiveTool, 3);
        Click(window, EditPixel(form, 1, 1, 1));
        const std::int16_t color = Tiles->GetPixel(kTile, 1, 1);
        ASSERT_EQ(Palette->MouseColor1(), color);
        ASSERT_EQ(form.ActiveTool, 1);

        // A quick stroke along a row with other colours between its ends: two moves, then the
        // release; the pixels between the moves are filled in.
        const auto otherColorBetween = [&](std::int16_t y) {
            for (std::int16_t x = 2; x <= 15; ++x) {
                if (Tiles->GetPixel(kTile, x, y) != color) {
                    return true;
                }
            }
            return false;
        };
        std::int16_t row = 2;
        while (row < 16 && !otherColorBetween(row)) {
            ++row;
        }
        ASSERT_TRUE(otherColorBetween(row));
        SendMouse(window, QEvent::MouseMove, EditPixel(form, 1, 1, row), Qt::NoButton,
                  Qt::LeftButton);
        SendMouse(window, QEvent::MouseMove, EditPixel(form, 1, 16, row), Qt::NoButton,
                  Qt::LeftButton);
        SendMouse(window, QEvent::MouseButtonRelease, EditPixel(form, 1, 16, row), Qt::LeftButton,
                  Qt::NoButton);
        for (std::int16_t x = 1; x <= 16; ++x) {
            ASSERT_EQ(Tiles->GetPixel(kTile, x, row), color) << x;
        }
        paintedTile = Tiles->Tile(kTile);

        Click(Canvas(form.TileMapViewer()), QPointF(10, 64 * (kMap - 1) + 10));
        ASSERT_EQ(form.SelectedTileMap, kMap);
        ASSERT_EQ(form.EditCellCount, 4);

        // Tile 30 (column 6, row 4) picked up with the left button, dropped on the second cell.
        SendMouse(Canvas(form.TileViewer()), QEvent::MouseMove, QPointF(17 * 5 + 5, 17 * 3 + 5),
                  Qt::NoButton, Qt::LeftButton);
        ASSERT_EQ(form.DragTile, kDropped);
        DragAndDrop(window, EditPixel(form, 2, 8, 8).toPoint());
        ASSERT_EQ(TileMaps->Tile(kMap, 1, 2, 1), kDropped - 1);

        TriggerCommand(platform, "&Save");
        QApplication::processEvents();
        form.Form().Unload();
    }

    QtPlatform platform;
    MainForm form(platform, folder.string());
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(Tiles->Tile(kTile), paintedTile);
    EXPECT_EQ(TileMaps->Tile(kMap, 1, 2, 1), kDropped - 1);
    form.Form().Unload();
}

TEST_F(QtEditorEndToEndTest, AJpegInColoursOffThePaletteIsImportedSavedAndOpenedAgain) {
    // Two rows of tiles in smooth colours of every hue, which the palette does not hold.
    QImage picture(256, 32, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x, 255 - x / 2, 37 + 6 * y));
        }
    }
    const fs::path file = folder / "art.jpg";
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "JPEG", 90));

    std::vector<std::string> imported;
    {
        QtPlatform platform;
        MainForm form(platform, folder.string());
        form.Show();
        QApplication::processEvents();
        const UserAnswers answers(QString::fromStdString(file.string()));
        TriggerCommand(platform, "Import &artwork ...");
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].rfind("Imported 32 tiles.\n", 0), 0u) << answers.Shown()[0];
        EXPECT_NE(answers.Shown()[0].find(" took the nearest palette color"), std::string::npos);
        ASSERT_EQ(Tiles->Count(), 32);
        for (std::int16_t t = 1; t <= Tiles->Count(); ++t) {
            EXPECT_LE(Tiles->ColorCount(t), 16) << t;
            EXPECT_NE(Tiles->GetPixel(t, 1, 1), 0) << t;  // every pixel opaque: no background
            imported.push_back(Tiles->Tile(t));
        }
        EXPECT_EQ(form.SelectedTile, 1);
        TriggerCommand(platform, "&Save");
        QApplication::processEvents();
        EXPECT_EQ(answers.Shown().size(), 1u);  // saved without a word
        form.Form().Unload();
    }

    QtPlatform platform;
    MainForm form(platform, folder.string());
    form.Show();
    QApplication::processEvents();
    ASSERT_EQ(Tiles->Count(), 32);
    for (std::int16_t t = 1; t <= Tiles->Count(); ++t) {
        EXPECT_EQ(Tiles->Tile(t), imported[static_cast<std::size_t>(t - 1)]) << t;
    }
    form.Form().Unload();
}

}  // namespace
}  // namespace tessarine
