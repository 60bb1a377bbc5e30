/*
 * Creates the Qt surfaces, scroll bars, timers and menus for the platform, and hands each of them
 * the platform's one event guard. The constructor makes the main window the owner of the dialogs.
 */
#include "platform/qt/QtPlatform.h"

#include <QMenuBar>

#include "platform/qt/QtMenuItem.h"
#include "platform/qt/QtScrollBar.h"
#include "platform/qt/QtTimer.h"

namespace tessarine {

// Window_ is built from the text painter, guard and colours, so those members must be declared
// before it in the class.
QtPlatform::QtPlatform() : Window_(Text_, &Guard_, Colors_.ButtonFace()) {
    Dialogs_.Owner(Window_.Widget());
}

std::unique_ptr<Surface> QtPlatform::NewSurface(Surface& Parent, bool Framed) {
    // Children are placed inside the parent's canvas widget. The reference cast throws
    // std::bad_cast for any surface that is not a QtSurface.
    QWidget* parent = dynamic_cast<QtSurface&>(Parent).CanvasWidget();
    return std::make_unique<QtSurface>(parent, Framed, Text_, &Guard_, Colors_.ButtonFace());
}

std::unique_ptr<ScrollBar> QtPlatform::NewScrollBar(Surface& Parent,
                                                    ScrollBarOrientation Orientation) {
    QWidget* parent = dynamic_cast<QtSurface&>(Parent).CanvasWidget();
    return std::make_unique<QtScrollBar>(parent, Orientation, &Guard_);
}

std::unique_ptr<Timer> QtPlatform::NewTimer() {
    return std::make_unique<QtTimer>(&Guard_);
}

std::unique_ptr<MenuItem> QtPlatform::NewMenu(const std::string& Caption) {
    // Menus are added to the end of the main window's menu bar in the order they are made.
    return std::make_unique<QtMenuItem>(Window_.Widget()->menuBar(), Caption, &Guard_);
}

std::unique_ptr<MenuItem> QtPlatform::NewMenuItem(MenuItem& Menu, const std::string& Caption,
                                                  const std::string& Shortcut) {
    return std::make_unique<QtMenuItem>(dynamic_cast<QtMenuItem&>(Menu), Caption, Shortcut,
                                        &Guard_);
}

std::unique_ptr<MenuItem> QtPlatform::NewSubMenu(MenuItem& Menu, const std::string& Caption) {
    return std::make_unique<QtMenuItem>(dynamic_cast<QtMenuItem&>(Menu), Caption, &Guard_);
}

}  // namespace tessarine
