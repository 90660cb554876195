#!/usr/bin/env bash
# Starts Horavia in a real X window on a private session bus with the
# accessibility bus, and reads the There clock's hours through AT-SPI.
# Usage: atspi_test.sh APP_DIR   (the built program with its data beside it)
set -euo pipefail
app_dir=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || { echo "python3-gi with Atspi missing: skipped"; exit 77; }

source "$here/../../scripts/xvfb_session.sh"
xvfb_session_start

# A copy of the program, so the run writes its settings into a scratch folder.
work=$XDG_RUNTIME_DIR/app
mkdir -p "$work"
cp "$app_dir"/horavia "$app_dir"/*.dat "$work"/
# The window's library where the program looks for it: ../lib/horavia from its folder.
mkdir -p "$work/../lib/horavia"
cp "$app_dir"/../lib/horavia/*.so "$work/../lib/horavia/"
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
xvfb_session_pids+=("$(echo "$bus" | sed -n 2p)")
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
xvfb_session_pids+=($!)
sleep 0.3
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/horavia" >/dev/null 2>&1 &
xvfb_session_pids+=($!)
/usr/bin/python3 "$here/read_there_hours.py" "$@"
