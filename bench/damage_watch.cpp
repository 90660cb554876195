// Watches a program's window from outside, through the X server's damage
// reports, so that start-up and repaint figures include everything the
// program does before its pixels reach the screen.
//
// Usage: damage_watch [--dummy] [--rects] -- PROGRAM [ARGS...]
//
// The damage watch on the root window and the watch for new top-level
// windows are in place before PROGRAM is executed, so nothing it draws is
// missed and nothing is polled. Lines on stdout (times in ms since just
// before the exec):
//   pid PID
//   dummy WINDOW             with --dummy: a small window at 0,0 that can take
//                            the input focus, so the program becomes inactive
//   mapped MS window WINDOW geometry WxH+X+Y
//                            the program's first mapped top-level window (the
//                            first whose _NET_WM_PID names it; popups excluded)
//   first_damage MS area PIXELS
//                            its first damage inside that window after the map
//   rect X Y W H             with --rects: each damage report inside the
//                            window, in the window's own pixels, clipped to it
//   damage events N area PIXELS
//                            on each SIGUSR1: the damage reports inside the
//                            window since the last such line, and their
//                            rectangles' area summed (overlaps count twice)
//   exit STATUS              the program ended; the watcher ends with it
// SIGTERM or SIGINT to the watcher passes SIGTERM on to the program.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <initializer_list>

namespace {

int signal_pipe[2] = {-1, -1};

void on_signal(int signo) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signo);
    [[maybe_unused]] const ssize_t ignored = write(signal_pipe[1], &byte, 1);
    errno = saved;
}

double now_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct rect {
    long x = 0, y = 0, w = 0, h = 0;
};

// The part of b inside a; empty (0 x 0) when they do not meet.
rect intersect(const rect& a, const rect& b) {
    const long left = a.x > b.x ? a.x : b.x;
    const long top = a.y > b.y ? a.y : b.y;
    const long right = (a.x + a.w) < (b.x + b.w) ? a.x + a.w : b.x + b.w;
    const long bottom = (a.y + a.h) < (b.y + b.h) ? a.y + a.h : b.y + b.h;
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

// The window's _NET_WM_PID, or 0 when it has none.
unsigned long window_pid(Display* dpy, Window w) {
    const Atom pid_atom = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long pid = 0;
    if (XGetWindowProperty(dpy, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<unsigned long*>(data);
        XFree(data);
    }
    return pid;
}

// A window may be gone by the time it is asked about; that is no error here.
int ignore_x_error(Display*, XErrorEvent*) {
    return 0;
}

Window make_dummy(Display* dpy) {
    const int screen = XDefaultScreen(dpy);
    const Window w = XCreateSimpleWindow(dpy, XRootWindow(dpy, screen), 0, 0, 16, 16, 0,
                                         XBlackPixel(dpy, screen), XBlackPixel(dpy, screen));
    XStoreName(dpy, w, "damage_watch dummy");
    XMapWindow(dpy, w);
    return w;
}

int usage() {
    std::fprintf(stderr, "usage: damage_watch [--dummy] [--rects] -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    bool dummy = false;
    bool rects = false;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--dummy") == 0) {
            dummy = true;
        } else if (std::strcmp(argv[first], "--rects") == 0) {
            rects = true;
        } else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else {
            return usage();
        }
    }
    if (first >= argc)
        return usage();
    setvbuf(stdout, nullptr, _IOLBF, 0);

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "damage_watch: cannot open the display\n");
        return 1;
    }
    int damage_event = 0, damage_error = 0;
    if (!XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
        std::fprintf(stderr, "damage_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignore_x_error);
    const Window root = XDefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    // Raw rectangles: one report per drawing, not one per newly damaged region,
    // so the summed area is what was actually repainted.
    XDamageCreate(dpy, root, XDamageReportRawRectangles);
    if (dummy)
        std::printf("dummy 0x%lx\n", make_dummy(dpy));
    XSync(dpy, False);

    if (pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return 1;
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (const int s : {SIGUSR1, SIGCHLD, SIGTERM, SIGINT})
        sigaction(s, &sa, nullptr);

    const double start = now_ms();
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        close(XConnectionNumber(dpy));
        signal(SIGUSR1, SIG_DFL);
        signal(SIGCHLD, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "damage_watch: cannot run %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }
    std::printf("pid %d\n", static_cast<int>(child));

    Window target = None;
    rect target_rect;
    bool first_damage_seen = false;
    long events = 0, area = 0;

    pollfd fds[2] = {{XConnectionNumber(dpy), POLLIN, 0}, {signal_pipe[0], POLLIN, 0}};
    for (;;) {
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            const double t = now_ms() - start;
            if (ev.type == MapNotify && target == None && !ev.xmap.override_redirect &&
                window_pid(dpy, ev.xmap.window) == static_cast<unsigned long>(child)) {
                XWindowAttributes a{};
                if (XGetWindowAttributes(dpy, ev.xmap.window, &a)) {
                    target = ev.xmap.window;
                    target_rect = {a.x, a.y, a.width, a.height};
                    std::printf("mapped %.2f window 0x%lx geometry %dx%d+%d+%d\n", t, target, a.width,
                                a.height, a.x, a.y);
                }
            } else if (ev.type == ConfigureNotify && ev.xconfigure.window == target) {
                target_rect = {ev.xconfigure.x, ev.xconfigure.y, ev.xconfigure.width, ev.xconfigure.height};
            } else if (ev.type == damage_event + XDamageNotify && target != None) {
                const auto& d = *reinterpret_cast<XDamageNotifyEvent*>(&ev);
                const rect r = intersect(target_rect, {d.area.x, d.area.y, d.area.width, d.area.height});
                const long a = r.w * r.h;
                if (a == 0)
                    continue;
                if (rects)
                    std::printf("rect %ld %ld %ld %ld\n", r.x - target_rect.x, r.y - target_rect.y, r.w, r.h);
                if (!first_damage_seen) {
                    first_damage_seen = true;
                    std::printf("first_damage %.2f area %ld\n", t, a);
                }
                ++events;
                area += a;
            }
        }
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return 1;
        if (fds[1].revents & POLLIN) {
            unsigned char signo = 0;
            while (read(signal_pipe[0], &signo, 1) == 1) {
                if (signo == SIGUSR1) {
                    std::printf("damage events %ld area %ld\n", events, area);
                    events = 0;
                    area = 0;
                } else if (signo == SIGTERM || signo == SIGINT) {
                    kill(child, SIGTERM);
                } else if (signo == SIGCHLD) {
                    int status = 0;
                    if (waitpid(child, &status, WNOHANG) == child) {
                        std::printf("exit %d\n",
                                    WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
                        XCloseDisplay(dpy);
                        return 0;
                    }
                }
            }
        }
    }
}
