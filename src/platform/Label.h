#pragma once

#include "platform/CursorImage.h"

namespace tessarine {

// A label of the main window that only holds a mouse-cursor picture (the tool cursors); it is
// never shown, moved or written to, so it needs no window-system control.
class Label {
  public:
    Label() = default;
    explicit Label(CursorPicture Icon) : Icon_(std::move(Icon)) {}

    CursorPicture MouseIcon() const { return Icon_; }
    void MouseIcon(CursorPicture vData) { Icon_ = std::move(vData); }

  private:
    CursorPicture Icon_;
};

}  // namespace tessarine
