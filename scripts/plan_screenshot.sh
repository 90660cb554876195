#!/usr/bin/env bash
# Opens the Plan dialog of the built program under Xvfb (Ctrl+P over the main
# window), ticks nothing, and saves a screenshot of the dialog, so a person can
# look at it. Needs: xvfb, xdotool, imagemagick.
# Usage: scripts/plan_screenshot.sh [APP_DIR] [OUT.png] [X Y]
# X Y is the map point the pointer rests on, which picks the There city. With
# TICK=NAME it also ticks that city in the dialog's list (typed into the list,
# then Space). SCREEN=WxH gives the screen's size (1600x1000 unless given), so
# that the dialog can be seen on a small one; the locale and the desktop theme
# come from the environment (LC_ALL, QT_QPA_PLATFORMTHEME, GTK_THEME).
set -euo pipefail
app_dir=${1:-build/release/app}
out=${2:-/tmp/horavia-plan.png}
px=${3:-300}
py=${4:-150}

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start "${SCREEN:-1600x1000}x24"
# A copy, so that the shut-down's save lands there and not in the build tree,
# with the window's library where the program looks for it: ../lib/horavia.
copy=$XDG_RUNTIME_DIR/app
cp -r "$app_dir" "$copy"
mkdir -p "$copy/../lib/horavia"
cp "$app_dir"/../lib/horavia/*.so "$copy/../lib/horavia/"
"$copy/horavia" &
xvfb_session_pids+=($!)
win=$(xdotool search --sync --onlyvisible --name '^Horavia' | head -n 1)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$(( HEIGHT - 351 ))
xdotool windowfocus "$win" 2>/dev/null || true
xdotool mousemove $(( X + 4 + px )) $(( Y + menu + 56 + py ))
sleep 0.5
xdotool key ctrl+p
plan=$(xdotool search --sync --onlyvisible --name '^Plan a Meeting' | head -n 1)
sleep "${SETTLE:-0.8}"
eval "$(xdotool getwindowgeometry --shell "$plan")"
if [ -n "${TICK:-}" ]; then
    # With no window manager the dialog takes the keyboard only when told;
    # Alt+I gives the list the focus.
    xdotool windowfocus "$plan" 2>/dev/null || true
    sleep 0.2
    xdotool key alt+i
    xdotool type --delay 50 "$TICK"
    xdotool key space
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$plan")"
fi
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out"
echo "screenshot: $out (${WIDTH}x${HEIGHT})"
