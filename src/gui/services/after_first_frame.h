#pragma once
// Work that waits until a window has shown its first frame, so that it costs
// the start nothing a user could see.

#include <QWidget>

#include <functional>

namespace horavia {

// Runs `work` once, on the event loop's next turn after `window` first
// painted itself. Nothing runs when the window is destroyed first.
void after_first_frame(QWidget& window, std::function<void()> work);

} // namespace horavia
