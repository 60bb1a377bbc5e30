/*
 * Extends the in-memory platform so each control the window creates is also recorded, by plain
 * pointer, in a list of its kind, for the random user to reach by index.
 */
#include "SoakPlatform.h"

namespace tessarine::soak {
namespace {

// Keeps a plain pointer to a control the window owns; the window outlives every action.
template <typename Memory, typename Base>
std::unique_ptr<Base> Kept(std::unique_ptr<Base> Made, std::vector<Memory*>& List) {
    // The pointer is taken before ownership goes back to the window; the cast throws std::bad_cast
    // if the base platform made another kind of control.
    List.push_back(&dynamic_cast<Memory&>(*Made));
    return Made;
}

}  // namespace

std::unique_ptr<Surface> SoakPlatform::NewSurface(Surface& Parent, bool Framed) {
    return Kept(MemoryPlatform::NewSurface(Parent, Framed), Surfaces_);
}

std::unique_ptr<ScrollBar> SoakPlatform::NewScrollBar(Surface& Parent,
                                                      ScrollBarOrientation Orientation) {
    return Kept(MemoryPlatform::NewScrollBar(Parent, Orientation), ScrollBars_);
}

std::unique_ptr<Timer> SoakPlatform::NewTimer() {
    return Kept(MemoryPlatform::NewTimer(), Timers_);
}

std::unique_ptr<MenuItem> SoakPlatform::NewMenuItem(MenuItem& Menu, const std::string& Caption,
                                                    const std::string& Shortcut) {
    std::unique_ptr<MenuItem> made = MemoryPlatform::NewMenuItem(Menu, Caption, Shortcut);
    // Separators, captioned "-", are created but not listed, so Commands holds only items with
    // another caption.
    if (Caption != "-") {
        Commands_.push_back(&dynamic_cast<MemoryMenuItem&>(*made));
    }
    return made;
}

}  // namespace tessarine::soak
