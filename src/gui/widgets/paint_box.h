#pragma once
// The map area: a widget over a persistent picture (its surface) of its own
// size.
//
// Two ways of drawing, both through surface_canvas():
//  - a full paint: full_paint() clears the surface to the background colour
//    and runs the owner's paint handler, which draws the whole map;
//  - straight onto the surface: canvas calls at any other time. What they draw
//    shows at once and stays until the next full paint covers it. Showing it
//    copies only the areas drawn on, so drawing a marker costs a marker.
// A full paint runs whenever the system asks for the widget to be painted: at
// the first paint after showing, on a resize, when its window is exposed again
// (uncovered, restored) and for any paint request that is more than the copy
// of straight drawing; and when the owner calls full_paint() or invalidate().

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <functional>

#include "gui/widgets/qt_canvas.h"

namespace horavia {

class paint_box : public QWidget {
    Q_OBJECT

public:
    explicit paint_box(QWidget* parent = nullptr);

    // The owner's full paint; it draws through surface_canvas(). Runs on the UI thread
    // inside full_paint(); a full_paint() called from inside it does nothing.
    void set_paint_handler(std::function<void()> handler);
    // The colour the surface is cleared to before each full paint.
    void set_background(const QColor& colour) { background_ = colour; }

    void full_paint();
    // A full paint on the next turn of the event loop; several calls make one,
    // and a full paint that runs before then is that one.
    void invalidate();

    qt_canvas& surface_canvas() { return canvas_; }
    // Draws `picture` stretched over the whole surface (see qt_canvas).
    void draw_picture_stretched(const QImage& picture) { canvas_.draw_picture_stretched(picture); }
    const QImage& surface() const { return surface_; }
    // The surface's size in the screen's pixels for the widget's present size,
    // also before the widget is first shown (when the surface is made to fit).
    QSize surface_pixels() const;

signals:
    // The pointer's position in the widget's pixels (mouse tracking is on).
    void mouse_moved(int x, int y);
    // A left press and release, both on the widget.
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fit_surface();
    void surface_drawn(const QRect& area);
    void watch_window();

    QImage surface_; // declared before canvas_, which borrows it
    qt_canvas canvas_;
    QColor background_;
    std::function<void()> paint_handler_;
    bool in_full_paint_ = false;
    bool in_paint_event_ = false;
    bool full_paint_due_ = true; // the surface has not been painted since it was (re)made
    bool invalidate_queued_ = false;
    bool shown_since_full_paint_ = false; // a paint event has copied some of the surface since
    bool left_down_ = false;
    QRegion unshown_;                  // drawn on the surface, not yet copied to the screen
    QPointer<QObject> watched_window_; // the window whose exposes ask for a full paint
};

} // namespace horavia
