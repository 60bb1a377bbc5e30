/*
 * Measures and draws text in one font that is picked at construction and kept. Print wraps the
 * raster's own pixels as a QImage and paints the text into it. It then marks the rectangle the
 * text covered as drawn, so that the surface repaints only that part.
 */
#include "platform/qt/QtTextPainter.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QString>

#include "platform/CheckedInt.h"
#include "platform/Raster.h"
#include "platform/ScreenColor.h"
#include "platform/qt/RasterImage.h"

namespace tessarine {
namespace {

QFont SurfaceFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(QtTextPainter::PixelSize);
    // The font database may substitute another family for a missing one; only the real
    // Tahoma counts.
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")) ||
        QFontInfo(font).family() != QStringLiteral("Tahoma")) {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(QtTextPainter::PixelSize);
    }
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

// File contents and titles are byte strings; their characters are Latin-1.
QString ToQString(const std::string& Text) {
    return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
}

}  // namespace

// Metrics_ is built from Font_, so Font_ has to stay declared before Metrics_ in the class.
QtTextPainter::QtTextPainter() : Font_(SurfaceFont()), Metrics_(Font_) {}

std::int16_t QtTextPainter::TextWidth(const std::string& Text) const {
    return ToInt16(Metrics_.horizontalAdvance(ToQString(Text)), "text width");
}

// The text is ignored: every string gets the font's full line height.
std::int16_t QtTextPainter::TextHeight(const std::string&) const {
    return ToInt16(Metrics_.height(), "text height");
}

void QtTextPainter::Print(Raster& Image, int X, int Y, const std::string& Text,
                          std::int32_t Color) const {
    // With an empty raster or empty text, nothing is painted and nothing is marked drawn.
    if (Image.Width() == 0 || Image.Height() == 0 || Text.empty()) {
        return;
    }
    QImage target = RasterImage(Image);
    const QString text = ToQString(Text);
    // Y is the top of the text row, but drawText takes a baseline, so the font's ascent is added.
    const QPoint baseline(X, Y + Metrics_.ascent());
    {
        QPainter painter(&target);
        painter.setFont(Font_);
        painter.setPen(QColor::fromRgb(PixelWord(Color)));
        painter.drawText(baseline, text);
    }
    // The glyphs' ink may reach past the advance box, so both are joined. MarkDrawn takes
    // exclusive right and bottom edges: a box at X 2 and width 10 has right() 11 and is marked up
    // to 12.
    const QRect covered = Metrics_.boundingRect(text).translated(baseline).united(
        QRect(X, Y, Metrics_.horizontalAdvance(text), Metrics_.height()));
    Image.MarkDrawn({covered.left(), covered.top(), covered.right() + 1, covered.bottom() + 1});
}

}  // namespace tessarine
