#pragma once

#include <memory>
#include <string>

#include "platform/ScrollBar.h"

namespace tessarine {

class DataFolder;
class Dialogs;
class ImageFiles;
class MenuItem;
class Screen;
class SettingsStore;
class Surface;
class SystemColors;
class Timer;
class Window;

// The window services the program is built on: the one main window, the screen, the dialogs,
// the system colours and image files, and the controls it places on the window. The Qt
// implementation serves the editor, the in-memory one the tests.
class Platform {
  public:
    virtual ~Platform() = default;

    virtual Window& MainWindow() = 0;
    virtual Screen& TheScreen() = 0;
    virtual Dialogs& TheDialogs() = 0;
    virtual const SystemColors& TheSystemColors() const = 0;
    virtual ImageFiles& TheImageFiles() = 0;
    // Where the program keeps its own files for this user.
    virtual DataFolder& TheDataFolder() = 0;
    // What the program keeps between runs.
    virtual SettingsStore& TheSettings() = 0;

    // A drawing surface inside Parent's inner area, with a sunken frame 2 pixels wide on each
    // side when Framed.
    virtual std::unique_ptr<Surface> NewSurface(Surface& Parent, bool Framed) = 0;
    virtual std::unique_ptr<ScrollBar> NewScrollBar(Surface& Parent,
                                                    ScrollBarOrientation Orientation) = 0;
    virtual std::unique_ptr<Timer> NewTimer() = 0;
    // A menu of the main window's menu bar, and a command (or separator) at the end of a menu.
    virtual std::unique_ptr<MenuItem> NewMenu(const std::string& Caption) = 0;
    virtual std::unique_ptr<MenuItem> NewMenuItem(MenuItem& Menu, const std::string& Caption,
                                                  const std::string& Shortcut) = 0;
    // A menu at the end of a menu, for commands of its own.
    virtual std::unique_ptr<MenuItem> NewSubMenu(MenuItem& Menu, const std::string& Caption) = 0;
};

}  // namespace tessarine
