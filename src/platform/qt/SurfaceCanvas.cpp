#include "platform/qt/SurfaceCanvas.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>
#include <cmath>

#include "platform/qt/QtModifiers.h"
#include "platform/qt/QtSurface.h"

namespace tessarine {
namespace {

std::int16_t ButtonValue(Qt::MouseButtons Buttons) {
    return static_cast<std::int16_t>(((Buttons & Qt::LeftButton) ? 1 : 0) |
                                     ((Buttons & Qt::RightButton) ? 2 : 0) |
                                     ((Buttons & Qt::MiddleButton) ? 4 : 0));
}

// The surface pixel that holds the pointer. At a screen scale other than 1 the toolkit gives
// fractions of a pixel; rounding them would hand a point in a pixel's right or lower half to
// its neighbour, so a click just inside a drawn square's edge would act on the next one.
float PixelUnder(qreal Position) {
    return static_cast<float>(std::floor(Position));
}

}  // namespace

SurfaceCanvas::SurfaceCanvas(QtSurface& Owner, QWidget* Parent) : QWidget(Parent), Owner_(Owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setAcceptDrops(true);
}

void SurfaceCanvas::paintEvent(QPaintEvent* Event) {
    Owner_.Paint(*this, Event->rect());
}

void SurfaceCanvas::resizeEvent(QResizeEvent*) {
    Owner_.CanvasResized();
}

void SurfaceCanvas::mouseMoveEvent(QMouseEvent* Event) {
    const QPointF at = Event->position();
    Owner_.MouseMoved(ButtonValue(Event->buttons()), ShiftValue(Event->modifiers()),
                      PixelUnder(at.x()), PixelUnder(at.y()));
}

void SurfaceCanvas::mousePressEvent(QMouseEvent* Event) {
    const QPointF at = Event->position();
    Owner_.MousePressed(ButtonValue(Event->buttons()), ShiftValue(Event->modifiers()),
                        PixelUnder(at.x()), PixelUnder(at.y()));
}

void SurfaceCanvas::mouseReleaseEvent(QMouseEvent* Event) {
    const QPointF at = Event->position();
    Owner_.MouseReleased(ButtonValue(Event->button()), ShiftValue(Event->modifiers()),
                         PixelUnder(at.x()), PixelUnder(at.y()));
}

// A wheel that turns sideways only (a tilt, a touchpad's swipe) counts as turning the usual way.
void SurfaceCanvas::wheelEvent(QWheelEvent* Event) {
    const QPoint delta = Event->angleDelta();
    const QPointF at = Event->position();
    if (!Owner_.MouseWheeled(delta.y() != 0 ? delta.y() : delta.x(), ShiftValue(Event->modifiers()),
                             PixelUnder(at.x()), PixelUnder(at.y()))) {
        Event->ignore();  // on to the parent surface
    }
}

void SurfaceCanvas::leaveEvent(QEvent*) {
    Owner_.MouseLeft();
}

void SurfaceCanvas::dragEnterEvent(QDragEnterEvent* Event) {
    TakeDrag(Event);
}

void SurfaceCanvas::dragMoveEvent(QDragMoveEvent* Event) {
    if (TakeDrag(Event)) {
        const QPointF at = Event->position();
        Owner_.DraggedOver(PixelUnder(at.x()), PixelUnder(at.y()));
    }
}

void SurfaceCanvas::dropEvent(QDropEvent* Event) {
    if (TakeDrag(Event)) {
        const QPointF at = Event->position();
        Owner_.Dropped(PixelUnder(at.x()), PixelUnder(at.y()));
    }
}

bool SurfaceCanvas::TakeDrag(QDropEvent* Event) {
    if (!Owner_.TakesDrag(Event->mimeData())) {
        Event->ignore();
        return false;
    }
    Event->acceptProposedAction();
    return true;
}

}  // namespace tessarine
