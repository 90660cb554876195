#!/usr/bin/env bash
# Starts the built program in a real X window under Xvfb, moves the pointer over
# the map and saves a screenshot, so a person can look at what Horavia shows.
# Needs: xvfb, xdotool, imagemagick. Usage: scripts/screenshot.sh [APP] [OUT.png] [X Y]
# With CLICK=1 it also clicks the map there (which locks or unlocks it).
set -euo pipefail
app=${1:-build/release/app/horavia}
out=${2:-/tmp/horavia-shot.png}
px=${3:-300}
py=${4:-150}

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start
"$app" &
xvfb_session_pids+=($!)
win=$(xdotool search --sync --onlyvisible --name '^Horavia' | head -n 1)
sleep 0.5
# The map's top-left corner inside the window: 4 + 4 pixels across, menu bar + 4 + 56 down.
eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$(( HEIGHT - 351 ))
xdotool windowfocus "$win" 2>/dev/null || true
xdotool mousemove $(( X + 4 + px )) $(( Y + menu + 56 + py ))
[ "${CLICK:-0}" = 1 ] && xdotool click 1
sleep "${SETTLE:-1.2}"
echo "window name: $(xdotool getwindowname "$win")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out"
echo "screenshot: $out"
