#pragma once

#include <string>

#include "platform/MenuItem.h"

namespace tessarine {

// A menu entry without a window, for tests: Click stands for the user choosing the command
// (ignored while it or its menu is disabled).
class MemoryMenuItem : public MenuItem {
  public:
    MemoryMenuItem(const MemoryMenuItem* Menu, std::string Caption, std::string Shortcut,
                   EventGuard* Guard = nullptr);

    std::string Caption() const override { return Caption_; }
    void Caption(const std::string& vData) override { Caption_ = vData; }
    std::string Shortcut() const override { return Shortcut_; }
    bool Enabled() const override { return Enabled_; }
    void Enabled(bool vData) override { Enabled_ = vData; }
    bool Visible() const override { return Visible_; }
    void Visible(bool vData) override { Visible_ = vData; }
    bool Checked() const override { return Checked_; }
    void Checked(bool vData) override { Checked_ = vData; }

    // Whether the user can reach it: it and its menus are shown and enabled.
    bool Usable() const { return Enabled_ && Visible_ && (Menu_ == nullptr || Menu_->Usable()); }
    void Click();

  private:
    const MemoryMenuItem* Menu_;
    std::string Caption_;
    std::string Shortcut_;
    bool Enabled_ = true;
    bool Visible_ = true;
    bool Checked_ = false;
};

}  // namespace tessarine
