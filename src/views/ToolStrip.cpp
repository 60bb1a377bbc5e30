#include "views/ToolStrip.h"

#include "app/MainForm.h"

namespace tessarine {

void ToolStrip::DrawToolStrip() {
    (void)Form_;
}

void ToolStrip::SelectToolAt(float, float) {}

}  // namespace tessarine
