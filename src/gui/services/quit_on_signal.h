#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop, so
// that the settings and the city table are still written when the desktop
// session ends or the program is stopped from a terminal.

class QCoreApplication;

namespace horavia {

// Call once, after the application object exists.
void quit_on_termination_signals(QCoreApplication& app);

} // namespace horavia
