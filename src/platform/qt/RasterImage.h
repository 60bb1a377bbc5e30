#pragma once

#include <QImage>

namespace tessarine {

class Raster;

// A raster's pixels as a QImage, wrapped, not copied: Qt paints into the raster itself and
// shows it without a copy. Valid while the raster keeps its size.
QImage RasterImage(Raster& Image);
// The same, read-only.
QImage RasterImage(const Raster& Image);

}  // namespace tessarine
