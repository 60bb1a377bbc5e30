#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/KeyCode.h"

class QWidget;

namespace tessarine {

// Takes the key presses meant for one window before the control with the focus sees them
// (a scroll bar would take the arrow keys), while no dialog or menu is open. Keys the window
// does not use go on as usual; menu shortcuts never reach it.
class WindowKeyFilter : public QObject {
  public:
    // Pressed answers whether the window used the key.
    using KeyPressed = std::function<bool(KeyCode Key, std::int16_t Shift)>;

    WindowKeyFilter(QWidget* Window, KeyPressed Pressed);

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    // Whether a key press sent to Watched is meant for the window: it reaches the window's
    // control with the focus (or the window itself when none has it) first.
    bool MeantForWindow(QObject* Watched) const;

    QPointer<QWidget> Window_;
    KeyPressed Pressed_;
};

}  // namespace tessarine
