/*
 * Builds the menu bar's menus, submenus and commands as Qt menus and actions, linked into a tree:
 * each child records its menu, and each menu lists its children. Enabling walks down this tree, so
 * an action is enabled only while its item and every menu above it are enabled. Destruction
 * unlinks an item on both sides before it deletes the item's Qt objects.
 */
#include "platform/qt/QtMenuItem.h"

#include <QKeySequence>
#include <QMenuBar>
#include <algorithm>

namespace tessarine {

QtMenuItem::QtMenuItem(QMenuBar* Bar, const std::string& Caption, EventGuard* Guard)
    : MenuItem(Guard), Caption_(Caption) {
    OwnMenu_ = Bar->addMenu(QString::fromStdString(Caption));
}

QtMenuItem::QtMenuItem(QtMenuItem& Menu, const std::string& Caption, const std::string& Shortcut,
                       EventGuard* Guard)
    : MenuItem(Guard), Caption_(Caption), Shortcut_(Shortcut), Menu_(&Menu) {
    // The action is parented to the menu's drop-down, so Qt also deletes it with that menu, and
    // the QPointer then reads null.
    Command_ = new QAction(Menu.OwnMenu_);
    if (Caption == "-") {
        Command_->setSeparator(true);  // a line only; some styles would print the caption
    } else {
        Command_->setText(QString::fromStdString(Caption));
    }
    // The shortcut text is parsed in portable form such as "Ctrl+S". Several shortcuts are
    // separated by "; ", and an empty text gives none.
    Command_->setShortcuts(
        QKeySequence::listFromString(QString::fromStdString(Shortcut), QKeySequence::PortableText));
    // The action is the connection's context, so the connection ends when the action is deleted.
    QObject::connect(Command_, &QAction::triggered, Command_, [this] {
        // Qt turns the mark of a checkable action over by itself; the handler decides it here.
        Command_->setChecked(Checked_);
        RaiseClick();
    });
    Menu.OwnMenu_->addAction(Command_);
    Menu.Items_.push_back(this);
    // A new item is disabled at once if its menu is already disabled.
    ApplyEnabled();
}

QtMenuItem::QtMenuItem(QtMenuItem& Menu, const std::string& Caption, EventGuard* Guard)
    : MenuItem(Guard), Caption_(Caption), Menu_(&Menu) {
    OwnMenu_ = Menu.OwnMenu_->addMenu(QString::fromStdString(Caption));
    Menu.Items_.push_back(this);
    ApplyEnabled();
}

QtMenuItem::~QtMenuItem() {
    // Children outlive their menu as unlinked items, so they must forget it; Reachable then treats
    // each of them as a top-level item.
    for (QtMenuItem* item : Items_) {
        item->Menu_ = nullptr;
    }
    if (Menu_ != nullptr) {
        std::erase(Menu_->Items_, this);
    }
    // Deleting through data() does nothing if Qt has already destroyed the object along with its
    // parent.
    delete Command_.data();
    delete OwnMenu_.data();
}

void QtMenuItem::Caption(const std::string& vData) {
    Caption_ = vData;
    // For a menu this renames its title action.
    Action()->setText(QString::fromStdString(vData));
}

void QtMenuItem::Enabled(bool vData) {
    Enabled_ = vData;
    ApplyEnabled();
}

bool QtMenuItem::Visible() const {
    return Action()->isVisible();
}

void QtMenuItem::Visible(bool vData) {
    Action()->setVisible(vData);
}

void QtMenuItem::Checked(bool vData) {
    Checked_ = vData;
    // Only a command shows a check mark; on a menu the state is only stored.
    if (Command_) {
        Command_->setCheckable(true);
        Command_->setChecked(vData);
    }
}

QAction* QtMenuItem::Action() const {
    return OwnMenu_ ? OwnMenu_->menuAction() : Command_.data();
}

bool QtMenuItem::Reachable() const {
    // For example, an enabled command in an enabled submenu of a disabled menu is not reachable.
    return Enabled_ && (Menu_ == nullptr || Menu_->Reachable());
}

void QtMenuItem::ApplyEnabled() {
    Action()->setEnabled(Reachable());
    for (QtMenuItem* item : Items_) {
        item->ApplyEnabled();
    }
}

}  // namespace tessarine
