#!/usr/bin/env bash
# Screenshots of Horavia in each language under Xvfb, for a person to look at
# whether every caption fits and reads in one language: the main window, the
# city dialog (Ctrl+A), the Plan dialog (Ctrl+P) and a message box (Ctrl+D on
# the home city). Each language starts afresh from a private copy of the
# built program. Needs: xvfb, xdotool, imagemagick, openbox, locales-all.
# Usage: scripts/language_screenshots.sh [BUILD_DIR] [OUT_DIR] [LANG...]
set -euo pipefail
build=${1:-build/dev}
out=${2:-/tmp/horavia-languages}
shift 2 || true
languages=("$@")
[ ${#languages[@]} -eq 0 ] && languages=(en_US de_DE fr_FR es_ES it_IT pt_BR ja_JP)
mkdir -p "$out"

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start 1280x1024x24
# A window manager hands the focus back when a dialog closes.
openbox >/dev/null 2>&1 &
xvfb_session_pids+=($!)
sleep 0.5

shot() { # NAME: the whole screen (a message box opens lower down)
    sleep "${SETTLE:-1.0}"
    import -window root "$out/$1.png"
    echo "$out/$1.png"
}

for lang in "${languages[@]}"; do
    copy=$(mktemp -d)
    cp -r "$build/app" "$build/lib" "$copy/"
    rm -f "$copy/app/Horavia.ini"
    env -u LANGUAGE LANG="$lang.UTF-8" LC_ALL= "$copy/app/horavia" &
    pid=$!
    win=$(xdotool search --sync --onlyvisible --name '^Horavia' | head -n 1)
    xdotool windowmove "$win" 0 0
    xdotool windowfocus "$win" 2>/dev/null || true
    shot "$lang-main"
    # Delete City on the home city: its refusal in a message box.
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+d
    shot "$lang-message"
    xdotool key Return
    sleep 0.3
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+a
    shot "$lang-city-dialog"
    # The first Escape may only close the find field's list.
    xdotool key Escape
    sleep 0.3
    xdotool key --window "$(xdotool getactivewindow)" Escape 2>/dev/null || true
    sleep 0.3
    xdotool windowfocus "$win" 2>/dev/null || true
    xdotool key --window "$win" ctrl+p
    shot "$lang-planner"
    xdotool getactivewindow windowclose 2>/dev/null || xdotool key Escape
    sleep 0.3
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$copy"
done
