/*
 * Wraps a raster's pixel memory in a QImage without copying it, as 32-bit RGB words, with rows of
 * four bytes per pixel and no padding.
 */
#include "platform/qt/RasterImage.h"

#include "platform/Raster.h"

namespace tessarine {
namespace {

// Raster keeps 0xFFRRGGBB words row by row without padding.
constexpr QImage::Format kRasterFormat = QImage::Format_RGB32;
constexpr int kBytesPerPixel = 4;

}  // namespace

QImage RasterImage(Raster& Image) {
    // For example, a raster 10 pixels wide gives 40 bytes per line.
    return QImage(reinterpret_cast<uchar*>(Image.Bits()), Image.Width(), Image.Height(),
                  Image.Width() * kBytesPerPixel, kRasterFormat);
}

QImage RasterImage(const Raster& Image) {
    return QImage(reinterpret_cast<const uchar*>(Image.Bits()), Image.Width(), Image.Height(),
                  Image.Width() * kBytesPerPixel, kRasterFormat);
}

}  // namespace tessarine
