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
atspi_main_window_over_asia
/usr/bin/python3 "$here/read_window_controls.py" "$@"
