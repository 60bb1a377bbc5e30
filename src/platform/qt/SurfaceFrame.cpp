/*
 * Sets the sunken frame of a framed surface, and passes the frame's resizes and the pointer's
 * entries on to the surfaces.
 */
#include "platform/qt/SurfaceFrame.h"

#include <QEnterEvent>

#include "platform/qt/QtSurface.h"
#include "platform/qt/SurfaceCanvas.h"

namespace tessarine {

SurfaceFrame::SurfaceFrame(QtSurface& Owner, QWidget* Parent, bool Framed)
    : QFrame(Parent), Owner_(Owner) {
    if (Framed) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);  // 2 pixels on each side
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void SurfaceFrame::resizeEvent(QResizeEvent* Event) {
    QFrame::resizeEvent(Event);
    Owner_.FrameResized();
}

void SurfaceFrame::enterEvent(QEnterEvent* Event) {
    QFrame::enterEvent(Event);
    // A frame that sits inside another surface's canvas tells that parent surface the pointer left
    // its pixels. Without this, the parent would go on acting as if the pointer were still on it.
    if (auto* parent = dynamic_cast<SurfaceCanvas*>(parentWidget())) {
        parent->Owner().MouseLeft();
    }
}

}  // namespace tessarine
