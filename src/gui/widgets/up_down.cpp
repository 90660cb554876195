#include "gui/widgets/up_down.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

#include "gui/widgets/up_down_accessible.h"

namespace horavia {

up_down::up_down(QWidget* parent)
    : QWidget(parent),
      repeat_delay_ms_(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this)),
      repeat_interval_ms_(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this)) {
    // A press takes no focus: the owner focuses the up-down after a step that
    // changed it, so a press on an arrow at its limit changes nothing. The
    // arrow keys are not handled here and reach the window.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    install_up_down_accessible();
    repeat_timer_.setSingleShot(false);
    connect(&repeat_timer_, &QTimer::timeout, this, &up_down::repeat_step);
}

void up_down::set_min(std::int16_t value) {
    const int before = position();
    min_ = value;
    position_moved_from(before);
}

void up_down::set_max(std::int16_t value) {
    const int before = position();
    max_ = value;
    position_moved_from(before);
}

void up_down::set_range(std::int16_t min, std::int16_t max) {
    const int before = position();
    min_ = min;
    max_ = max;
    position_moved_from(before);
}

int up_down::low() const {
    return std::min(min_, max_);
}

int up_down::high() const {
    return std::max(min_, max_);
}

std::int16_t up_down::position() const {
    return static_cast<std::int16_t>(std::clamp<int>(position_, low(), high()));
}

void up_down::set_position(std::int16_t value) {
    const int before = position();
    position_ = static_cast<std::int16_t>(std::clamp<int>(value, low(), high()));
    position_moved_from(before);
}

void up_down::position_moved_from(int before) {
    if (position() == before)
        return;
    emit position_changed();
    tell_assistive_tools();
}

void up_down::tell_assistive_tools() {
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(this, int(position()));
    QAccessible::updateAccessibility(&event);
}

void up_down::set_repeat_timing(int delay_ms, int interval_ms) {
    repeat_delay_ms_ = std::max(0, delay_ms);
    repeat_interval_ms_ = std::max(0, interval_ms);
}

QSize up_down::sizeHint() const {
    return {18, 26};
}

void up_down::step(bool up) {
    const int before = position();
    const int after = std::clamp(before + (up ? increment_ : -increment_), low(), high());
    if (after == before)
        return;
    position_ = static_cast<std::int16_t>(after);
    position_moved_from(before);
    emit clicked(up);
}

// The upper half is the up arrow; an odd pixel goes to the lower one.
QRect up_down::arrow_rect(arrow which) const {
    const int half = height() / 2;
    if (which == arrow::up)
        return {0, 0, width(), half};
    if (which == arrow::down)
        return {0, half, width(), height() - half};
    return {};
}

up_down::arrow up_down::arrow_at(QPoint pos) const {
    if (arrow_rect(arrow::up).contains(pos))
        return arrow::up;
    if (arrow_rect(arrow::down).contains(pos))
        return arrow::down;
    return arrow::none;
}

void up_down::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || held_ != arrow::none) {
        QWidget::mousePressEvent(event);
        return;
    }
    const arrow which = arrow_at(event->position().toPoint());
    if (which != arrow::none) {
        held_ = which;
        over_held_ = true;
        update();
        repeat_timer_.start(repeat_delay_ms_);
        step(which == arrow::up);
    }
    emit mouse_pressed();
}

void up_down::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    cancel_hold();
    emit mouse_released();
}

void up_down::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (held_ != arrow::none) {
        const bool over = arrow_rect(held_).contains(pos);
        if (over != over_held_) {
            over_held_ = over;
            update();
        }
    }
}

// One step for each notch of the wheel (a touchpad's small turns add up to
// notches), each a click when it changed the position; then wheel_turned,
// once per event, as a press and release end a click of the arrows.
void up_down::wheelEvent(QWheelEvent* event) {
    wheel_delta_ += event->angleDelta().y();
    const int notches = wheel_delta_ / QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0) {
        event->accept();
        return;
    }
    wheel_delta_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    for (int i = 0; i < std::abs(notches); ++i)
        step(notches > 0);
    event->accept();
    emit wheel_turned();
}

void up_down::repeat_step() {
    // A modal box opened by a click handler takes the mouse away: the release
    // will never come here, so the hold ends now instead of stepping on.
    QWidget* modal = QApplication::activeModalWidget();
    if (held_ == arrow::none || (modal != nullptr && modal != window())) {
        cancel_hold();
        return;
    }
    repeat_timer_.setInterval(repeat_interval_ms_);
    if (over_held_)
        step(held_ == arrow::up);
}

void up_down::cancel_hold() {
    repeat_timer_.stop();
    if (held_ != arrow::none) {
        held_ = arrow::none;
        update();
    }
}

void up_down::hideEvent(QHideEvent* event) {
    cancel_hold();
    QWidget::hideEvent(event);
}

void up_down::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        cancel_hold();
    QWidget::changeEvent(event);
}

void up_down::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const arrow which : {arrow::up, arrow::down}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = arrow_rect(which);
        const bool sunken = held_ == which && over_held_;
        button.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);

        QStyleOption glyph;
        glyph.initFrom(this);
        glyph.rect = button.rect.adjusted(3, 2, -3, -2);
        if (sunken)
            glyph.rect.translate(1, 1);
        style()->drawPrimitive(which == arrow::up ? QStyle::PE_IndicatorArrowUp
                                                  : QStyle::PE_IndicatorArrowDown,
                               &glyph, &painter, this);
    }
}

} // namespace horavia
