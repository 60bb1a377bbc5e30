/*
 * Tests QtSurface drawing on the offscreen screen. A PaintRecorder event filter collects the
 * regions of the canvas's paint events, so the tests can check that drawing repaints only what it
 * touched and repaints nothing when nothing was drawn. Further tests check the inset of a framed
 * surface, the text font and the order of colour components, and a block clipped at the canvas
 * edge.
 */
#include "platform/qt/QtSurface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include "platform/BlockColors.h"
#include "platform/IndexBlock.h"
#include "platform/ScreenColor.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtTextPainter.h"

namespace tessarine {
namespace {

// Records the region of every paint event the canvas gets.
class PaintRecorder : public QObject {
  public:
    // The union of the regions of every paint event seen. The tests reset it, and Paints, between
    // steps.
    QRegion Painted;
    int Paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            Painted += static_cast<QPaintEvent*>(Event)->region();
            ++Paints;
        }
        // Returning false passes the paint on to the canvas, so the filter only watches.
        return false;
    }
};

// Runs processEvents five times, so that events posted while one round is handled are handled too.
void LetEventsThrough() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

TEST(QtSurfaceTest, RepaintsOnlyWhatWasDrawnSinceTheLastRepaint) {
    QtTextPainter text;
    QtSurface surface(nullptr, false, text, nullptr, ScreenColor(240, 240, 240));
    surface.Width(400);
    surface.Height(300);
    surface.FrameWidget()->show();
    LetEventsThrough();

    PaintRecorder recorder;
    surface.CanvasWidget()->installEventFilter(&recorder);
    surface.SetPixel(5, 7, ScreenColor(255, 0, 0));
    LetEventsThrough();
    EXPECT_EQ(recorder.Painted, QRegion(5, 7, 1, 1));

    recorder.Painted = QRegion();
    surface.Line(100, 50, 104, 50, ScreenColor(0, 0, 255));
    surface.SetPixel(110, 52, ScreenColor(0, 0, 255));
    LetEventsThrough();
    // The line from (100, 50) to (104, 50) and the pixel at (110, 52) give one bounding rectangle:
    // x 100 to 110 is 11 wide and y 50 to 52 is 3 high. It is one region, not two separate ones.
    EXPECT_EQ(recorder.Painted, QRegion(100, 50, 11, 3));  // one repaint of the run's region
    // The pixel at the line's end point keeps the background colour.
    EXPECT_EQ(surface.Image().Pixel(104, 50), ScreenColor(240, 240, 240));

    recorder.Paints = 0;
    LetEventsThrough();
    EXPECT_EQ(recorder.Paints, 0);  // nothing drawn, nothing repainted
}

// A handler that lets events through (the palette's redraw) does so to show what it drew.
TEST(QtSurfaceTest, LettingEventsThroughOnceRepaintsWhatWasDrawnBefore) {
    QtPlatform platform;
    Window& window = platform.MainWindow();
    window.Show();
    LetEventsThrough();
    PaintRecorder recorder;
    platform.Form().ClientSurface().CanvasWidget()->installEventFilter(&recorder);

    window.Client().SetPixel(3, 4, ScreenColor(255, 0, 0));
    // The window's own ProcessPendingEvents is enough to repaint a pixel drawn before it was
    // called.
    window.ProcessPendingEvents();
    EXPECT_TRUE(recorder.Painted.contains(QPoint(3, 4)));
    window.Unload();
}

TEST(QtSurfaceTest, AFramedSurfaceDrawsInsideItsSunkenFrame) {
    QtTextPainter text;
    QtSurface surface(nullptr, true, text, nullptr, ScreenColor(240, 240, 240));
    surface.Width(159);
    surface.Height(277);
    // 159 minus 155 leaves 2 pixels of frame on each side, and the canvas sits at (2, 2) inside
    // it.
    EXPECT_EQ(surface.InnerWidth(), 155);
    EXPECT_EQ(surface.InnerHeight(), 273);
    EXPECT_EQ(surface.CanvasWidget()->geometry(), QRect(2, 2, 155, 273));
}

TEST(QtSurfaceTest, TextUsesTahomaOrTheDefaultSansSerifAtElevenPixels) {
    QtTextPainter text;
    const QFontInfo info(text.Font());
    if (QFontDatabase::hasFamily("Tahoma")) {
        EXPECT_EQ(info.family(), "Tahoma");
    }
    EXPECT_EQ(info.pixelSize(), QtTextPainter::PixelSize);
    EXPECT_FALSE(info.italic());
    EXPECT_EQ(info.weight(), QFont::Normal);

    QtSurface surface(nullptr, false, text, nullptr, ScreenColor(255, 255, 255));
    surface.Width(120);
    surface.Height(20);
    surface.ForeColor(ScreenColor(0, 0, 0));
    // Loose bounds on the width, since the font may be Tahoma or the default sans serif.
    const int width = surface.TextWidth("No TileMap selected");
    EXPECT_GT(width, 60);
    EXPECT_LT(width, 120);
    EXPECT_GE(surface.TextHeight("No TileMap selected"), 11);
    surface.Print(0, 0, "No TileMap selected");
    int inked = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 120; ++x) {
            const bool dark = surface.Image().Pixel(x, y) != ScreenColor(255, 255, 255);
            inked += dark ? 1 : 0;
            if (dark) {
                // Every inked pixel must lie within the measured width and height, so the
                // measurement covers what Print draws.
                EXPECT_LE(x, width) << "ink right of the measured width";
                EXPECT_LT(y, surface.TextHeight("No TileMap selected"));
            }
        }
    }
    EXPECT_GT(inked, 50);

    // A stem in a red text colour is red: the colour's components are in their places.
    surface.Clear();
    surface.ForeColor(ScreenColor(200, 10, 30));
    surface.Print(0, 0, "IIII");
    bool red = false;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 120; ++x) {
            const std::int32_t color = surface.Image().Pixel(x, y);
            // Red is read from the low byte, green from bits 8 to 15 and blue from bits 16 to 23.
            // With ScreenColor(200, 10, 30), a stem pixel has a low byte near 200.
            red = red || ((color & 0xFF) > 150 && ((color >> 8) & 0xFF) < 100 &&
                          ((color >> 16) & 0xFF) < 100);
        }
    }
    EXPECT_TRUE(red);
}

// A block is one run of drawing: one repaint of the rectangle it covers on the canvas, the
// part over the edge left out.
TEST(QtSurfaceTest, ABlockRepaintsTheRectangleItCoversInsideTheCanvas) {
    QtTextPainter text;
    QtSurface surface(nullptr, false, text, nullptr, ScreenColor(240, 240, 240));
    surface.Width(40);
    surface.Height(30);
    surface.FrameWidget()->show();
    LetEventsThrough();
    PaintRecorder recorder;
    surface.CanvasWidget()->installEventFilter(&recorder);

    BlockColors colors;
    colors.Color(7, ScreenColor(255, 0, 0));
    const unsigned char indices[] = {7, 0, 7, 0, 7, 0};
    // As its comment says, the block covers 9 x 6 pixels from x 34. The canvas is 40 wide, so only
    // columns 34 to 39 are visible, and that 6 x 6 rectangle is the one repaint.
    surface.DrawBlock(34, 20, IndexBlock{indices, 3, 2, 3}, colors, 3);  // 9 x 6, 3 columns out
    LetEventsThrough();
    EXPECT_EQ(recorder.Paints, 1);
    EXPECT_EQ(recorder.Painted, QRegion(34, 20, 6, 6));
    // (36, 22) lies in the first enlarged square, whose index 7 is red. (37, 22) lies in the next
    // one, whose index 0 comes out black.
    EXPECT_EQ(surface.Image().Pixel(36, 22), ScreenColor(255, 0, 0));
    EXPECT_EQ(surface.Image().Pixel(37, 22), ScreenColor(0, 0, 0));
}

}  // namespace
}  // namespace tessarine
