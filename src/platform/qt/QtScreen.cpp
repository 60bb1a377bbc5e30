/*
 * Reports the primary screen's size and the wheel setting. The busy pointer is switched on and off
 * with Qt's application-wide override cursor, pushed once and popped once.
 */
#include "platform/qt/QtScreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace tessarine {

QtScreen::~QtScreen() {
    // Pops a busy cursor that is still pushed, so none is left on the override stack.
    MousePointer(PointerShape::Default);
}

double QtScreen::Width() const {
    return QGuiApplication::primaryScreen()->geometry().width();
}

double QtScreen::Height() const {
    return QGuiApplication::primaryScreen()->geometry().height();
}

std::int16_t QtScreen::WheelScrollLines() const {
    // Clamped to 0–100 so the value fits the 16-bit result.
    return static_cast<std::int16_t>(std::clamp(QApplication::wheelScrollLines(), 0, 100));
}

void QtScreen::MousePointer(PointerShape vData) {
    const bool busy = vData == PointerShape::Hourglass;
    if (busy == (Pointer_ == PointerShape::Hourglass)) {
        return;  // the override cursor is a stack: push once, pop once
    }
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
    Pointer_ = busy ? PointerShape::Hourglass : PointerShape::Default;
}

}  // namespace tessarine
