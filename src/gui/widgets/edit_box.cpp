#include "gui/widgets/edit_box.h"

#include <QFocusEvent>

namespace horavia {
namespace {

bool window_reason(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

void edit_box::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const bool returning = left_with_window_ && window_reason(event->reason());
    left_with_window_ = false;
    if (event->reason() != Qt::MouseFocusReason && !returning)
        selectAll();
}

void edit_box::focusOutEvent(QFocusEvent* event) {
    left_with_window_ = window_reason(event->reason());
    QLineEdit::focusOutEvent(event);
}

} // namespace horavia
