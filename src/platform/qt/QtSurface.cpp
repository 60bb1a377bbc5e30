#include "platform/qt/QtSurface.h"

#include <QCoreApplication>
#include <QDrag>
#include <QMetaObject>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

#include "platform/CheckedInt.h"
#include "platform/qt/QtCursor.h"
#include "platform/qt/RasterImage.h"
#include "platform/qt/SurfaceCanvas.h"
#include "platform/qt/SurfaceFrame.h"

namespace tessarine {
namespace {

// The side of the piece of the picture that a drag shows under the pointer.
constexpr int kDragPictureSide = 24;

QByteArray ThisProcess() {
    return QByteArray::number(QCoreApplication::applicationPid());
}

}  // namespace

const char* const QtSurface::DragFormat = "application/x-tessarine-drag";

QMimeData* QtSurface::NewDragData() {
    auto* data = new QMimeData;
    data->setData(DragFormat, ThisProcess());
    return data;
}

QtSurface::QtSurface(QWidget* Parent, bool Framed, const TextPainter& Text, EventGuard* Guard,
                     std::int32_t BackColor)
    : RasterSurface(Guard, Text, BackColor) {
    Frame_ = new SurfaceFrame(*this, Parent, Framed);
    Canvas_ = new SurfaceCanvas(*this, Frame_);
    FrameResized();
}

QtSurface::~QtSurface() {
    delete Frame_.data();
}

std::int16_t QtSurface::Left() const {
    return ToInt16(Frame_->x(), "surface left");
}
void QtSurface::Left(std::int16_t vData) {
    Frame_->move(vData, Frame_->y());
}
std::int16_t QtSurface::Top() const {
    return ToInt16(Frame_->y(), "surface top");
}
void QtSurface::Top(std::int16_t vData) {
    Frame_->move(Frame_->x(), vData);
}
std::int16_t QtSurface::Width() const {
    return ToInt16(Frame_->width(), "surface width");
}
void QtSurface::Width(std::int16_t vData) {
    Frame_->resize(std::max<int>(vData, 0), Frame_->height());
    FrameResized();  // a hidden widget gets its resize event only when shown
}
std::int16_t QtSurface::Height() const {
    return ToInt16(Frame_->height(), "surface height");
}
void QtSurface::Height(std::int16_t vData) {
    Frame_->resize(Frame_->width(), std::max<int>(vData, 0));
    FrameResized();
}
bool QtSurface::Visible() const {
    return !Frame_->isHidden();
}
void QtSurface::Visible(bool vData) {
    Frame_->setVisible(vData);
}

void QtSurface::MousePointer(PointerShape vData) {
    if (vData != Pointer_) {
        Pointer_ = vData;
        ApplyCursor();
    }
}

void QtSurface::MouseIcon(CursorPicture vData) {
    if (vData != Icon_) {
        Icon_ = std::move(vData);
        if (Pointer_ == PointerShape::Custom) {
            ApplyCursor();
        }
    }
}

QWidget* QtSurface::FrameWidget() const {
    return Frame_;
}

QWidget* QtSurface::CanvasWidget() const {
    return Canvas_;
}

void QtSurface::FrameResized() {
    Canvas_->setGeometry(Frame_->contentsRect());
    CanvasResized();
}

void QtSurface::CanvasResized() {
    const bool changed =
        Canvas_->width() != Image().Width() || Canvas_->height() != Image().Height();
    ResizeImage(Canvas_->width(), Canvas_->height());
    if (changed && InnerResized_) {
        InnerResized_();
    }
}

void QtSurface::Paint(QWidget& Canvas, const QRect& Region) {
    const Raster& image = Image();
    if (image.Width() == 0 || image.Height() == 0) {
        return;
    }
    const QImage shown = RasterImage(image);
    QPainter painter(&Canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(Region, shown, Region);
}

void QtSurface::MouseMoved(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    LastMouse_ = QPointF(X, Y);
    RaiseMouseMove(Button, Shift, X, Y);
}

void QtSurface::MousePressed(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    LastMouse_ = QPointF(X, Y);
    RaiseMouseDown(Button, Shift, X, Y);
}

void QtSurface::MouseReleased(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    RaiseMouseUp(Button, Shift, X, Y);
}

bool QtSurface::MouseWheeled(int Delta, std::int16_t Shift, float X, float Y) {
    if (!TakesWheel()) {
        return false;
    }
    RaiseMouseWheel(Delta, Shift, X, Y);
    return true;
}

void QtSurface::MouseLeft() {
    RaiseMouseLeave();
}

// The caller is an input handler; QDrag::exec runs the event loop until the drop, so the drop
// handlers run inside it and the caller must do nothing after this returns that a drop could
// have made wrong.
void QtSurface::Drag() {
    auto* drag = new QDrag(Canvas_);
    drag->setMimeData(NewDragData());
    const QPixmap picture = DragPicture();
    if (!picture.isNull()) {
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(kDragPictureSide / 2, kDragPictureSide / 2));
    }
    const RunningDrag running;
    drag->exec(Qt::CopyAction);
}

namespace {
int RunningDrags = 0;  // drags run one at a time, on the one user-interface thread
}  // namespace

QtSurface::RunningDrag::RunningDrag() {
    ++RunningDrags;
}

QtSurface::RunningDrag::~RunningDrag() {
    --RunningDrags;
}

bool QtSurface::DragRunning() {
    return RunningDrags > 0;
}

bool QtSurface::TakesDrag(const QMimeData* Data) const {
    return TakesDrops() && Data != nullptr && Data->hasFormat(DragFormat) &&
           Data->data(DragFormat) == ThisProcess();
}

void QtSurface::DraggedOver(float X, float Y) {
    RaiseDragOver(X, Y);
}

void QtSurface::Dropped(float X, float Y) {
    RaiseDragDrop(X, Y);
}

QPixmap QtSurface::DragPicture() const {
    const Raster& image = Image();
    const QPoint at = LastMouse_.toPoint();
    const QRect piece = QRect(at.x() - kDragPictureSide / 2, at.y() - kDragPictureSide / 2,
                              kDragPictureSide, kDragPictureSide);
    if (image.Width() == 0 || image.Height() == 0 ||
        !QRect(0, 0, image.Width(), image.Height()).contains(at)) {
        return {};
    }
    // copy() takes the piece out of the live pixels; a part beyond the image comes out blank.
    return QPixmap::fromImage(RasterImage(image).copy(piece));
}

// Drawing happens in runs (a whole tile, a whole view); the repaint is asked for once, when
// control returns to the event loop, for the region the run drew.
void QtSurface::Drawn() {
    if (Canvas_ == nullptr || FlushQueued_) {
        return;
    }
    FlushQueued_ = true;
    QMetaObject::invokeMethod(
        Canvas_, [this] { Flush(); }, Qt::QueuedConnection);
}

void QtSurface::Flush() {
    FlushQueued_ = false;
    const PixelRect drawn = MutableImage().TakeDrawn();
    if (!drawn.Empty()) {
        Canvas_->update(
            QRect(drawn.Left, drawn.Top, drawn.Right - drawn.Left, drawn.Bottom - drawn.Top));
    }
}

void QtSurface::ApplyCursor() {
    if (Pointer_ == PointerShape::Custom && Icon_) {
        Canvas_->setCursor(ToQCursor(*Icon_));
    } else {
        Canvas_->unsetCursor();
    }
}

}  // namespace tessarine
