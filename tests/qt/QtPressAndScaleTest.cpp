// Real button presses reach the tools and the drag, and a click acts on what is drawn under the
// pointer at the screen scale the test runs with (CTest runs these tests again at scales 2 and
// 1.5 through QT_SCALE_FACTOR).
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cmath>
#include <vector>

#include "../views/ViewsTestData.h"
#include "QtInput.h"
#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "platform/ScrollBar.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtSurface.h"

namespace tessarine {
namespace {

using VariableModule::TileMaps;
using VariableModule::Tiles;

using qt_input::Canvas;
using qt_input::SendMouse;

class QtPressAndScaleTest : public ::testing::Test {
  protected:
    QtPressAndScaleTest() {
        form.Show();
        QApplication::processEvents();
        Tiles->Count(40);
        form.RefreshTileView();
        form.SelectedTile = 3;
        form.DrawEditView(false);
        QApplication::processEvents();
    }
    ~QtPressAndScaleTest() override { form.Form().Unload(); }

    QPointF PixelCentre(int X, int Y) const {
        const EditCell& cell = form.EditCells.at(0);
        return {cell.X + form.EditZoom * (X - 0.5), cell.Y + form.EditZoom * (Y - 0.5)};
    }
    static void Click(QWidget* Widget, QPointF At) {
        SendMouse(Widget, QEvent::MouseButtonPress, At, Qt::LeftButton, Qt::LeftButton);
        SendMouse(Widget, QEvent::MouseButtonRelease, At, Qt::LeftButton, Qt::NoButton);
    }

    QtPlatform platform;
    MainForm form{platform};
};

// The window system's first move of a quick flick arrives seven enlarged pixels on.
TEST_F(QtPressAndScaleTest, AQuickFlickPaintsFromThePixelWhereTheButtonWentDown) {
    ASSERT_GE(form.EditZoom, 1);
    QWidget* window = Canvas(form.FormSurface());
    SendMouse(window, QEvent::MouseButtonPress, PixelCentre(2, 5), Qt::LeftButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseMove, PixelCentre(9, 5), Qt::NoButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, PixelCentre(9, 5), Qt::LeftButton, Qt::NoButton);
    std::vector<int> row;
    for (std::int16_t x = 1; x <= 10; ++x) {
        row.push_back(Tiles->GetPixel(3, x, 5));
    }
    EXPECT_EQ(row, (std::vector<int>{0, 255, 255, 255, 255, 255, 255, 255, 255, 0}));
}

TEST_F(QtPressAndScaleTest, ADragTakesTheTileUnderThePressNotUnderTheFirstMove) {
    std::vector<std::vector<int>> cells(12);
    cells[11] = {0, 1, 2, 3};
    TileMaps->Decompress(testing::MapFile(cells));
    form.SelectedTile = 0;
    form.SelectedTileMap = 12;
    QWidget* viewer = Canvas(form.TileViewer());
    // Pressed on tile 10 (column 2, row 2); the first move is already over tile 11.
    SendMouse(viewer, QEvent::MouseButtonPress, QPointF(32, 20), Qt::LeftButton, Qt::LeftButton);
    SendMouse(viewer, QEvent::MouseMove, QPointF(37, 20), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(form.DragTile, 10);
}

// The toolkit hands over the pointer at device pixel D as D / scale in window units; the pen
// must paint the enlarged pixel drawn under that device pixel, the one holding window pixel
// floor(D / scale), also just inside a square's left edge and just before its right one.
TEST_F(QtPressAndScaleTest, AClickPaintsThePixelDrawnUnderThePointerAtThisScreenScale) {
    ASSERT_GE(form.EditZoom, 2);
    QWidget* window = Canvas(form.FormSurface());
    const double scale = window->devicePixelRatioF();
    const int left = form.EditCells.at(0).X;
    const int top = form.EditCells.at(0).Y;
    const int zoom = form.EditZoom;
    const double y = top + zoom * 4.5;  // in the middle of row 5
    int checked = 0;
    for (int device = static_cast<int>(std::ceil((left + zoom) * scale));
         device < (left + 4 * zoom) * scale; ++device) {
        const double x = device / scale;
        SCOPED_TRACE(x);
        for (std::int16_t p = 1; p <= 16; ++p) {
            Tiles->SetPixel(3, p, 5, 0);
        }
        Click(window, QPointF(x, y));
        std::vector<int> painted;
        for (std::int16_t p = 1; p <= 16; ++p) {
            if (Tiles->GetPixel(3, p, 5) != 0) {
                painted.push_back(p);
            }
        }
        const int under = (static_cast<int>(std::floor(x)) - left) / zoom + 1;
        EXPECT_EQ(painted, std::vector<int>{under});
        ++checked;
    }
    EXPECT_GE(checked, 3 * zoom);
}

}  // namespace
}  // namespace tessarine
