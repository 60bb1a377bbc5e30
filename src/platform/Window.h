#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/KeyCode.h"

namespace tessarine {

class EventGuard;
class Surface;

// A key pressed while the window is active and no dialog or menu is open, whichever control
// has the focus; Shift as for the mouse handlers (1 shift, 2 control, 4 alt). True when the
// program used the key; a key it leaves goes on to the control with the focus.
using KeyHandler = std::function<bool(KeyCode Key, std::int16_t Shift)>;

enum class FormState : std::int16_t { Normal = 0, Minimized = 1, Maximized = 2 };

// The program's top-level window: caption, state and outer placement (in the units of the
// screen size), the drawing surface of its inner area (Client), and the resize and unload
// events. A window that is not shown raises no resize; showing it raises one.
class Window {
  public:
    virtual ~Window() = default;

    virtual std::string Caption() const = 0;
    virtual void Caption(const std::string& vData) = 0;
    virtual FormState WindowState() const = 0;
    virtual void WindowState(FormState vData) = 0;

    // The outer placement including the frame. While the window is maximized the getters give
    // the maximized placement; the setters place the window in its normal state, the place it
    // returns to when restored.
    virtual double Left() const = 0;
    virtual void Left(double vData) = 0;
    virtual double Top() const = 0;
    virtual void Top(double vData) = 0;
    virtual double Width() const = 0;
    virtual void Width(double vData) = 0;
    virtual double Height() const = 0;
    virtual void Height(double vData) = 0;

    // The inner area below the menu bar, a drawing surface whose size follows the window.
    virtual Surface& Client() = 0;

    virtual bool Visible() const = 0;
    virtual void Show() = 0;
    // Closes the window for good: raises the unload event; the program ends when its only
    // window is gone.
    virtual void Unload() = 0;
    // Lets queued paint, resize and timer events through, never mouse, keyboard or menu input,
    // so no input handler runs inside another; a close asked for meanwhile waits until the
    // handler has returned.
    virtual void ProcessPendingEvents() = 0;

    // The status line below the inner area: one line of text telling what is under the pointer
    // or what a command just did; empty shows nothing.
    // The smallest inner area the user can size the window to; 0 x 0 until set.
    virtual std::pair<int, int> MinimumClientSize() const = 0;
    virtual void MinimumClientSize(int Width, int Height) = 0;

    virtual std::string StatusText() const = 0;
    virtual void StatusText(const std::string& vData) = 0;

    void OnResize(std::function<void()> Handler) { Resized_ = std::move(Handler); }
    void OnUnload(std::function<void()> Handler) { Unloaded_ = std::move(Handler); }
    // Key presses, delivered through the event guard.
    void OnKeyDown(KeyHandler Handler) { KeyPressed_ = std::move(Handler); }

  protected:
    explicit Window(EventGuard* Guard) : Guard_(Guard) {}

    void RaiseResize();
    void RaiseUnload();
    // Whether the program used the key; a handler that failed counts as having used it.
    bool RaiseKeyDown(KeyCode Key, std::int16_t Shift);

  private:
    EventGuard* Guard_;
    std::function<void()> Resized_;
    std::function<void()> Unloaded_;
    KeyHandler KeyPressed_;
};

}  // namespace tessarine
