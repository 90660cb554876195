#!/usr/bin/env bash
# Runs the built Horavia under Xvfb with the accessibility bus and the Orca
# screen reader, presses keys in the main window, and prints what Orca said,
# from its debug log ("SPEECH OUTPUT"): a way to hear the window as an Orca
# user does without a sound card. Speech goes to speech-dispatcher's dummy
# module, which plays nothing and never blocks (its default voice module
# waits for ever on a machine without sound, and Orca with it).
# Needs: xvfb, xdotool, dbus, at-spi2-core, orca, speech-dispatcher.
# Usage: scripts/orca_session.sh [APP_DIR] [KEY...]   (keys as xdotool names them;
#        ctrl+s Right Left unless given). ORCA_LOG=FILE keeps Orca's whole log.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
app_dir=${1:-build/dev/app}
shift || true
keys=("$@")
[ ${#keys[@]} -gt 0 ] || keys=(ctrl+s Right Left)
command -v orca >/dev/null || { echo "orca missing: apt-get install orca speech-dispatcher" >&2; exit 1; }
source "$here/../tests/accessibility/atspi_session.sh"
atspi_session_start "$app_dir"
win=$(xdotool search --sync --onlyvisible --name '^Horavia' | head -n 1)

# Orca's settings and speech-dispatcher's live in the session's own folder.
mkdir -p "$XDG_RUNTIME_DIR/orca" "$XDG_RUNTIME_DIR/config/speech-dispatcher"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' \
    >"$XDG_RUNTIME_DIR/config/speech-dispatcher/speechd.conf"
log=$XDG_RUNTIME_DIR/orca.log
HOME=$XDG_RUNTIME_DIR XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config \
    orca -u "$XDG_RUNTIME_DIR/orca" --debug-file "$log" >/dev/null 2>&1 &
orca_pid=$!
xvfb_session_pids+=("$orca_pid")
for ((i = 0; i < 200; ++i)); do
    grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null && break
    sleep 0.05
done
xdotool windowfocus "$win"
sleep 1
for k in "${keys[@]}"; do
    xdotool key "$k"
    sleep 1.5
done
# Orca writes its log as it goes; it is read after Orca has ended. The
# speech server it started for this session goes with it.
kill "$orca_pid" 2>/dev/null || true
wait "$orca_pid" 2>/dev/null || true
for p in $(pgrep -f "socket-path $XDG_RUNTIME_DIR/speech-dispatcher" || true); do kill -9 "$p" 2>/dev/null || true; done
grep -E "SPEECH OUTPUT|bad content sent to speak|ERROR: Could not process" "$log" | sed 's/^[0-9:.]* - //'
[ -n "${ORCA_LOG:-}" ] && cp "$log" "$ORCA_LOG"
exit 0
