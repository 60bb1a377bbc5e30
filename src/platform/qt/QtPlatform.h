/*
 * Puts the Qt implementations of the program's services together into one Platform. It owns the
 * main window, screen, dialogs, colours, image files, data folder and settings, and it makes
 * controls on request. Members are built in the order they are declared: the dialogs come first
 * because the guard reports through them, and the window comes after the text painter, guard and
 * colours it is built from.
 */
#pragma once

#include "platform/EventGuard.h"
#include "platform/Platform.h"
#include "platform/qt/QtDataFolder.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtImageFiles.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/QtSystemColors.h"
#include "platform/qt/QtTextPainter.h"
#include "platform/qt/QtWindow.h"

namespace tessarine {

// The window services of Qt 6. Needs a QApplication. Every control it makes delivers its
// events through one guard that shows an escaping exception in a stop message box.
class QtPlatform : public Platform {
  public:
    QtPlatform();

    Window& MainWindow() override { return Window_; }
    Screen& TheScreen() override { return Screen_; }
    Dialogs& TheDialogs() override { return Dialogs_; }
    const SystemColors& TheSystemColors() const override { return Colors_; }
    ImageFiles& TheImageFiles() override { return Images_; }
    DataFolder& TheDataFolder() override { return Data_; }
    SettingsStore& TheSettings() override { return Settings_; }

    std::unique_ptr<Surface> NewSurface(Surface& Parent, bool Framed) override;
    std::unique_ptr<ScrollBar> NewScrollBar(Surface& Parent,
                                            ScrollBarOrientation Orientation) override;
    std::unique_ptr<Timer> NewTimer() override;
    std::unique_ptr<MenuItem> NewMenu(const std::string& Caption) override;
    std::unique_ptr<MenuItem> NewMenuItem(MenuItem& Menu, const std::string& Caption,
                                          const std::string& Shortcut) override;
    std::unique_ptr<MenuItem> NewSubMenu(MenuItem& Menu, const std::string& Caption) override;

    // The same window that MainWindow returns, typed as QtWindow.
    QtWindow& Form() { return Window_; }

  private:
    QtDialogs Dialogs_;
    // Every control made by the New methods keeps a pointer to this guard, so those controls must
    // be destroyed before the platform.
    EventGuard Guard_{Dialogs_};
    QtTextPainter Text_;
    QtScreen Screen_;
    QtSystemColors Colors_;
    // Declared after Text_, Guard_ and Colors_ because its constructor uses them.
    QtWindow Window_;
    QtImageFiles Images_;
    QtDataFolder Data_;
    QtSettingsStore Settings_;
};

}  // namespace tessarine
