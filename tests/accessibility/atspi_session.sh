# Sourced by the tests that read Horavia over AT-SPI. atspi_session_start APP_DIR
# skips the test (exit 77) when a tool is missing, starts Xvfb, a private
# session bus and the accessibility bus, and starts a scratch copy of the
# program on them, so the run writes its settings into a folder of its own.
# shellcheck shell=bash

atspi_session_start() {
    local app_dir=$1 tool bus
    for tool in Xvfb xdotool dbus-daemon /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
    done
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
        { echo "python3-gi with Atspi missing: skipped"; exit 77; }

    source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb_session.sh"
    xvfb_session_start

    local work=$XDG_RUNTIME_DIR/app
    mkdir -p "$work"
    cp "$app_dir"/horavia "$app_dir"/*.dat "$app_dir"/*.html "$work"/
    # The window's library where the program looks for it: ../lib/horavia from its folder.
    mkdir -p "$work/../lib/horavia"
    cp "$app_dir"/../lib/horavia/*.so "$work/../lib/horavia/"
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
    export DBUS_SESSION_BUS_ADDRESS
    xvfb_session_pids+=("$(echo "$bus" | sed -n 2p)")
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
    xvfb_session_pids+=($!)
    sleep 0.3
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/horavia" >/dev/null 2>&1 &
    xvfb_session_pids+=($!)
}

# The main window once it is up, focused, with the pointer over Asia so that
# a city there is the There city: sets `win` and its geometry (X, Y, WIDTH,
# HEIGHT, from xdotool).
# shellcheck disable=SC2034 # win and the geometry are the sourcing test's
atspi_main_window_over_asia() {
    win=$(xdotool search --sync --onlyvisible --name '^Horavia' | head -n 1)
    sleep 0.3
    xdotool windowfocus "$win" 2>/dev/null || true
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool mousemove $((X + 4 + 300)) $((Y + HEIGHT - 351 + 56 + 150))
    sleep 0.3
}
