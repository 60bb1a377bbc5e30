/*
 * Turns a cursor picture into a Qt cursor: its pixels fill an ARGB32 image row after row, and its
 * hot spot becomes the cursor's hot spot.
 */
#include "platform/qt/QtCursor.h"

#include <QImage>
#include <QPixmap>

namespace tessarine {

QCursor ToQCursor(const CursorImage& Picture) {
    QImage image(Picture.Width, Picture.Height, QImage::Format_ARGB32);
    for (int y = 0; y < Picture.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Picture.Width; ++x) {
            // Pixels are stored row after row, so (3, 2) in a 32-wide picture is entry 2 * 32 + 3
            // = 67.
            line[x] = Picture.Pixels[static_cast<std::size_t>(y) * Picture.Width + x];
        }
    }
    return QCursor(QPixmap::fromImage(image), Picture.HotX, Picture.HotY);
}

}  // namespace tessarine
