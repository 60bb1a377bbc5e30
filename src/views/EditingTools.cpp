#include "views/EditingTools.h"

#include "app/MainForm.h"

namespace tessarine {

void EditingTools::MouseMove(std::int16_t, float, float) {
    (void)Form_;
}
void EditingTools::MouseUp(std::int16_t, float, float) {}
void EditingTools::ApplyTool(std::int16_t, std::int16_t, std::int16_t, bool) {}

}  // namespace tessarine
