#include "gui/widgets/push_button.h"

#include <QMouseEvent>
#include <QPointer>

namespace horavia {

void push_button::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit mouse_pressed();
}

void push_button::mouseReleaseEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    // The click may close the window and with it this button.
    const QPointer<push_button> alive(this);
    QPushButton::mouseReleaseEvent(event);
    if (left && alive)
        emit mouse_released();
}

} // namespace horavia
