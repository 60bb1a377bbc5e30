/*
 * Makes each control as its Memory type, wired to the platform's one EventGuard so events from
 * every control pass through it. Menu items point at their parent, so whether they can be used
 * follows the parent chain.
 */
#include "platform/MemoryPlatform.h"

#include "platform/MemoryMenuItem.h"
#include "platform/MemoryScrollBar.h"
#include "platform/MemoryTimer.h"

namespace tessarine {

// Window_ is declared after Screen_ and Guard_, so both already exist when the window's
// constructor sizes its inner area from them.
MemoryPlatform::MemoryPlatform(double ScreenWidth, double ScreenHeight)
    : Screen_(ScreenWidth, ScreenHeight), Window_(Screen_, &Guard_) {}

std::unique_ptr<Surface> MemoryPlatform::NewSurface(Surface&, bool Framed) {
    // The parent is not consulted; every surface starts 100 × 100, and a framed one gets a 2-wide
    // border, leaving a 96 × 96 image.
    return std::make_unique<MemorySurface>(100, 100, &Guard_, Framed ? 2 : 0);
}

std::unique_ptr<ScrollBar> MemoryPlatform::NewScrollBar(Surface&,
                                                        ScrollBarOrientation Orientation) {
    return std::make_unique<MemoryScrollBar>(Orientation, &Guard_);
}

std::unique_ptr<Timer> MemoryPlatform::NewTimer() {
    return std::make_unique<MemoryTimer>(&Guard_);
}

std::unique_ptr<MenuItem> MemoryPlatform::NewMenu(const std::string& Caption) {
    return std::make_unique<MemoryMenuItem>(nullptr, Caption, "", &Guard_);
}

std::unique_ptr<MenuItem> MemoryPlatform::NewMenuItem(MenuItem& Menu, const std::string& Caption,
                                                      const std::string& Shortcut) {
    // The cast throws std::bad_cast for a menu not made as a MemoryMenuItem.
    return std::make_unique<MemoryMenuItem>(&dynamic_cast<MemoryMenuItem&>(Menu), Caption, Shortcut,
                                            &Guard_);
}

std::unique_ptr<MenuItem> MemoryPlatform::NewSubMenu(MenuItem& Menu, const std::string& Caption) {
    return std::make_unique<MemoryMenuItem>(&dynamic_cast<MemoryMenuItem&>(Menu), Caption, "",
                                            &Guard_);
}

}  // namespace tessarine
