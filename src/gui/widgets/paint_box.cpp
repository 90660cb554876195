#include "gui/widgets/paint_box.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <utility>

namespace horavia {

paint_box::paint_box(QWidget* parent)
    : QWidget(parent), canvas_(surface_, [this](const QRect& area) { surface_drawn(area); }) {
    // The surface covers every pixel, so Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    background_ = palette().color(QPalette::Window);
    fit_surface();
}

void paint_box::set_paint_handler(std::function<void()> handler) {
    paint_handler_ = std::move(handler);
}

void paint_box::full_paint() {
    if (in_full_paint_)
        return;
    full_paint_due_ = false;
    invalidate_queued_ = false; // this paint is the one asked for
    shown_since_full_paint_ = false;
    {
        const QScopedValueRollback busy(in_full_paint_, true);
        canvas_.fill(background_);
        if (paint_handler_)
            paint_handler_();
    }
    unshown_ = rect();
    // Inside a paint event the caller copies what it was asked for and asks for the rest.
    if (!in_paint_event_)
        update();
}

void paint_box::surface_drawn(const QRect& area) {
    unshown_ += area;
    if (!in_full_paint_)
        update(area);
}

void paint_box::invalidate() {
    if (invalidate_queued_)
        return;
    invalidate_queued_ = true;
    QTimer::singleShot(0, this, [this] {
        if (invalidate_queued_) // no full paint has run since
            full_paint();
    });
}

// On a scaled screen the surface has the screen's own pixels, so the map is
// drawn smoothly instead of pixel-doubled; everything draws on it in the
// widget's logical pixels all the same.
QSize paint_box::surface_pixels() const {
    return (QSizeF(size().expandedTo(QSize(1, 1))) * devicePixelRatioF()).toSize();
}

void paint_box::fit_surface() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = surface_pixels();
    if (surface_.size() == pixels && surface_.devicePixelRatio() == ratio)
        return;
    surface_ = QImage(pixels, QImage::Format_RGB32);
    surface_.setDevicePixelRatio(ratio);
    canvas_.fill(background_);
    full_paint_due_ = true;
}

// A paint request for nothing but areas drawn straight onto the surface only
// copies them; anything more is the system asking for the map, which gets a
// full paint first.
void paint_box::paintEvent(QPaintEvent* event) {
    const QRegion asked = event->region();
    if (full_paint_due_ || !(asked - unshown_).isEmpty()) {
        const QScopedValueRollback painting(in_paint_event_, true);
        full_paint();
    }
    QPainter painter(this);
    const qreal ratio = surface_.devicePixelRatio();
    for (const QRect& r : asked)
        painter.drawImage(QRectF(r), surface_,
                          QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    unshown_ -= asked;
    shown_since_full_paint_ = true;
    if (!unshown_.isEmpty())
        update(unshown_);
}

// The map's hint belongs to the spot the pointer rests on: a tip shown for
// the whole map would stay up while the pointer moves on and cover the clocks.
bool paint_box::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (toolTip().isEmpty())
            return QWidget::event(event);
        QToolTip::showText(help->globalPos(), toolTip(), this,
                           QRect(help->pos() - QPoint(3, 3), QSize(7, 7)));
        return true;
    }
    return QWidget::event(event);
}

// An exposed window (uncovered, restored) asks for its contents again. A
// window mapped for the first time has shown nothing of the surface yet: the
// paint that follows draws it, once.
bool paint_box::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_window_ && event->type() == QEvent::Expose && isVisible() &&
        shown_since_full_paint_ && static_cast<QWindow*>(watched)->isExposed()) {
        full_paint();
    }
    return QWidget::eventFilter(watched, event);
}

void paint_box::watch_window() {
    QWindow* w = window()->windowHandle();
    if (w == nullptr || w == watched_window_)
        return;
    if (watched_window_)
        watched_window_->removeEventFilter(this);
    w->installEventFilter(this);
    watched_window_ = w;
}

void paint_box::resizeEvent(QResizeEvent* event) {
    fit_surface();
    // Before the first showing the owner may not be ready to paint; showEvent does it then.
    if (full_paint_due_ && isVisible())
        full_paint();
    QWidget::resizeEvent(event);
}

// The paint that showing brings draws the map: the owner readies what it
// shows (the window's first showing reads the settings) after its children
// are shown, and a full paint here would be drawn again at once.
void paint_box::showEvent(QShowEvent* event) {
    watch_window();
    fit_surface();
    if (full_paint_due_)
        update();
    QWidget::showEvent(event);
}

void paint_box::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit mouse_moved(pos.x(), pos.y());
}

void paint_box::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        left_down_ = true;
    QWidget::mousePressEvent(event);
}

void paint_box::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        const bool was_down = std::exchange(left_down_, false);
        if (was_down && inside)
            emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace horavia
