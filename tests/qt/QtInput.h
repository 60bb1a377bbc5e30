#pragma once

// Mouse and drag events as the window system delivers them to the program's surfaces.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

#include "platform/Surface.h"
#include "platform/qt/QtSurface.h"

namespace tessarine::qt_input {

inline QWidget* Canvas(Surface& Shown) {
    return dynamic_cast<QtSurface&>(Shown).CanvasWidget();
}

// A mouse event as the window system delivers it to a widget.
inline void SendMouse(QWidget* Widget, QEvent::Type Type, QPointF At, Qt::MouseButton Button,
                      Qt::MouseButtons Held) {
    QMouseEvent event(Type, At, Widget->mapToGlobal(At), Button, Held, Qt::NoModifier);
    QApplication::sendEvent(Widget, &event);
}

// What the toolkit delivers to the surface under the pointer while this program's drag moves
// over it and is dropped there.
inline void SendDragAndDrop(QWidget* Widget, QPoint At) {
    const std::unique_ptr<QMimeData> data(QtSurface::NewDragData());
    QDragEnterEvent enter(At, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Widget, &enter);
    QDragMoveEvent move(At, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Widget, &move);
    QDropEvent drop(At, Qt::CopyAction, data.get(), Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Widget, &drop);
}

}  // namespace tessarine::qt_input
