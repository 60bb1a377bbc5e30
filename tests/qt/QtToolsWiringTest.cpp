// The window's real mouse and drag events reach the editing tools and drag and drop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>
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
using qt_input::SendDragAndDrop;
using qt_input::SendMouse;

class QtToolsWiringTest : public ::testing::Test {
  protected:
    QtToolsWiringTest() {
        form.Show();
        QApplication::processEvents();
        Tiles->Count(20);
        form.RefreshTileView();
        form.SelectedTile = 3;
        form.DrawEditView(false);
        QApplication::processEvents();
    }
    ~QtToolsWiringTest() override { form.Form().Unload(); }

    QPointF PixelCentre(int Cell, int X, int Y) const {
        const EditCell& cell = form.EditCells.at(static_cast<std::size_t>(Cell - 1));
        return {cell.X + form.EditZoom * (X - 0.5), cell.Y + form.EditZoom * (Y - 0.5)};
    }

    QtPlatform platform;
    MainForm form{platform};
};

TEST_F(QtToolsWiringTest, MovesAndReleasesOnTheWindowPaintWithThePen) {
    ASSERT_GE(form.EditZoom, 1);
    QWidget* window = Canvas(form.FormSurface());
    SendMouse(window, QEvent::MouseMove, PixelCentre(1, 2, 5), Qt::NoButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseMove, PixelCentre(1, 9, 5), Qt::NoButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, PixelCentre(1, 9, 5), Qt::LeftButton,
              Qt::NoButton);
    for (std::int16_t x = 2; x <= 9; ++x) {
        EXPECT_EQ(Tiles->GetPixel(3, x, 5), 255) << x;  // MouseColor1 at start-up
    }
    EXPECT_EQ(Tiles->GetPixel(3, 10, 5), 0);
    EXPECT_EQ(form.FormSurface().MousePointer(), PointerShape::Custom);
}

TEST_F(QtToolsWiringTest, ATileDraggedFromTheTileViewIsDroppedIntoTheFrame) {
    std::vector<std::vector<int>> cells(12);
    cells[11] = {0, 1, 2, 3};  // map 12 is 2 x 2: one frame of the tiles 1 to 4
    TileMaps->Decompress(testing::MapFile(cells));
    form.SelectedTile = 0;
    form.SelectedTileMap = 12;
    ScrollBar& frames = form.FrameViewScroll();
    frames.Tag("!");
    frames.Min(1);
    frames.Max(1);
    frames.Value(1);
    frames.Tag("");
    form.DrawEditView(true);
    ASSERT_EQ(form.EditCellCount, 4);

    // Tile 10 (column 2, row 2) with the left button held: the drag starts and, on a screen
    // without a drag service, ends at once.
    QWidget* viewer = Canvas(form.TileViewer());
    SendMouse(viewer, QEvent::MouseMove, QPointF(20, 20), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(form.DragTile, 10);

    SendDragAndDrop(Canvas(form.FormSurface()), PixelCentre(2, 4, 4).toPoint());
    EXPECT_EQ(TileMaps->Tile(12, 1, 2, 1), 9);
    EXPECT_EQ(form.EditCells[1].Tile, 10);

    SendDragAndDrop(viewer, QPoint(40, 3));  // tile 3 of the tile view
    EXPECT_EQ(form.SelectedTile, 3);
    EXPECT_EQ(form.SelectedTileMap, 0);
    EXPECT_TRUE(platform.Form().Widget()->isVisible());
}

}  // namespace
}  // namespace tessarine
