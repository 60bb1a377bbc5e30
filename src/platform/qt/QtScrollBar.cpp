/*
 * Wraps a QScrollBar as the program's scroll bar, with its range, position and size given as
 * 16-bit values. Qt's signals become the two events. A value change while the thumb is held raises
 * the scroll event, and any other value change raises the change event. Releasing the thumb raises
 * one more change event if the value moved since it was pressed.
 */
#include "platform/qt/QtScrollBar.h"

#include <QStyle>
#include <algorithm>

namespace tessarine {

QtScrollBar::QtScrollBar(QWidget* Parent, ScrollBarOrientation Orientation, EventGuard* Guard)
    : ScrollBar(Guard) {
    const bool vertical = Orientation == ScrollBarOrientation::Vertical;
    Bar_ = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, Parent);
    // The starting range covers the non-negative 16-bit values, 0 to 32767.
    Bar_->setRange(0, 32767);
    // The thickness comes from the style, and the length starts at 100 until the caller sets a
    // size.
    const int thickness = Bar_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Bar_);
    Bar_->resize(vertical ? thickness : 100, vertical ? 100 : thickness);
    // The bar is the connection's context, so these connections end when the bar is destroyed.
    QObject::connect(Bar_, &QScrollBar::valueChanged, Bar_, [this](int) {
        // While the thumb is dragged, each move is a scroll; a change made by code, a click or a
        // key comes with the slider up and counts as a change.
        if (Bar_->isSliderDown()) {
            RaiseScroll();
        } else {
            RaiseChange();
        }
    });
    QObject::connect(Bar_, &QScrollBar::sliderPressed, Bar_,
                     [this] { ValueAtPress_ = Bar_->value(); });
    QObject::connect(Bar_, &QScrollBar::sliderReleased, Bar_, [this] {
        // A press and release with no movement raises nothing.
        if (Bar_->value() != ValueAtPress_) {
            RaiseChange();
        }
    });
}

QtScrollBar::~QtScrollBar() {
    delete Bar_.data();
}

std::int16_t QtScrollBar::Min() const {
    return static_cast<std::int16_t>(Bar_->minimum());
}
void QtScrollBar::Min(std::int16_t vData) {
    // The maximum is raised to the new minimum if needed: with range 10–20, Min(30) gives 30–30.
    Bar_->setRange(vData, std::max<int>(Bar_->maximum(), vData));
}
std::int16_t QtScrollBar::Max() const {
    return static_cast<std::int16_t>(Bar_->maximum());
}
void QtScrollBar::Max(std::int16_t vData) {
    // A maximum below the minimum is raised to it: with range 10–20, Max(5) gives 10–10.
    Bar_->setRange(Bar_->minimum(), std::max<int>(vData, Bar_->minimum()));
}
std::int16_t QtScrollBar::SmallChange() const {
    return static_cast<std::int16_t>(Bar_->singleStep());
}
void QtScrollBar::SmallChange(std::int16_t vData) {
    Bar_->setSingleStep(vData);
}
std::int16_t QtScrollBar::LargeChange() const {
    return static_cast<std::int16_t>(Bar_->pageStep());
}
void QtScrollBar::LargeChange(std::int16_t vData) {
    Bar_->setPageStep(vData);
}
std::int16_t QtScrollBar::Value() const {
    return static_cast<std::int16_t>(Bar_->value());
}
void QtScrollBar::Value(std::int16_t vData) {
    Bar_->setValue(vData);
}
bool QtScrollBar::Enabled() const {
    return Bar_->isEnabled();
}
void QtScrollBar::Enabled(bool vData) {
    Bar_->setEnabled(vData);
}

std::int16_t QtScrollBar::Left() const {
    return static_cast<std::int16_t>(Bar_->x());
}
void QtScrollBar::Left(std::int16_t vData) {
    Bar_->move(vData, Bar_->y());
}
std::int16_t QtScrollBar::Top() const {
    return static_cast<std::int16_t>(Bar_->y());
}
void QtScrollBar::Top(std::int16_t vData) {
    Bar_->move(Bar_->x(), vData);
}
std::int16_t QtScrollBar::Width() const {
    return static_cast<std::int16_t>(Bar_->width());
}
void QtScrollBar::Width(std::int16_t vData) {
    // Negative sizes become 0.
    Bar_->resize(std::max<int>(vData, 0), Bar_->height());
}
std::int16_t QtScrollBar::Height() const {
    return static_cast<std::int16_t>(Bar_->height());
}
void QtScrollBar::Height(std::int16_t vData) {
    Bar_->resize(Bar_->width(), std::max<int>(vData, 0));
}

}  // namespace tessarine
