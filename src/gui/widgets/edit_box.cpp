#include "gui/widgets/edit_box.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace horavia {
namespace {

bool window_reason(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

void edit_box::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const bool returning = left_with_window_ && window_reason(event->reason());
    const bool clicked = clicked_unfocused_;
    left_with_window_ = false;
    clicked_unfocused_ = false;
    if (event->reason() != Qt::MouseFocusReason && !returning && !clicked)
        selectAll();
}

void edit_box::focusOutEvent(QFocusEvent* event) {
    left_with_window_ = window_reason(event->reason());
    QLineEdit::focusOutEvent(event);
}

// A click into a window that is not in front gives this edit the focus only
// when the window comes to the front, after the click: that is still a click.
void edit_box::mousePressEvent(QMouseEvent* event) {
    if (!hasFocus())
        clicked_unfocused_ = true;
    QLineEdit::mousePressEvent(event);
}

} // namespace horavia
