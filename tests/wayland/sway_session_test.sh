#!/usr/bin/env bash
# Horavia on Wayland, natively (Qt's Wayland platform), under a headless sway
# run as an unprivileged user, as a GNOME or KDE user's session would run it:
# the window opens with its desktop id, and a second start that carries an
# activation token hands it to the running window and ends, leaving one
# window; one without a token says its window could not come forward. With
# CLIENT (tests/support/wayland_test_client), which acts as the desktop: a tooltip shows where a pointer rests, and a second start given a
# token the compositor made, as a launcher gives one, brings the window in
# front of another that has the focus. Skipped (77) without sway, Qt's
# Wayland platform or a way to run as another user.
# Usage: sway_session_test.sh APP_DIR [CLIENT]   (the built program with its data beside it)
set -euo pipefail
app_dir=$1
client=${2:-}
for tool in sway swaymsg dbus-daemon setpriv; do
    command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    { echo "qt6-wayland missing: skipped"; exit 77; }
[ "$(id -u)" = 0 ] || { echo "needs root to run the session as another user: skipped"; exit 77; }

user=65534 # nobody: sway refuses a runtime folder another user owns
work=$(mktemp -d)
pids=()
cleanup() {
    local p
    # The window first, so that it saves while the compositor is still there.
    for ((p = ${#pids[@]} - 1; p >= 0; --p)); do kill "${pids[p]}" 2>/dev/null || true; done
    sleep 0.3
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/run" "$work/app" "$work/lib/horavia"
cp -r "$app_dir"/. "$work/app/"
cp "$app_dir"/../lib/horavia/*.so "$work/lib/horavia/"
# A window that asks with a token the compositor made comes forward, as
# GNOME and KDE let one that a launcher started (sway marks it urgent unless told).
printf 'output HEADLESS-1 resolution 1280x800\nfocus_on_window_activation focus\n' >"$work/sway.conf"
[ -n "$client" ] && cp "$client" "$work/client"
chown -R "$user:$user" "$work"
chmod 700 "$work/run"
# A sanitizer build's options reach the program through the cleared environment.
# The leak suppressions are copied beside the program: the other user may not
# be able to read the checkout they come from.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]]; then
    cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/lsan.supp}
fi
sanitizer_env=()
for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!v:-}" ] && sanitizer_env+=("$v=${!v}")
done
as_user() {
    setpriv --reuid=$user --regid=$user --clear-groups env -i HOME="$work" XDG_RUNTIME_DIR="$work/run" \
        PATH=/usr/bin:/bin "${sanitizer_env[@]}" "$@"
}
# The same in the background: the process itself takes the place of the
# subshell, so that its pid is what $! gives and the clean-up can end it.
as_user_exec() {
    exec setpriv --reuid=$user --regid=$user --clear-groups env -i HOME="$work" XDG_RUNTIME_DIR="$work/run" \
        PATH=/usr/bin:/bin "${sanitizer_env[@]}" "$@"
}

as_user_exec WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway.conf" \
    >"$work/sway.log" 2>&1 &
pids+=($!)
for ((i = 0; i < 100; ++i)); do
    ls "$work"/run/sway-ipc.*.sock >/dev/null 2>&1 && [ -S "$work/run/wayland-1" ] && break
    sleep 0.05
done
sock=$(ls "$work"/run/sway-ipc.*.sock 2>/dev/null | head -n 1)
[ -n "$sock" ] || { echo "sway did not start:"; cat "$work/sway.log"; exit 77; }
bus=$(as_user dbus-daemon --session --fork --print-address=1 --print-pid=1)
pids+=("$(echo "$bus" | sed -n 2p)")
session=(WAYLAND_DISPLAY=wayland-1 QT_QPA_PLATFORM=wayland SWAYSOCK="$sock"
         DBUS_SESSION_BUS_ADDRESS="$(echo "$bus" | sed -n 1p)")
windows() { as_user "${session[@]}" swaymsg -t get_tree | grep -c '"app_id": "org.horavia.Horavia"' || true; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
as_user_exec "${session[@]}" "$work/app/horavia" >"$work/first.log" 2>&1 &
pids+=($!)
for ((i = 0; i < 100; ++i)); do
    [ "$(windows)" = 1 ] && break
    sleep 0.05
done
[ "$(windows)" = 1 ] || fail "no Horavia window on the Wayland session: $(cat "$work/first.log")"

set +e
second=$(as_user "${session[@]}" XDG_ACTIVATION_TOKEN=token-of-this-start "$work/app/horavia" 2>&1)
rc=$?
set -e
[ "$rc" = 0 ] || fail "the second start ended with $rc: $second"
[[ "$second" == *"its window was brought to the front"* ]] || fail "the second start said: $second"
sleep 0.3
[ "$(windows)" = 1 ] || fail "$(windows) Horavia windows after the second start"
# Without a token no Wayland window comes forward, and the start says so.
set +e
untokened=$(as_user "${session[@]}" "$work/app/horavia" 2>&1)
set -e
[[ "$untokened" == *"could not be brought to the front without an activation token"* ]] ||
    fail "a second start without a token said: $untokened"

if [ -n "$client" ] && command -v grim >/dev/null && /usr/bin/python3 -c 'import PIL' 2>/dev/null; then
    # The window's place on the output, and which window has the focus, by pid.
    node() { # PID FIELD
        as_user "${session[@]}" swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
pid, field = int(sys.argv[1]), sys.argv[2]
def walk(n):
    if n.get("pid") == pid and n.get("app_id"):
        r = n["rect"]
        print({"rect": "%d %d" % (r["x"], r["y"]), "width": r["width"],
               "focused": "yes" if n.get("focused") else "no"}[field])
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$1" "$2"
    }
    first_pid=${pids[-1]}
    read -r wx wy <<<"$(node "$first_pid" rect)"
    # The Day edit, whose tooltip tells the date, sits 296,54 into the window's fixed layout.
    as_user "${session[@]}" grim "$work/away.png"
    as_user_exec "${session[@]}" "$work/client" pointer $((wx + 296)) $((wy + 54)) 4 >"$work/pointer.log" 2>&1 &
    pointer=$!
    sleep 2
    as_user "${session[@]}" grim "$work/hover.png"
    kill "$pointer" 2>/dev/null || true
    # The clocks tick inside the window: the tooltip is looked for beside it,
    # where it runs on past the window's right edge (the date's line is long)
    # and nothing else draws.
    read -r ww <<<"$(node "$first_pid" width)"
    beside=$(/usr/bin/python3 -c '
import sys
from PIL import Image, ImageChops
x, y = int(sys.argv[3]), int(sys.argv[4])
area = (x, y, x + 120, y + 60)
a, b = (Image.open(p).convert("RGB").crop(area) for p in sys.argv[1:3])
print("changed" if ImageChops.difference(a, b).getbbox() else "same")' "$work/away.png" "$work/hover.png" \
        $((wx + ww + 4)) $((wy + 54)))
    [ "$beside" = changed ] || fail "no tooltip where the pointer rests ($(cat "$work/pointer.log"))"

    # Another window, on other files, takes the focus; then the program is launched again.
    mkdir -p "$work/other/app" "$work/other/lib/horavia"
    cp -r "$work/app/." "$work/other/app/"
    cp "$work"/lib/horavia/*.so "$work/other/lib/horavia/"
    chown -R "$user:$user" "$work/other"
    as_user_exec "${session[@]}" "$work/other/app/horavia" >"$work/other.log" 2>&1 &
    pids+=($!)
    other_pid=$!
    for ((i = 0; i < 100; ++i)); do
        [ "$(node "$other_pid" focused)" = yes ] && break
        sleep 0.05
    done
    [ "$(node "$other_pid" focused)" = yes ] || fail "the other window did not take the focus"
    token=$(as_user "${session[@]}" "$work/client" token) || fail "the compositor made no activation token"
    as_user "${session[@]}" XDG_ACTIVATION_TOKEN="$token" "$work/app/horavia" >/dev/null 2>&1 ||
        fail "the launched second start failed"
    for ((i = 0; i < 100; ++i)); do
        [ "$(node "$first_pid" focused)" = yes ] && break
        sleep 0.05
    done
    [ "$(node "$first_pid" focused)" = yes ] || fail "the running window did not come forward with the token"
fi

if [ "$failures" -gt 0 ]; then
    echo "program log:"
    cat "$work/first.log"
    exit 1
fi
echo "Wayland session: the window opens natively and a second start hands it its token"
if [ -n "$client" ]; then
    echo "Wayland session: a tooltip shows, and a launched second start brings the window forward"
fi
