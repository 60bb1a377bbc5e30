#pragma once

#include <QFrame>

namespace tessarine {

class QtSurface;

// The outer rectangle of a surface on the screen: its place in the parent, and the sunken
// frame of a framed surface around the canvas.
class SurfaceFrame : public QFrame {
  public:
    SurfaceFrame(QtSurface& Owner, QWidget* Parent, bool Framed);

  protected:
    void resizeEvent(QResizeEvent* Event) override;

  private:
    QtSurface& Owner_;
};

}  // namespace tessarine
