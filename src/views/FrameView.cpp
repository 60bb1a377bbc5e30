#include "views/FrameView.h"

#include "app/MainForm.h"

namespace tessarine {

void FrameView::DrawFrameView(std::int16_t, bool) {
    (void)Form_;
}
void FrameView::FrameViewScroll_Change() {}

}  // namespace tessarine
