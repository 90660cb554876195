#pragma once
// A start that hands over to the running window maps no window of its own,
// so the toolkit, which ends a launch's busy pointer when the start's first
// window appears, never ends it. The running window does it instead, and
// asks the window manager to bring it forward at the launch's time, which
// is what lets it in front of the window the user last worked in.

#include <QString>

class QWidget;

namespace horavia {

// On X11: marks `window` as the window of the launch `startup_id`, asks
// for it to be activated at the launch's time, and ends the launch.
// Elsewhere, or for an empty id, does nothing.
void come_forward_for_launch(QWidget* window, const QString& startup_id);

} // namespace horavia
