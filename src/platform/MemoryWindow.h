#pragma once

#include "platform/MemorySurface.h"
#include "platform/Window.h"

namespace tessarine {

class Screen;

// The main window without a window system, for tests. Its frame takes FrameSide pixels on
// the left, right and bottom and FrameTop (caption and menu bar) at the top; maximized, it
// fills the screen. Resize events are raised as the window system would: when a shown window
// changes size or state, and when it is shown.
class MemoryWindow : public Window {
  public:
    static constexpr double FrameSide = 4;
    static constexpr double FrameTop = 47;

    MemoryWindow(const Screen& Screen, EventGuard* Guard = nullptr);

    std::string Caption() const override { return Caption_; }
    void Caption(const std::string& vData) override { Caption_ = vData; }
    FormState WindowState() const override { return State_; }
    void WindowState(FormState vData) override;

    double Left() const override;
    void Left(double vData) override;
    double Top() const override;
    void Top(double vData) override;
    double Width() const override;
    void Width(double vData) override;
    double Height() const override;
    void Height(double vData) override;

    Surface& Client() override { return Client_; }
    MemorySurface& ClientSurface() { return Client_; }

    bool Visible() const override { return Visible_; }
    void Show() override;
    void Unload() override;
    void ProcessPendingEvents() override { ++PendingEventPumps_; }
    std::pair<int, int> MinimumClientSize() const override { return MinimumClient_; }
    void MinimumClientSize(int Width, int Height) override { MinimumClient_ = {Width, Height}; }
    std::string StatusText() const override { return StatusText_; }
    void StatusText(const std::string& vData) override { StatusText_ = vData; }

    // A key pressed as the window system would deliver it; whether the program used it.
    bool KeyDown(KeyCode Key, std::int16_t Shift = 0) { return RaiseKeyDown(Key, Shift); }

    bool Unloaded() const { return Unloaded_; }
    // How often the program let pending events through.
    int PendingEventPumps() const { return PendingEventPumps_; }

  private:
    bool Maximized() const { return State_ == FormState::Maximized; }
    // Fits the client area to the current placement and raises the resize event if shown.
    void Placed();

    const Screen& Screen_;
    MemorySurface Client_;
    std::string Caption_;
    std::string StatusText_;
    std::pair<int, int> MinimumClient_{0, 0};
    FormState State_ = FormState::Normal;
    double NormalLeft_ = 0;
    double NormalTop_ = 0;
    double NormalWidth_ = 400;
    double NormalHeight_ = 300;
    bool Visible_ = false;
    bool Unloaded_ = false;
    int PendingEventPumps_ = 0;
};

}  // namespace tessarine
