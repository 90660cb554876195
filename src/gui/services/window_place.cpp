/*
 * Places windows with plain rectangle arithmetic and no state. Placement beside the main window
 * goes through stages, each tried only when the one before fails: the four sides with the main
 * window left alone, then moving it sideways, then up or down, and last the side with the least
 * overlap. Restoring a kept window uses the same clamping and overlap helpers.
 */
#include "gui/services/window_place.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace horavia {

namespace {

// For a room from 0 to 1366 and a length of 400, a start of 1200 becomes 966. The inner max keeps
// the upper bound from falling below the lower, which std::clamp forbids; a window longer than the
// room thus starts at its low edge.
int clamped(int at, int low, int length, int room_length) {
    return std::clamp(at, low, std::max(low, low + room_length - length));
}

QPoint on_screen(QPoint at, QSize size, const QRect& room) {
    return {clamped(at.x(), room.left(), size.width(), room.width()),
            clamped(at.y(), room.top(), size.height(), room.height())};
}

std::int64_t overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : std::int64_t{both.width()} * both.height();
}

// The main window's new start along one axis, and the new window's, with the
// new one after (true) or before it: the least shift that fits both in the room.
struct axis_place {
    int main = 0;
    int window = 0;
    int shift = 0;
};

// Needs both lengths and the gap to fit in the room. With room 0 to 1366, main 800 long at 300,
// new 400 and gap 8: after gives main 158, window 966, shift 142; before gives main 408, window 0,
// shift 108, so before wins.
axis_place along(int main_at, int main_len, int len, int room_at, int room_len, int gap, bool after) {
    axis_place p;
    if (after) {
        p.main = std::max(room_at, std::min(main_at, room_at + room_len - len - gap - main_len));
        p.window = p.main + main_len + gap;
    } else {
        p.main = std::min(room_at + room_len - main_len, std::max(main_at, room_at + len + gap));
        p.window = p.main - gap - len;
    }
    p.shift = p.main > main_at ? p.main - main_at : main_at - p.main;
    return p;
}

} // namespace

beside_place place_beside(const QRect& main, QSize size, const QRect& room, int gap) {
    // QRect's right() and bottom() are the last pixel inside, hence the + 1.
    const std::array<QPoint, 4> sides = {
        QPoint(main.right() + 1 + gap, main.top()),
        QPoint(main.left() - gap - size.width(), main.top()),
        QPoint(main.left(), main.bottom() + 1 + gap),
        QPoint(main.left(), main.top() - gap - size.height()),
    };
    for (const QPoint& side : sides) {
        // Clamping can push the window back over the main one, so the overlap is tested
        // afterwards; a narrowed gap is accepted.
        const QPoint at = on_screen(side, size, room);
        if (!QRect(at, size).intersects(main))
            return {at, main.topLeft()};
    }
    // Side by side, else one above the other, where the screen holds both.
    if (main.width() + gap + size.width() <= room.width()) {
        const axis_place right =
            along(main.left(), main.width(), size.width(), room.left(), room.width(), gap, true);
        const axis_place left =
            along(main.left(), main.width(), size.width(), room.left(), room.width(), gap, false);
        // On equal shifts the right side wins, as below does in the vertical case.
        const axis_place& x = left.shift < right.shift ? left : right;
        const int y = clamped(main.top(), room.top(), size.height(), room.height());
        return {QPoint(x.window, y), QPoint(x.main, main.top())};
    }
    if (main.height() + gap + size.height() <= room.height()) {
        const axis_place below =
            along(main.top(), main.height(), size.height(), room.top(), room.height(), gap, true);
        const axis_place above =
            along(main.top(), main.height(), size.height(), room.top(), room.height(), gap, false);
        const axis_place& y = above.shift < below.shift ? above : below;
        const int x = clamped(main.left(), room.left(), size.width(), room.width());
        return {QPoint(x, y.window), QPoint(main.left(), y.main)};
    }
    QPoint best = on_screen(sides.front(), size, room);
    for (const QPoint& side : sides) {
        const QPoint at = on_screen(side, size, room);
        // Strictly less, so on a tie the earlier side stays.
        if (overlap(QRect(at, size), main) < overlap(QRect(best, size), main))
            best = at;
    }
    return {best, main.topLeft()};
}

std::optional<QPoint> kept_on_screen(const QRect& kept, const QList<QRect>& rooms) {
    const QRect* best = nullptr;
    for (const QRect& room : rooms) {
        // Starting from 0 with a strict comparison means a screen the window does not touch is
        // never chosen.
        if (overlap(kept, room) > (best ? overlap(kept, *best) : 0))
            best = &room;
    }
    if (!best)
        return std::nullopt;
    return on_screen(kept.topLeft(), kept.size(), *best);
}

} // namespace horavia
