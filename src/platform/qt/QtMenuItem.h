#pragma once

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <vector>

#include "platform/MenuItem.h"

class QMenuBar;

namespace tessarine {

// A menu of the menu bar or a command in it. A command's action is enabled only while it and
// its menu are, so a disabled menu also silences the shortcuts of its commands.
class QtMenuItem : public MenuItem {
  public:
    // A menu at the end of the menu bar.
    QtMenuItem(QMenuBar* Bar, const std::string& Caption, EventGuard* Guard);
    // A command or separator at the end of Menu.
    QtMenuItem(QtMenuItem& Menu, const std::string& Caption, const std::string& Shortcut,
               EventGuard* Guard);
    // A submenu at the end of Menu.
    QtMenuItem(QtMenuItem& Menu, const std::string& Caption, EventGuard* Guard);
    ~QtMenuItem() override;
    QtMenuItem(const QtMenuItem&) = delete;
    QtMenuItem& operator=(const QtMenuItem&) = delete;

    std::string Caption() const override { return Caption_; }
    void Caption(const std::string& vData) override;
    std::string Shortcut() const override { return Shortcut_; }
    bool Enabled() const override { return Enabled_; }
    void Enabled(bool vData) override;
    bool Visible() const override;
    void Visible(bool vData) override;
    bool Checked() const override { return Checked_; }
    void Checked(bool vData) override;

    // The menu's title action or the command's action.
    QAction* Action() const;

  private:
    // Enables the action while it and every menu above it are enabled, and the same for the
    // commands below it.
    void ApplyEnabled();
    bool Reachable() const;

    std::string Caption_;
    std::string Shortcut_;
    bool Enabled_ = true;
    QtMenuItem* Menu_ = nullptr;      // the menu of a command or a submenu
    bool Checked_ = false;
    std::vector<QtMenuItem*> Items_;  // the commands of a menu
    QPointer<QMenu> OwnMenu_;         // a menu's or a submenu's drop-down
    QPointer<QAction> Command_;       // a command's action
};

}  // namespace tessarine
