#include "views/DragDrop.h"

#include "app/MainForm.h"

namespace tessarine {

void DragDrop::TileViewer_MouseMove(std::int16_t, std::int16_t, float, float) {
    (void)Form_;
}

}  // namespace tessarine
