/*
 * Stores only Hourglass or Default, and appends every set, repeats included, to the history.
 */
#include "platform/MemoryScreen.h"

namespace tessarine {

void MemoryScreen::MousePointer(PointerShape vData) {
    Pointer_ = vData == PointerShape::Hourglass ? PointerShape::Hourglass : PointerShape::Default;
    History_.push_back(Pointer_);
}

}  // namespace tessarine
