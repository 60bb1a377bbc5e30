#pragma once

#include <QWidget>

namespace tessarine {

class QtSurface;

// The inner area of a surface on the screen: shows the surface's image, passes mouse moves,
// button presses and releases, the wheel, the pointer leaving and this program's drags on,
// each at the surface pixel under the pointer, and holds the surface's child controls.
class SurfaceCanvas : public QWidget {
  public:
    SurfaceCanvas(QtSurface& Owner, QWidget* Parent);

    QtSurface& Owner() const { return Owner_; }

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

  private:
    // Accepts the event when the surface takes the drag, refuses it otherwise.
    bool TakeDrag(QDropEvent* Event);

    QtSurface& Owner_;
};

}  // namespace tessarine
