#pragma once

#include "platform/CursorImage.h"

namespace tessarine::CursorPictures {

// The mouse cursors of the three editing tools, drawn pixel by pixel here. Each points with
// the tip at its lower left.
CursorPicture Pen();
CursorPicture Replacer();
CursorPicture ColorPick();

}  // namespace tessarine::CursorPictures
