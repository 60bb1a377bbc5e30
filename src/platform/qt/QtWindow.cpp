#include "platform/qt/QtWindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include "platform/qt/WindowKeyFilter.h"

namespace tessarine {
namespace {

constexpr int kCloseRetryMs = 50;

int ToScreenUnits(double Value) {
    return static_cast<int>(RoundToPixel(Value));
}

}  // namespace

QtWindow::QtWindow(const TextPainter& Text, EventGuard* Guard, std::int32_t BackColor)
    : Window(Guard) {
    Widget_ = new MainWindowWidget(*this);
    Client_ = std::make_unique<QtSurface>(nullptr, false, Text, Guard, BackColor);
    Widget_->setCentralWidget(Client_->FrameWidget());
    StatusLabel_ = new QLabel(Widget_);
    Widget_->statusBar()->addWidget(StatusLabel_, 1);
    // Owned by the window widget, so it goes with it.
    new WindowKeyFilter(
        Widget_, [this](KeyCode Key, std::int16_t Shift) { return RaiseKeyDown(Key, Shift); });
    Client_->OnInnerResize([this] {
        if (Widget_->isVisible()) {
            RaiseResize();
            // On X11 the views and scroll bars that a small window had cut off were not all
            // painted again once it grew; every control paints itself whole after a resize.
            for (QWidget* child : Widget_->findChildren<QWidget*>()) {
                child->update();
            }
        }
    });
}

QtWindow::~QtWindow() {
    // The window widget owns the client's widgets; the client goes first.
    Client_.reset();
    delete Widget_.data();
}

std::string QtWindow::Caption() const {
    return Widget_->windowTitle().toStdString();
}
void QtWindow::Caption(const std::string& vData) {
    Widget_->setWindowTitle(QString::fromStdString(vData));
}

std::pair<int, int> QtWindow::MinimumClientSize() const {
    const QSize size = Client_->FrameWidget()->minimumSize();
    return {size.width(), size.height()};
}

// The window's own minimum then follows from its menu bar, status bar and frame.
void QtWindow::MinimumClientSize(int Width, int Height) {
    Client_->FrameWidget()->setMinimumSize(Width, Height);
}

std::string QtWindow::StatusText() const {
    return StatusLabel_->text().toStdString();
}
void QtWindow::StatusText(const std::string& vData) {
    StatusLabel_->setText(QString::fromStdString(vData));
}

FormState QtWindow::WindowState() const {
    const Qt::WindowStates state = Widget_->windowState();
    if (state & Qt::WindowMinimized) {
        return FormState::Minimized;
    }
    return (state & Qt::WindowMaximized) ? FormState::Maximized : FormState::Normal;
}

void QtWindow::WindowState(FormState vData) {
    switch (vData) {
        case FormState::Minimized:
            Widget_->setWindowState(Qt::WindowMinimized);
            break;
        case FormState::Maximized:
            Widget_->setWindowState(Qt::WindowMaximized);
            break;
        case FormState::Normal:
            Widget_->setWindowState(Qt::WindowNoState);
            break;
    }
}

double QtWindow::Left() const {
    return Widget_->frameGeometry().x();
}
void QtWindow::Left(double vData) {
    Widget_->move(ToScreenUnits(vData), Widget_->frameGeometry().y());
    RememberOuter(Widget_->frameGeometry());
}
double QtWindow::Top() const {
    return Widget_->frameGeometry().y();
}
void QtWindow::Top(double vData) {
    Widget_->move(Widget_->frameGeometry().x(), ToScreenUnits(vData));
    RememberOuter(Widget_->frameGeometry());
}
double QtWindow::Width() const {
    return Widget_->frameGeometry().width();
}
void QtWindow::Width(double vData) {
    Widget_->resize(std::max(ToScreenUnits(vData) - FrameExtra().width(), 1), Widget_->height());
    RememberOuter(QRect(Widget_->frameGeometry().topLeft(),
                        QSize(ToScreenUnits(vData), Widget_->frameGeometry().height())));
}
double QtWindow::Height() const {
    return Widget_->frameGeometry().height();
}
void QtWindow::Height(double vData) {
    Widget_->resize(Widget_->width(), std::max(ToScreenUnits(vData) - FrameExtra().height(), 1));
    RememberOuter(QRect(Widget_->frameGeometry().topLeft(),
                        QSize(Widget_->frameGeometry().width(), ToScreenUnits(vData))));
}

bool QtWindow::Visible() const {
    return Widget_->isVisible();
}

void QtWindow::Show() {
    Widget_->show();
    RaiseResize();
}

void QtWindow::Unload() {
    Widget_->close();
}

void QtWindow::ProcessPendingEvents() {
    ++Pumping_;
    // The surfaces ask for their repaints from queued calls; delivering those first puts the
    // repaints of what the handler drew so far among the events that now come through.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --Pumping_;
    if (Pumping_ == 0 && CloseWaiting_) {
        CloseWaiting_ = false;
        QMetaObject::invokeMethod(
            Widget_.data(), [this] { Widget_->close(); }, Qt::QueuedConnection);
    }
}

bool QtWindow::Closing() {
    if (Pumping_ > 0) {
        // The window system's close request is not input, so it comes through the pump; the
        // handler that pumps goes on afterwards with the model objects that unloading releases.
        CloseWaiting_ = true;
        return false;
    }
    if (QtSurface::DragRunning()) {
        // Likewise a drag's own event loop: the drop still to come reaches the models. The
        // request is asked again until the drag is over.
        QTimer::singleShot(kCloseRetryMs, Widget_.data(), [this] { Widget_->close(); });
        return false;
    }
    if (!Unloaded_) {
        Unloaded_ = true;
        RaiseUnload();
    }
    return true;
}

void QtWindow::StateChanged(Qt::WindowStates Before, Qt::WindowStates After) {
    if (!(After & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        CorrectPlacementForFrame();
    }
    if (Widget_->isVisible() && (Before & Qt::WindowMinimized) != (After & Qt::WindowMinimized)) {
        RaiseResize();
    }
}

void QtWindow::RememberOuter(QRect Requested) {
    if (FrameExtra().isNull()) {
        RequestedOuter_ = Requested;
        FrameUnknownAtPlacement_ = true;
    } else {
        FrameUnknownAtPlacement_ = false;
    }
}

// Before the first show the frame is unknown, so the outer size asked for was given to the
// client area. Once the window is back in its normal state with a known frame, the client
// area shrinks by the frame, once; later moves and resizes by the user are left alone.
void QtWindow::CorrectPlacementForFrame() {
    const QSize frame = FrameExtra();
    if (!FrameUnknownAtPlacement_ || frame.isNull() || !Widget_->isVisible()) {
        return;
    }
    FrameUnknownAtPlacement_ = false;
    Widget_->resize((RequestedOuter_.size() - frame).expandedTo(QSize(1, 1)));
    Widget_->move(RequestedOuter_.topLeft());
}

// The window system's frame around the client area; unknown (zero) until the window is shown.
QSize QtWindow::FrameExtra() const {
    return Widget_->frameGeometry().size() - Widget_->geometry().size();
}

}  // namespace tessarine
