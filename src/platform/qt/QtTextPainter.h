#pragma once

#include <QFont>
#include <QFontMetrics>

#include "platform/TextPainter.h"

namespace tessarine {

// Text of the drawing surfaces in the main window's font: "Tahoma" 8.25 pt where the font is
// installed, otherwise the system's default sans-serif at the same size. The size is fixed
// in surface pixels (11, which is 8.25 pt at 96 pixels per inch) because the views place text
// in rows of 16 pixels.
class QtTextPainter : public TextPainter {
  public:
    static constexpr int PixelSize = 11;

    QtTextPainter();

    const QFont& Font() const { return Font_; }

    std::int16_t TextWidth(const std::string& Text) const override;
    std::int16_t TextHeight(const std::string& Text) const override;
    void Print(Raster& Image, int X, int Y, const std::string& Text,
               std::int32_t Color) const override;

  private:
    QFont Font_;
    QFontMetrics Metrics_;
};

}  // namespace tessarine
