#pragma once
// Watching what a widget is asked to paint.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRect>
#include <QRegion>
#include <QWidget>

namespace horavia::testing {

// Every area a widget was asked to paint while it is watched.
struct paint_log : QObject {
    explicit paint_log(QWidget* w) { w->installEventFilter(this); }
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    int area() const {
        int a = 0;
        for (const QRect& r : painted)
            a += r.width() * r.height();
        return a;
    }
};

// True when a turn of the event loop brings the widget no paint: the paints
// that showing it queued are done. Meant for QTRY_VERIFY, which repeats it.
inline bool paints_settled(QWidget* w) {
    const paint_log log(w);
    QCoreApplication::processEvents();
    return log.painted.isEmpty();
}

} // namespace horavia::testing
