/*
 * Tests how a QtSurface takes drag events from the toolkit and passes them to its drag handlers.
 * The fixture shows a 200 x 100 surface whose EventGuard reports into ScriptedDialogs. Handle
 * installs over and drop handlers that append DragEvent records, and DragAcross sends enter, move
 * and drop events straight to the canvas widget. The tests check three things: this program's own
 * drag data reaches the handlers in surface pixels; foreign data, or a surface with no handlers,
 * is refused at both enter and drop; and an exception from a drop handler becomes exactly one
 * message.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/EventGuard.h"
#include "platform/ScreenColor.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/QtTextPainter.h"

namespace tessarine {
namespace {

// One record per handler call. The defaulted equality lets a test compare the whole sequence of
// calls at once.
struct DragEvent {
    char Kind;  // 'o' over, 'd' drop
    float X;
    float Y;
    friend bool operator==(const DragEvent&, const DragEvent&) = default;
};

// A surface on the offscreen screen that records the drag events it hands on.
class QtSurfaceDragTest : public ::testing::Test {
  protected:
    QtSurfaceDragTest() {
        surface.Width(200);
        surface.Height(100);
        surface.FrameWidget()->show();
    }

    void Handle() {
        // Both handlers append to events in call order. The expected sequences hold no record for
        // the enter event, so only the move and the drop reach these handlers.
        surface.OnDragOver([this](float X, float Y) { events.push_back({'o', X, Y}); });
        surface.OnDragDrop([this](float X, float Y) { events.push_back({'d', X, Y}); });
    }

    // What the toolkit delivers for a drag entering at (10, 20), moving to (30, 40) and
    // dropped at (31.5, 41); true when the surface accepted all three.
    bool DragAcross(const QMimeData& Data) {
        QWidget* canvas = surface.CanvasWidget();
        QDragEnterEvent enter(QPoint(10, 20), Qt::CopyAction, &Data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(canvas, &enter);
        QDragMoveEvent move(QPoint(30, 40), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QDropEvent drop(QPointF(31.5, 41), Qt::CopyAction, &Data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &drop);
        // True only if enter, move and drop were all accepted. A refusal at any one of them gives
        // false.
        return enter.isAccepted() && move.isAccepted() && drop.isAccepted();
    }

    // The members are built in declaration order, so dialogs, guard and text exist before surface,
    // which takes the last three, and they are destroyed after it.
    ScriptedDialogs dialogs;
    EventGuard guard{dialogs};
    QtTextPainter text;
    QtSurface surface{nullptr, false, text, &guard, ScreenColor(240, 240, 240)};
    std::vector<DragEvent> events;
};

// The enter at (10, 20) leaves no record. The move gives ('o', 30, 40), and the drop at (31.5, 41)
// gives ('d', 31, 41).
TEST_F(QtSurfaceDragTest, TakesThisProgramsDragWithSurfaceCoordinates) {
    Handle();
    const std::unique_ptr<QMimeData> data(QtSurface::NewDragData());
    EXPECT_TRUE(DragAcross(*data));
    // The drop at 31.5 lies in surface pixel 31: the handler gets the pixel under the pointer.
    EXPECT_EQ(events, (std::vector<DragEvent>{{'o', 30, 40}, {'d', 31, 41}}));
}

TEST_F(QtSurfaceDragTest, RefusesDragsFromOtherProgramsAndSurfacesWithoutHandlers) {
    struct Case {
        const char* name;
        bool handled;
        std::function<void(QMimeData&)> fill;
    };
    // The first three cases have handlers, but their data is not a drag from this process: a file
    // URL, plain text, and DragFormat holding the bytes "0". The last case has genuine data but no
    // handlers.
    const Case cases[] = {
        {"a file", true, [](QMimeData& d) { d.setUrls({QUrl::fromLocalFile("/tmp/a.png")}); }},
        {"a text", true, [](QMimeData& d) { d.setText("17"); }},
        {"our format from another process", true,
         [](QMimeData& d) { d.setData(QtSurface::DragFormat, "0"); }},
        {"our own drag on a surface without handlers", false,
         [](QMimeData& d) {
             // Copies the DragFormat payload of a real NewDragData, so the data looks exactly like
             // this program's own drag.
             const std::unique_ptr<QMimeData> own(QtSurface::NewDragData());
             d.setData(QtSurface::DragFormat, own->data(QtSurface::DragFormat));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh surface for each case, so handlers installed in one case cannot answer in the
        // next.
        QtSurface target{nullptr, false, text, &guard, ScreenColor(240, 240, 240)};
        std::vector<DragEvent> seen;
        if (c.handled) {
            target.OnDragOver([&](float X, float Y) { seen.push_back({'o', X, Y}); });
            target.OnDragDrop([&](float X, float Y) { seen.push_back({'d', X, Y}); });
        }
        QMimeData data;
        c.fill(data);
        QDragEnterEvent enter(QPoint(10, 20), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target.CanvasWidget(), &enter);
        QDropEvent drop(QPointF(31, 41), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target.CanvasWidget(), &drop);
        EXPECT_FALSE(enter.isAccepted());
        EXPECT_FALSE(drop.isAccepted());
        // Neither a refused enter nor a refused drop may call a handler.
        EXPECT_TRUE(seen.empty());
    }
}

TEST_F(QtSurfaceDragTest, AFailingDropHandlerEndsInAStopMessage) {
    surface.OnDragDrop([](float, float) { throw std::runtime_error("frame 4 is gone"); });
    const std::unique_ptr<QMimeData> data(QtSurface::NewDragData());
    // The return value is ignored here, because only the message raised by the throwing handler is
    // checked.
    DragAcross(*data);
    // Exactly one message, carrying the exception's text unchanged.
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].Text, "frame 4 is gone");
}

}  // namespace
}  // namespace tessarine
