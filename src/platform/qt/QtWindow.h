#pragma once

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <memory>

#include "platform/Window.h"
#include "platform/qt/MainWindowWidget.h"
#include "platform/qt/QtSurface.h"

namespace tessarine {

class TextPainter;

// The main window on the screen: a QMainWindow whose central widget is the client surface.
// Placement is in device-independent pixels, the unit of the screen size. Resize events are
// raised when the shown client area changes size, when the window is shown, and when it is
// minimized or comes back from minimized (which leaves the client size alone). Key presses
// come from whichever of its controls has the focus.
class QtWindow : public Window {
  public:
    QtWindow(const TextPainter& Text, EventGuard* Guard, std::int32_t BackColor);
    ~QtWindow() override;
    QtWindow(const QtWindow&) = delete;
    QtWindow& operator=(const QtWindow&) = delete;

    std::string Caption() const override;
    void Caption(const std::string& vData) override;
    FormState WindowState() const override;
    void WindowState(FormState vData) override;

    double Left() const override;
    void Left(double vData) override;
    double Top() const override;
    void Top(double vData) override;
    double Width() const override;
    void Width(double vData) override;
    double Height() const override;
    void Height(double vData) override;

    Surface& Client() override { return *Client_; }
    QtSurface& ClientSurface() { return *Client_; }

    bool Visible() const override;
    void Show() override;
    void Unload() override;
    void ProcessPendingEvents() override;
    std::pair<int, int> MinimumClientSize() const override;
    void MinimumClientSize(int Width, int Height) override;
    std::string StatusText() const override;
    void StatusText(const std::string& vData) override;

    MainWindowWidget* Widget() const { return Widget_; }

    // Called by the window widget when it is asked to close; false while the close must wait.
    bool Closing();
    void StateChanged(Qt::WindowStates Before, Qt::WindowStates After);

  private:
    QSize FrameExtra() const;
    void RememberOuter(QRect Requested);
    void CorrectPlacementForFrame();

    QPointer<MainWindowWidget> Widget_;
    std::unique_ptr<QtSurface> Client_;
    QPointer<QLabel> StatusLabel_;
    bool Unloaded_ = false;
    // How deep handlers are inside ProcessPendingEvents, and a close that arrived there.
    int Pumping_ = 0;
    bool CloseWaiting_ = false;
    // The outer placement asked for while the window system's frame was still unknown; it is
    // set again once the frame is known, so that the restored window has that outer size.
    QRect RequestedOuter_;
    bool FrameUnknownAtPlacement_ = false;
};

}  // namespace tessarine
