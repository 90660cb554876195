#pragma once
// The program's icon, built into the program: the main window's frame and the
// About box show it.

#include <QIcon>

namespace horavia {

// The sizes built in: the ones a window's frame and switcher draw. The task
// bar and the launcher show the desktop entry's themed icon (installed in
// every size up to 256 pixels and as SVG), so the window carries no large
// ones: each size is decoded at start and sent to the display with the window.
inline constexpr int app_icon_sizes[] = {16, 22, 24, 32, 48};

// The icon in each of app_icon_sizes, so each place picks its own.
QIcon app_icon();

} // namespace horavia
