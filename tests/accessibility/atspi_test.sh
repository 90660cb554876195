#!/usr/bin/env bash
# Starts Horavia in a real X window on a private session bus with the
# accessibility bus, and reads the There clock's hours through AT-SPI.
# Usage: atspi_test.sh APP_DIR   (the built program with its data beside it)
set -euo pipefail
app_dir=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/atspi_session.sh"
atspi_session_start "$app_dir"
/usr/bin/python3 "$here/read_there_hours.py" "$@"
