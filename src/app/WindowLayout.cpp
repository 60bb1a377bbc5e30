#include "app/WindowLayout.h"

#include "app/MainForm.h"

namespace tessarine {

void WindowLayout::LayoutWindow() {
    (void)Form_;
}

}  // namespace tessarine
