#pragma once

#include "platform/EventGuard.h"
#include "platform/MemoryImageFiles.h"
#include "platform/MemoryScreen.h"
#include "platform/MemorySettingsStore.h"
#include "platform/MemorySystemColors.h"
#include "platform/MemoryWindow.h"
#include "platform/Platform.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TemporaryDataFolder.h"

namespace tessarine {

// The window services without a window system, for tests of the main window and the views.
// The screen is 1024 x 768 unless given; every control it makes delivers its events through
// the same guard as the real window, so a failing handler ends up in Dialogs().Messages().
// Tests reach the made controls through the main window and cast them to their Memory types.
class MemoryPlatform : public Platform {
  public:
    MemoryPlatform(double ScreenWidth = 1024, double ScreenHeight = 768);

    Window& MainWindow() override { return Window_; }
    Screen& TheScreen() override { return Screen_; }
    Dialogs& TheDialogs() override { return Dialogs_; }
    const SystemColors& TheSystemColors() const override { return Colors_; }
    ImageFiles& TheImageFiles() override { return Images_; }
    // A temporary folder of its own, unless the test points the platform at another.
    DataFolder& TheDataFolder() override { return *Data_; }
    void TheDataFolder(DataFolder& Folder) { Data_ = &Folder; }
    SettingsStore& TheSettings() override { return Settings_; }

    std::unique_ptr<Surface> NewSurface(Surface& Parent, bool Framed) override;
    std::unique_ptr<ScrollBar> NewScrollBar(Surface& Parent,
                                            ScrollBarOrientation Orientation) override;
    std::unique_ptr<Timer> NewTimer() override;
    std::unique_ptr<MenuItem> NewMenu(const std::string& Caption) override;
    std::unique_ptr<MenuItem> NewMenuItem(MenuItem& Menu, const std::string& Caption,
                                          const std::string& Shortcut) override;
    std::unique_ptr<MenuItem> NewSubMenu(MenuItem& Menu, const std::string& Caption) override;

    MemoryWindow& Form() { return Window_; }
    MemoryScreen& ScreenState() { return Screen_; }
    ScriptedDialogs& Script() { return Dialogs_; }
    MemoryImageFiles& Images() { return Images_; }
    MemorySettingsStore& Settings() { return Settings_; }

  private:
    ScriptedDialogs Dialogs_;
    EventGuard Guard_{Dialogs_};
    MemoryScreen Screen_;
    MemorySystemColors Colors_;
    MemoryWindow Window_;
    MemoryImageFiles Images_;
    TemporaryDataFolder OwnData_;
    DataFolder* Data_ = &OwnData_;
    MemorySettingsStore Settings_;
};

}  // namespace tessarine
