/*
 * Takes the focused widget at construction and refocuses it when the scope ends; the guarded
 * pointer is null if none had focus or it was deleted meanwhile.
 */
#include "gui/services/focus_return.h"

#include <QApplication>

namespace horavia {

focus_return::focus_return() : control_(QApplication::focusWidget()) {}

focus_return::~focus_return() {
    if (control_.isNull() || !control_->isVisible())
        return;
    QWidget* window = control_->window();
    if (!window->isActiveWindow())
        window->activateWindow();
    control_->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace horavia
