#!/usr/bin/env bash
# Horavia on Wayland, natively (Qt's Wayland platform), under a headless sway
# run as an unprivileged user, as a GNOME or KDE user's session would run it:
# the window opens with its desktop id, and a second start that carries an
# activation token hands it to the running window and ends, leaving one
# window. Skipped (77) without sway, Qt's Wayland platform or a way to run as
# another user.
# Usage: sway_session_test.sh APP_DIR   (the built program with its data beside it)
set -euo pipefail
app_dir=$1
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
printf 'output HEADLESS-1 resolution 1280x800\n' >"$work/sway.conf"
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

if [ "$failures" -gt 0 ]; then
    echo "program log:"
    cat "$work/first.log"
    exit 1
fi
echo "Wayland session: the window opens natively and a second start hands it its token"
