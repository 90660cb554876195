#!/usr/bin/env bash
# Wake-ups of Horavia in the background, over all its threads, per minute.
#
# The program runs under Xvfb from a fresh copy of the shipped data, in a clean
# environment with a private fontconfig cache (as measure_whole.sh runs it).
# Once its first frame is out, a dummy window takes the focus (so the program
# is in the background, its window shown), or with -m a window manager
# (openbox) minimises it. After a settling stretch (the toolkit's one-off
# clean-ups after a start: its picture cache is trimmed 30 s after it was
# first filled), the program's threads are followed by `strace -f -tt` for
# the idle stretch. A wake-up is a burst of system calls, of any of its
# threads, with at least 100 ms of silence before it: one turn of the program
# out of sleep, however many threads it takes. Each burst is listed with its
# second of the minute, its threads (by /proc/PID/task/TID/comm) and its first
# call, so that what woke it can be found; the context switches of every
# thread (/proc/PID/task/*/status) over an untraced stretch as long, just
# before the traced one, are given beside it.
# With -s the program has a session bus and the accessibility bus, with Qt's
# accessibility bridge on, as on a desktop.
# Nothing here is a pass or fail: it only counts.
#
# Usage: bench/count_wakeups.sh [-i IDLE_S] [-w SETTLE_S] [-s] [-m] [-b BUILD_DIR] [-a HORAVIA] [-k]
#   -i idle stretch followed, in seconds (120), twice: untraced, traced
#   -w settling stretch after the first frame, in seconds (35)
#   -s with a session bus, the accessibility bus and the bridge
#   -m minimised (under openbox) instead of shown behind another window
#   -b build tree with the watcher (build/bench)
#   -a the Horavia executable (BUILD_DIR/app/horavia)
#   -k keep the work folder with the trace and logs
# Build first: cmake --preset bench && cmake --build --preset bench
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
idle=120
settle=35
bus=0
minimise=0
build=$root/build/bench
app=
keep=0
# shellcheck source=bench/whole_program.sh
source "$root/bench/whole_program.sh"
own_option() {  # letter value
    case $1 in
    i) idle=$2 ;;
    w) settle=$2 ;;
    s) bus=1 ;;
    m) minimise=1 ;; # not the moves of the other scripts: this one moves nothing
    *) return 1 ;;
    esac
}
read_options "i:w:sm" "$@"
app=${app:-$build/app/horavia}
watch=$build/bench/damage_watch

need Xvfb xvfb
need xdotool xdotool
need strace strace
need fc-cache fontconfig
if [ "$minimise" = 1 ]; then need openbox openbox; fi
if [ "$bus" = 1 ]; then
    need dbus-daemon dbus-daemon
    [ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
fi
needs_met
need_built "$app" "$watch"

session_start /tmp/horavia-wakeups.XXXXXX
pristine_copy "$app" "$work"
cp -rp "$work/pristine" "$work/app"

if [ "$bus" = 1 ]; then
    dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$work/bus"
    bus_address=$(sed -n 1p "$work/bus")
    xvfb_session_pids+=("$(sed -n 2p "$work/bus")")
    env DBUS_SESSION_BUS_ADDRESS="$bus_address" /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 \
        >"$work/a11y.log" 2>&1 &
    xvfb_session_pids+=($!)
    run_env+=(DBUS_SESSION_BUS_ADDRESS="$bus_address" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    sleep 1
fi
if [ "$minimise" = 1 ]; then
    "${run_env[@]}" openbox >"$work/openbox.log" 2>&1 &
    xvfb_session_pids+=($!)
    sleep 1
fi

if [ "$minimise" = 1 ]; then
    # Under a window manager the watcher sees the frame, not the program's
    # window: the program starts on its own and its window is looked for.
    "${run_env[@]}" "$work/app/$(basename "$app")" >"$work/log" 2>&1 &
    pid=$!
    xvfb_session_pids+=("$pid")
    win=
    for _ in $(seq 300); do
        win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        [ -n "$win" ] && break
        sleep 0.1
    done
    if [ -z "$win" ]; then
        echo "no window within 30 s (see $work/log)" >&2
        exit 1
    fi
    sleep 1
    xdotool windowminimize "$win"
else
    "${run_env[@]}" "$watch" --dummy -- "$work/app/$(basename "$app")" >"$work/watch" 2>"$work/log" &
    xvfb_session_pids+=($!)
    for _ in $(seq 3000); do
        grep -q '^first_damage' "$work/watch" && break
        sleep 0.01
    done
    if ! grep -q '^first_damage' "$work/watch"; then
        echo "no painted frame within 30 s (see $work/log)" >&2
        exit 1
    fi
    pid=$(awk '/^pid/ { print $2 }' "$work/watch")
    xdotool windowfocus "$(awk '/^dummy/ { print $2 }' "$work/watch")"
fi
sleep "$settle"

switches() {  # "comm voluntary involuntary" per thread
    local t
    for t in /proc/"$pid"/task/*; do
        printf '%s %s\n' "$(basename "$t")" "$(awk '/^voluntary_ctxt/ { v = $2 } /^nonvoluntary_ctxt/ { n = $2 }
            END { print v, n }' "$t/status")"
    done
}
# First the context switches alone (a tracer's stops would add its own), then the trace.
switches >"$work/switches.before"
sleep "$idle"
switches >"$work/switches.after"
timeout "$idle" strace -f -tt -qq -o "$work/trace" -p "$pid" 2>/dev/null || true

declare -A names
for t in /proc/"$pid"/task/*; do names[$(basename "$t")]=$(cat "$t/comm"); done
thread_names=""
for t in "${!names[@]}"; do thread_names+="$t=${names[$t]} "; done

echo "Horavia: $app"
echo "$( [ "$minimise" = 1 ] && echo minimised || echo "shown behind another window" )," \
    "$( [ "$bus" = 1 ] && echo "session bus and accessibility bridge" || echo "no session bus" )," \
    "${settle} s settled, ${idle} s followed"
echo
echo "wake-ups (bursts of system calls after >= 100 ms of silence):"
# Lines: TID HH:MM:SS.micro call... ; the first 0.2 s is strace attaching.
awk -v names="$thread_names" -v idle="$idle" '
    BEGIN { n = split(names, kv, " "); for (i = 1; i <= n; ++i) { split(kv[i], p, "="); comm[p[1]] = p[2] } }
    {
        split($2, hms, ":"); t = hms[1] * 3600 + hms[2] * 60 + hms[3]
        if (NR == 1) start = t
        if (t - start < 0.2) { last = t; next }
        if (count == 0 || t - last >= 0.1) {
            if (count > 0) print line " threads:" who
            ++count; who = ""; delete seen
            call = ($3 == "<...") ? $4 : $3; sub(/\(.*/, "", call)
            line = sprintf("  %2d. %s (second %05.2f)  first call %s", count, $2, hms[3], call)
        }
        if (!($1 in seen)) { seen[$1] = 1; who = who " " (($1 in comm) ? comm[$1] : $1) }
        last = t
    }
    END {
        if (count > 0) print line " threads:" who
        printf "total %d over %d s: %.2f a minute\n", count, idle, count * 60 / idle
    }' "$work/trace"
echo
echo "context switches over an untraced stretch as long, before the traced one (voluntary + involuntary):"
join "$work/switches.before" "$work/switches.after" | while read -r tid v0 n0 v1 n1; do
    printf '  %-18s %d\n' "${names[$tid]:-$tid}" $((v1 - v0 + n1 - n0))
done
