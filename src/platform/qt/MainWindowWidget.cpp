/*
 * Passes the Qt main window's close requests and state changes to its QtWindow, which decides
 * whether a close goes ahead.
 */
#include "platform/qt/MainWindowWidget.h"

#include <QCloseEvent>
#include <QWindowStateChangeEvent>

#include "platform/qt/QtWindow.h"

namespace tessarine {

MainWindowWidget::MainWindowWidget(QtWindow& Owner) : Owner_(Owner) {}

void MainWindowWidget::closeEvent(QCloseEvent* Event) {
    // A close is accepted only while the owner reports Closing; otherwise the event is ignored and
    // the window stays open.
    if (Owner_.Closing()) {
        Event->accept();
    } else {
        Event->ignore();
    }
}

void MainWindowWidget::changeEvent(QEvent* Event) {
    // The base class handles the event first; only a state change is then reported, with its old
    // and new states.
    QMainWindow::changeEvent(Event);
    if (Event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(Event);
        Owner_.StateChanged(change->oldState(), windowState());
    }
}

}  // namespace tessarine
