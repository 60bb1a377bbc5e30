#pragma once

#include <QFrame>

namespace tessarine {

class QtSurface;

// The outer rectangle of a surface on the screen: its place in the parent, and the sunken
// frame of a framed surface around the canvas. The pointer coming onto it leaves the parent
// surface's own pixels, which the toolkit does not report to the parent.
class SurfaceFrame : public QFrame {
  public:
    SurfaceFrame(QtSurface& Owner, QWidget* Parent, bool Framed);

  protected:
    void resizeEvent(QResizeEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;

  private:
    QtSurface& Owner_;
};

}  // namespace tessarine
