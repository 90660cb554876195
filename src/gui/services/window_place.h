#pragma once
// Where a second window opens beside the main one, so that neither hides the
// other on a small screen (1366 x 768) while the screen has room for both.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace horavia {

struct beside_place {
    QPoint window; // the new window's frame, top-left
    QPoint main;   // the main window's frame, top-left: where it was, unless it had to make room
};

// `main` is the main window's frame and `size` the new window's frame size,
// both in screen pixels; `room` the screen's available area. Right of the
// main window, else left of it, else below, else above, wherever that leaves
// both whole and apart. Where no side has room as the main window stands,
// but the screen holds both side by side (or one above the other), the main
// window moves the least way that makes room. Where the screen cannot hold
// both, the new window goes where it covers least of the main one. Never off
// the screen where it fits on it.
beside_place place_beside(const QRect& main, QSize size, const QRect& room, int gap = 8);

// Where a window kept from an earlier run (`kept`, its frame) goes now that
// the screens' available areas are `rooms`: where it was, moved back inside
// the screen it lies on most; none where it lies on no screen at all (a
// screen since unplugged, or a smaller one), for the caller to place it anew.
std::optional<QPoint> kept_on_screen(const QRect& kept, const QList<QRect>& rooms);

} // namespace horavia
