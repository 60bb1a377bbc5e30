#pragma once

#include <QPointF>
#include <QPointer>
#include <QRect>
#include <functional>

#include "platform/RasterSurface.h"

class QMimeData;
class QPixmap;
class QWidget;

namespace tessarine {

class SurfaceCanvas;
class SurfaceFrame;

// A drawing surface on the screen. The canvas shows the surface's own pixel buffer (wrapped,
// not copied) and repaints only the region drawn since its last repaint: drawing one pixel
// repaints one pixel. A surface pixel is one device-independent pixel; on high-DPI screens it
// is scaled without smoothing.
//
// A drag carries a private format whose data names the process that started it, so a surface
// takes only drags of this program: a file or a text dragged in from elsewhere is refused.
class QtSurface : public RasterSurface {
  public:
    // The format of this program's drags.
    static const char* const DragFormat;
    // The data a drag of this program carries.
    static QMimeData* NewDragData();

    QtSurface(QWidget* Parent, bool Framed, const TextPainter& Text, EventGuard* Guard,
              std::int32_t BackColor);
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    std::int16_t Left() const override;
    void Left(std::int16_t vData) override;
    std::int16_t Top() const override;
    void Top(std::int16_t vData) override;
    std::int16_t Width() const override;
    void Width(std::int16_t vData) override;
    std::int16_t Height() const override;
    void Height(std::int16_t vData) override;
    bool Visible() const override;
    void Visible(bool vData) override;

    PointerShape MousePointer() const override { return Pointer_; }
    void MousePointer(PointerShape vData) override;
    CursorPicture MouseIcon() const override { return Icon_; }
    void MouseIcon(CursorPicture vData) override;

    // Runs the toolkit's drag (a nested event loop) until the drag is dropped or given up. The
    // drag shows the part of the surface's picture under the pointer.
    void Drag() override;

    // Marks a drag's nested event loop as running for as long as it lives. While one runs, the
    // handler that started the drag is not over, so the window holds back a close request.
    class RunningDrag {
      public:
        RunningDrag();
        ~RunningDrag();
        RunningDrag(const RunningDrag&) = delete;
        RunningDrag& operator=(const RunningDrag&) = delete;
    };
    static bool DragRunning();

    // The outer widget (placed in the parent) and the inner one (parent of child controls).
    QWidget* FrameWidget() const;
    QWidget* CanvasWidget() const;

    // Raised when the inner area changed size, after the image took the new size.
    void OnInnerResize(std::function<void()> Handler) { InnerResized_ = std::move(Handler); }

    // Called by the frame and the canvas widgets.
    void FrameResized();
    void CanvasResized();
    void Paint(QWidget& Canvas, const QRect& Region);
    void MouseMoved(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void MousePressed(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void MouseReleased(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // False when the surface has no use for the wheel, so that its parent may have it.
    bool MouseWheeled(int Delta, std::int16_t Shift, float X, float Y);
    void MouseLeft();
    // Whether a drag carrying Data may be dropped here: one of this program's, on a surface
    // that handles drops.
    bool TakesDrag(const QMimeData* Data) const;
    void DraggedOver(float X, float Y);
    void Dropped(float X, float Y);

  protected:
    void Drawn() override;

  private:
    void Flush();
    void ApplyCursor();
    QPixmap DragPicture() const;

    QPointer<SurfaceFrame> Frame_;
    SurfaceCanvas* Canvas_ = nullptr;
    bool FlushQueued_ = false;
    PointerShape Pointer_ = PointerShape::Default;
    CursorPicture Icon_;
    QPointF LastMouse_;
    std::function<void()> InnerResized_;
};

}  // namespace tessarine
