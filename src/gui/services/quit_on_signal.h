#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into an orderly end of the program, so
// that the settings and the city table are still written when the desktop
// session ends or the program is stopped from a terminal.
//
// A signal ends every event loop that is running: the main one and that of
// any modal box or dialog, which then closes as if cancelled. A signal that
// comes before the main loop runs (during a start-up box, say) has no main
// loop to end: start-up asks termination_requested() and goes straight to
// the shut-down instead of entering it.

class QCoreApplication;

namespace horavia {

// Call once, after the application object exists.
void quit_on_termination_signals(QCoreApplication& app);

// True once one of the signals has arrived; it stays true.
bool termination_requested();

} // namespace horavia
