#!/usr/bin/env bash
# Starts Horavia in a real X window on a private session bus with the
# accessibility bus, opens each of its windows by the keyboard and reads
# their controls through AT-SPI (read_window_controls.py).
# Usage: window_controls_test.sh APP_DIR   (the built program with its data beside it)
set -euo pipefail
app_dir=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/atspi_session.sh"
atspi_session_start "$app_dir"
win=$(xdotool search --sync --onlyvisible --name '^Horavia' | head -n 1)
sleep 0.3
xdotool windowfocus "$win" 2>/dev/null || true
# The pointer over Asia makes a city there the There city.
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove $((X + 4 + 300)) $((Y + HEIGHT - 351 + 56 + 150))
sleep 0.3
/usr/bin/python3 "$here/read_window_controls.py" "$@"
