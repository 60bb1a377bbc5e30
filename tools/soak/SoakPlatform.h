#pragma once

#include <vector>

#include "platform/MemoryMenuItem.h"
#include "platform/MemoryPlatform.h"
#include "platform/MemoryScrollBar.h"
#include "platform/MemorySurface.h"
#include "platform/MemoryTimer.h"

namespace tessarine::soak {

// The in-memory platform that keeps a list of every control the window makes, so the random
// user reaches each surface, scroll bar, timer and menu command without knowing them by name.
class SoakPlatform : public MemoryPlatform {
  public:
    using MemoryPlatform::MemoryPlatform;

    std::unique_ptr<Surface> NewSurface(Surface& Parent, bool Framed) override;
    std::unique_ptr<ScrollBar> NewScrollBar(Surface& Parent,
                                            ScrollBarOrientation Orientation) override;
    std::unique_ptr<Timer> NewTimer() override;
    std::unique_ptr<MenuItem> NewMenuItem(MenuItem& Menu, const std::string& Caption,
                                          const std::string& Shortcut) override;

    const std::vector<MemorySurface*>& Surfaces() const { return Surfaces_; }
    const std::vector<MemoryScrollBar*>& ScrollBars() const { return ScrollBars_; }
    const std::vector<MemoryTimer*>& Timers() const { return Timers_; }
    // Every command of the menus, separators left out.
    const std::vector<MemoryMenuItem*>& Commands() const { return Commands_; }

  private:
    std::vector<MemorySurface*> Surfaces_;
    std::vector<MemoryScrollBar*> ScrollBars_;
    std::vector<MemoryTimer*> Timers_;
    std::vector<MemoryMenuItem*> Commands_;
};

}  // namespace tessarine::soak
