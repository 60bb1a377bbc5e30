#include "platform/qt/QtSurface.h"

#include <QMetaObject>
#include <QPainter>

#include "platform/CheckedInt.h"
#include "platform/qt/QtCursor.h"
#include "platform/qt/RasterImage.h"
#include "platform/qt/SurfaceCanvas.h"
#include "platform/qt/SurfaceFrame.h"

namespace tessarine {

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
    RaiseMouseMove(Button, Shift, X, Y);
}

void QtSurface::MouseReleased(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    RaiseMouseUp(Button, Shift, X, Y);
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
