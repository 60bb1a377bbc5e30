#pragma once

#include <functional>
#include <string>

namespace tessarine {

class EventGuard;

// An entry of the menu bar (a menu) or of a menu (a command). "&" in the caption marks the
// access key; the caption "-" makes a separator. The shortcut is written as "Ctrl+O",
// "Shift+Del", "Ctrl+F2" or "" for none; "Ctrl+Y; Ctrl+Shift+Z" gives two that do the same, the
// first shown in the menu. A disabled menu disables its commands with it; a menu may hold
// another menu (a submenu). A hidden command takes no room in its menu.
class MenuItem {
  public:
    virtual ~MenuItem() = default;

    virtual std::string Caption() const = 0;
    virtual void Caption(const std::string& vData) = 0;
    virtual std::string Shortcut() const = 0;
    virtual bool Enabled() const = 0;
    virtual void Enabled(bool vData) = 0;
    virtual bool Visible() const = 0;
    virtual void Visible(bool vData) = 0;
    // A command that shows a check mark while it is on; only the program sets it, so choosing
    // the command leaves the mark to its handler.
    virtual bool Checked() const = 0;
    virtual void Checked(bool vData) = 0;

    void OnClick(std::function<void()> Handler) { Clicked_ = std::move(Handler); }

  protected:
    explicit MenuItem(EventGuard* Guard) : Guard_(Guard) {}

    void RaiseClick();

  private:
    EventGuard* Guard_;
    std::function<void()> Clicked_;
};

}  // namespace tessarine
