#!/usr/bin/env bash
# Starts Horavia in a real X window on a private session bus with the
# accessibility bus, opens the Plan dialog with Ctrl+P, and reads every hour
# cell through AT-SPI.
# Usage: plan_cells_test.sh APP_DIR   (the built program with its data beside it)
set -euo pipefail
app_dir=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/atspi_session.sh"
atspi_session_start "$app_dir"
# A There city in Asia, so the dialog has two strips.
atspi_main_window_over_asia
# A modal box opened by an AT-SPI action would hold the client: the keys open it.
xdotool key --window "$win" ctrl+p
xdotool search --sync --onlyvisible --name '^Plan a Meeting' >/dev/null
/usr/bin/python3 "$here/read_plan_cells.py" "$@"
