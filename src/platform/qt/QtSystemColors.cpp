/*
 * Reads each system colour from the application palette's active group and turns it into the
 * program's screen colour word.
 */
#include "platform/qt/QtSystemColors.h"

#include <QGuiApplication>
#include <QPalette>

#include "platform/ScreenColor.h"

namespace tessarine {
namespace {

// Every role is read from the active group, so the values stay the same whether or not a window
// has the focus.
std::int32_t PaletteColor(QPalette::ColorRole Role) {
    const QColor color = QGuiApplication::palette().color(QPalette::Active, Role);
    return ScreenColor(color.red(), color.green(), color.blue());
}

}  // namespace

std::int32_t QtSystemColors::ButtonFace() const {
    return PaletteColor(QPalette::Button);
}

std::int32_t QtSystemColors::ButtonShadow() const {
    return PaletteColor(QPalette::Dark);
}

std::int32_t QtSystemColors::ButtonText() const {
    return PaletteColor(QPalette::ButtonText);
}

std::int32_t QtSystemColors::Highlight() const {
    return PaletteColor(QPalette::Highlight);
}

}  // namespace tessarine
