#!/usr/bin/env bash
# A launch through the desktop's startup notification on X11, under a window
# manager: the first start ends its launch when its window is up; a second
# start hands its launch to the running window, which comes forward in front
# of the window the user was working in and ends that launch too, so that
# the launcher's busy pointer stops.
# Usage: startup_notice_test.sh APP_DIR LISTENER   (LISTENER: tests/support/startup_listener)
set -euo pipefail
# Each wait below gives up after 20 s: a loaded machine can take seconds to
# start the program, and a wait that short of that fails for no fault.
app_dir=$1
listener=$2
for tool in Xvfb xdotool xprop xmessage openbox dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done
source "$(dirname "$0")/../../scripts/xvfb_session.sh"
xvfb_session_start 1280x1024x24

work=$XDG_RUNTIME_DIR/app
mkdir -p "$work" "$work/../lib/horavia"
cp "$app_dir"/horavia "$app_dir"/*.dat "$work"/
cp "$app_dir"/../lib/horavia/*.so "$work/../lib/horavia/"
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
export DBUS_SESSION_BUS_ADDRESS
xvfb_session_pids+=("$(echo "$bus" | sed -n 2p)")
HOME=$XDG_RUNTIME_DIR openbox >/dev/null 2>&1 &
xvfb_session_pids+=($!)
for ((i = 0; i < 400; ++i)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
log=$XDG_RUNTIME_DIR/listener.log
: >"$log"
"$listener" >"$log" &
xvfb_session_pids+=($!)
for ((i = 0; i < 400; ++i)); do
    grep -q '^ready' "$log" && break
    sleep 0.05
done

fail() {
    echo "FAIL: $*"
    echo "--- what the launcher saw:"
    cat "$log"
    exit 1
}
wait_for_line() { # LINE
    local i
    for ((i = 0; i < 400; ++i)); do
        grep -qxF "$1" "$log" && return 0
        sleep 0.05
    done
    return 1
}

DESKTOP_STARTUP_ID=launcher-horavia-1_TIME10 "$work/horavia" >/dev/null 2>&1 &
xvfb_session_pids+=($!)
win=$(xdotool search --sync --onlyvisible --name '^Horavia' | head -n 1)
wait_for_line "startup: remove: ID=launcher-horavia-1_TIME10" || fail "the first start did not end its launch"

# Another window has the user's attention, and was clicked in after the
# first start; then the program is launched again.
xmessage -name other "another program" &
xvfb_session_pids+=($!)
other=$(xdotool search --sync --onlyvisible --name '^other$' | head -n 1)
xdotool windowactivate --sync "$other" 2>/dev/null || true
xdotool mousemove --window "$other" 5 5 click 1
[ "$(xdotool getactivewindow)" = "$other" ] || fail "the other window did not take the focus"
now=$("$listener" time)
id="launcher-horavia-2_TIME$((now + 1))"
DESKTOP_STARTUP_ID=$id "$work/horavia" >"$XDG_RUNTIME_DIR/second.out" 2>&1 ||
    fail "the second start failed: $(cat "$XDG_RUNTIME_DIR/second.out")"
[ "$(xdotool search --onlyvisible --name '^Horavia' | wc -l)" -eq 1 ] || fail "a second window opened"
wait_for_line "startup: remove: ID=$id" || fail "the second launch was not ended"
grep -q "^activate: $win 1 $((now + 1))\$" "$log" || fail "no activation at the launch's time for window $win"
xprop -id "$win" _NET_STARTUP_ID | grep -qF "\"$id\"" || fail "the window does not carry the launch's id"
for ((i = 0; i < 400; ++i)); do
    [ "$(xdotool getactivewindow)" = "$win" ] && break
    sleep 0.05
done
[ "$(xdotool getactivewindow)" = "$win" ] || fail "the running window did not come forward"
echo "startup notice: both launches ended, the running window came forward"
