#include "gui/services/quit_on_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace horavia {
namespace {

// A signal handler may only do async-signal-safe work: it notes the request
// and writes one byte to a socket, and the event loop does the rest.
int signal_fds[2] = {-1, -1};
volatile std::sig_atomic_t requested = 0;

void on_signal(int) {
    requested = 1;
    const int saved_errno = errno;
    const char byte = 1;
    // Non-blocking: a storm of signals fills the socket, never blocks the handler.
    [[maybe_unused]] const ssize_t n = ::write(signal_fds[0], &byte, 1);
    errno = saved_errno;
}

} // namespace

bool termination_requested() {
    return requested != 0;
}

void quit_on_termination_signals(QCoreApplication& app) {
    if (signal_fds[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_fds) != 0)
        return;
    auto* notifier = new QSocketNotifier(signal_fds[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char bytes[64];
        while (::read(signal_fds[1], bytes, sizeof bytes) > 0) {
        }
        // exit(), not quit(): quit() does nothing before the main loop runs,
        // and exit() also ends the loop of a modal box that is open.
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

} // namespace horavia
