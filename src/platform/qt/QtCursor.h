#pragma once

#include <QCursor>

#include "platform/CursorImage.h"

namespace tessarine {

// The window system's cursor showing one of the program's cursor pictures.
QCursor ToQCursor(const CursorImage& Picture);

}  // namespace tessarine
