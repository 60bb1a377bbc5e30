/*
 * Sees key presses across the whole application and hands page, arrow, Home, End and letter keys
 * meant for one window to a callback. The callback's result decides whether the press is consumed.
 */
#include "platform/qt/WindowKeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/qt/QtModifiers.h"

namespace tessarine {
namespace {

KeyCode KeyOf(int QtKey) {
    switch (QtKey) {
        case Qt::Key_PageUp:
            return KeyCode::PageUp;
        case Qt::Key_PageDown:
            return KeyCode::PageDown;
        case Qt::Key_End:
            return KeyCode::End;
        case Qt::Key_Home:
            return KeyCode::Home;
        case Qt::Key_Left:
            return KeyCode::Left;
        case Qt::Key_Up:
            return KeyCode::Up;
        case Qt::Key_Right:
            return KeyCode::Right;
        case Qt::Key_Down:
            return KeyCode::Down;
        default:
            break;
    }
    if (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) {
        // This relies on KeyCode's A to Z being consecutive, in Qt's order: Qt::Key_C becomes A
        // plus 2.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (QtKey - Qt::Key_A));
    }
    return KeyCode::None;
}

}  // namespace

WindowKeyFilter::WindowKeyFilter(QWidget* Window, KeyPressed Pressed)
    : QObject(Window), Window_(Window), Pressed_(std::move(Pressed)) {
    QApplication::instance()->installEventFilter(this);
}

bool WindowKeyFilter::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::KeyPress || !MeantForWindow(Watched)) {
        return false;
    }
    const auto* press = static_cast<QKeyEvent*>(Event);
    const KeyCode key = KeyOf(press->key());
    if (key == KeyCode::None) {
        return false;
    }
    return Pressed_(key, ShiftValue(press->modifiers()));
}

bool WindowKeyFilter::MeantForWindow(QObject* Watched) const {
    // While a modal dialog or popup is active, or once the window is gone, no key counts.
    if (!Window_ || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return Watched == Window_.data();
    }
    // Only the press sent to the focus widget counts. An unhandled press passing on to its parents
    // is therefore not reported a second time.
    return Watched == focus && focus->window() == Window_.data();
}

}  // namespace tessarine
