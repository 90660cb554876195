#pragma once
// The program's icon, built into the program: the main window, the task bar
// and the About box show it.

#include <QIcon>

namespace horavia {

// Every size the icon comes in (16 to 256 pixels), so each place picks its own.
QIcon app_icon();

} // namespace horavia
