#include "views/EditView.h"

#include "app/MainForm.h"

namespace tessarine {

void EditView::DrawEditView(bool) {
    (void)Form_;
}

void EditView::DrawZoomedTile(std::int16_t, std::int16_t, std::int16_t, std::int16_t) {}

}  // namespace tessarine
