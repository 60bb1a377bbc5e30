#pragma once

#include <QPointer>
#include <QScrollBar>

#include "platform/ScrollBar.h"

namespace tessarine {

// A scroll bar on the screen. Value changes by code, clicks and keys raise the change event;
// while the thumb is dragged each move raises the scroll event, and letting go raises one
// change event.
class QtScrollBar : public ScrollBar {
  public:
    QtScrollBar(QWidget* Parent, ScrollBarOrientation Orientation, EventGuard* Guard);
    ~QtScrollBar() override;
    QtScrollBar(const QtScrollBar&) = delete;
    QtScrollBar& operator=(const QtScrollBar&) = delete;

    std::int16_t Min() const override;
    void Min(std::int16_t vData) override;
    std::int16_t Max() const override;
    void Max(std::int16_t vData) override;
    std::int16_t SmallChange() const override;
    void SmallChange(std::int16_t vData) override;
    std::int16_t LargeChange() const override;
    void LargeChange(std::int16_t vData) override;
    std::int16_t Value() const override;
    void Value(std::int16_t vData) override;
    bool Enabled() const override;
    void Enabled(bool vData) override;

    std::int16_t Left() const override;
    void Left(std::int16_t vData) override;
    std::int16_t Top() const override;
    void Top(std::int16_t vData) override;
    std::int16_t Width() const override;
    void Width(std::int16_t vData) override;
    std::int16_t Height() const override;
    void Height(std::int16_t vData) override;

    QScrollBar* Widget() const { return Bar_; }

  private:
    QPointer<QScrollBar> Bar_;
    int ValueAtPress_ = 0;
};

}  // namespace tessarine
