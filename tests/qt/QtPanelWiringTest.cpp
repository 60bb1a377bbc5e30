#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "app/MainForm.h"
#include "app/VariableModule.h"
#include "palette/PalettePanel.h"
#include "platform/ScreenColor.h"
#include "platform/Window.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtSurface.h"

namespace tessarine {
namespace {

using VariableModule::Palette;

void RunEventLoopFor(int Milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(Milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The user's mouse on the window surface, as the window system delivers it.
void SendMouse(QWidget& Canvas, QEvent::Type Type, double X, double Y, Qt::MouseButton Button) {
    const QPointF at(X, Y);
    QMouseEvent event(Type, at, Canvas.mapToGlobal(at), Button,
                      Type == QEvent::MouseMove ? Qt::NoButton : Button, Qt::NoModifier);
    QApplication::sendEvent(&Canvas, &event);
}

// The real window: a resize lays the window out with the palette panel and the tool strip at the
// right edge; mouse moves and releases over the surface reach the panel and the strip; the hover
// timer animates the panel's ring.
TEST(QtPanelWiringTest, ResizeMouseAndHoverTimerReachThePanelAndTheLayout) {
    QtPlatform platform;
    MainForm form(platform);
    form.Show();
    QApplication::processEvents();
    QtSurface& client = platform.Form().ClientSurface();
    QWidget& canvas = *client.CanvasWidget();
    const PalettePanel& panel = Palette->Panel();

    // The frame view sits below the tile view, which the window's height has grown by whole
    // rows of 17 pixels: 9 rows maximized on the offscreen screen, 5 in the normal window.
    const auto expectPanelsAtTheRightEdge = [&](int FrameViewTop) {
        const int w = client.InnerWidth();
        EXPECT_EQ(panel.XPos(), w - 105);
        EXPECT_EQ(panel.YPos(), 31);
        EXPECT_EQ(client.Image().Pixel(w - 105, 30), ScreenColor(255, 255, 255));
        EXPECT_EQ(form.FrameViewContainer().Top(), FrameViewTop);
    };
    expectPanelsAtTheRightEdge(277 + 9 * 17);
    const int maximizedWidth = client.InnerWidth();
    form.Form().WindowState(FormState::Normal);
    QApplication::processEvents();
    ASSERT_NE(client.InnerWidth(), maximizedWidth);
    expectPanelsAtTheRightEdge(277 + 5 * 17);

    // The swatch in column 2, row 2 of the 105 x 300 panel (x 14 to 25, y 49 to 63): index 17.
    const double x = panel.XPos() + 20;
    const double y = panel.YPos() + 55;
    SendMouse(canvas, QEvent::MouseMove, x, y, Qt::NoButton);
    EXPECT_EQ(panel.HoverIndex(), 17);
    const std::vector<std::int32_t> ring = panel.HoverColors();
    ASSERT_FALSE(ring.empty());
    RunEventLoopFor(250);  // two or more ticks of 100 ms
    EXPECT_NE(panel.HoverColors(), ring);

    SendMouse(canvas, QEvent::MouseButtonRelease, x, y, Qt::LeftButton);
    EXPECT_EQ(Palette->MouseColor1(), 17);
    SendMouse(canvas, QEvent::MouseButtonRelease, client.InnerWidth() - 10, 10, Qt::LeftButton);
    EXPECT_EQ(form.ActiveTool, 3);
    form.Form().Unload();
}

}  // namespace
}  // namespace tessarine
