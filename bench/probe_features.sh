#!/usr/bin/env bash
# Resident memory of Horavia before and after each feature a person opens and
# closes: the Plan dialog, the World Clocks window and day and night, with the
# floors' figures beside it.
#
# Each run starts Horavia under Xvfb with openbox (so that keys reach the
# window that has the focus), from a fresh copy of the shipped data with the
# settings file a first start writes, in a clean environment with a private
# fontconfig cache (as measure_whole.sh runs it). Its memory is read from
# /proc/PID/smaps_rollup: 2 s after the start; after the Plan dialog was
# opened (Ctrl+P) and closed (Escape); after the World Clocks window was
# opened from the Options menu and closed (Escape); with day and night on
# (Options, Day and Night); and after it was turned off again. Each reading
# comes 1.5 s after the step, once the window has settled. The bare and the
# work floor (bench/floor) are read at 2 s in the same runs, interleaved.
# With -l, a start under another locale (its translations read at start) is
# read at 2 s beside them. Each figure is min-max (median) over the runs,
# with its difference from Horavia's figure at 2 s. Nothing here is a pass
# or fail: it only measures.
#
# Usage: bench/probe_features.sh [-n RUNS] [-l LOCALE] [-b BUILD_DIR] [-a HORAVIA] [-k]
#   -n runs (3)    -b build tree with the floor (build/bench)
#   -l a locale to start under beside the others, such as de_DE.UTF-8 (none)
#   -a the Horavia executable (BUILD_DIR/app/horavia)
#   -k keep the work folder with the logs
# Build first: cmake --preset bench && cmake --build --preset bench
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=3
build=$root/build/bench
app=
lang=
keep=0
# shellcheck source=bench/whole_program.sh
source "$root/bench/whole_program.sh"
read_options "n:l:" "$@"
app=${app:-$build/app/horavia}
floor=$build/bench/floor/horavia_floor

need Xvfb xvfb
need xdotool xdotool
need openbox openbox
need fc-cache fontconfig
needs_met
need_built "$app" "$floor"

session_start /tmp/horavia-probe.XXXXXX
pristine_copy "$app" "$work/horavia"
mkdir -p "$work/floor/pristine" && cp -p "$root"/shipped/* "$work/floor/pristine/"
"${run_env[@]}" openbox >"$work/openbox.log" 2>&1 &
xvfb_session_pids+=($!)
sleep 1

rss_kib() { awk '/^Rss:/ { print $2 }' /proc/"$1"/smaps_rollup; }

start_env=() # assignments for env, after the clean environment's own
start() {  # dir, program, args... -> pid in $running
    local dir=$1
    shift
    rm -rf "$dir/app" && cp -rp "$dir/pristine" "$dir/app"
    "${run_env[@]}" "${start_env[@]}" "$@" >"$dir/log" 2>&1 &
    running=$!
}
stop() {
    kill "$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || true
    running=
    sleep 1 # Xvfb tears the last client down before the next starts
}

# The settings file a first start writes, read by every later start.
dir=$work/horavia
start "$dir" "$dir/app/$(basename "$app")"
window_of "$running" >/dev/null
sleep 1
stop
cp -p "$dir"/app/*.ini "$dir/pristine/"

# One run of Horavia: "at2s plan world_clocks day_night_on day_night_off" in KiB.
probe_horavia() {
    start "$dir" "$dir/app/$(basename "$app")"
    local pid=$running win line
    win=$(window_of "$pid")
    sleep 2
    line=$(rss_kib "$pid")

    xdotool windowactivate --sync "$win" key --clearmodifiers ctrl+p
    visible_named "Plan a Meeting"
    settle
    xdotool key --clearmodifiers Escape
    gone_named "Plan a Meeting"
    settle
    line="$line $(rss_kib "$pid")"

    xdotool windowactivate --sync "$win" key --clearmodifiers alt+o w
    visible_named "World Clocks"
    settle
    xdotool key --clearmodifiers Escape
    gone_named "World Clocks"
    settle
    line="$line $(rss_kib "$pid")"

    xdotool windowactivate --sync "$win" key --clearmodifiers alt+o n
    settle
    line="$line $(rss_kib "$pid")"
    xdotool windowactivate --sync "$win" key --clearmodifiers alt+o n
    settle
    line="$line $(rss_kib "$pid")"
    echo "$line" >>"$work/horavia.dat"
    stop
}
# One start under the -l locale: its memory at 2 s.
probe_translated() {
    start_env=(LANG="$lang")
    start "$dir" "$dir/app/$(basename "$app")"
    start_env=()
    window_of "$running" >/dev/null
    sleep 2
    rss_kib "$running" >>"$work/translated.dat"
    stop
}
probe_floor() {  # kind, args...
    local kind=$1
    shift
    start "$work/floor" "$floor" "$@"
    window_of "$running" >/dev/null
    sleep 2
    rss_kib "$running" >>"$work/$kind.dat"
    stop
}

echo "Horavia: $app"
echo "floors:  $floor (bare, and --work)"
echo "$runs interleaved runs, Xvfb $DISPLAY with openbox"
for r in $(seq "$runs"); do
    probe_horavia
    if [ -n "$lang" ]; then probe_translated; fi
    probe_floor floor "$work/floor/pristine/world.bmp"
    probe_floor work --work "$work/floor/pristine"
    echo "run $r of $runs done" >&2
done

mib() { awk -v a="$1" -v b="$2" -v c="$3" 'BEGIN { printf "%.1f-%.1f (%.1f) MiB", a / 1024, b / 1024, c / 1024 }'; }
read -r _ _ base <<<"$(summary "$work/horavia.dat" 1)"
echo
printf '%-42s %-26s %s\n' "resident memory" "min-max (median)" "above Horavia at 2 s"
labels=("Horavia at 2 s" "after the Plan dialog, closed" "after the World Clocks, closed"
    "with day and night on" "after day and night, off again")
for c in 1 2 3 4 5; do
    read -r lo hi med <<<"$(summary "$work/horavia.dat" "$c")"
    printf '%-42s %-26s %s\n' "${labels[$((c - 1))]}" "$(mib "$lo" "$hi" "$med")" \
        "$(awk -v m="$med" -v b="$base" 'BEGIN { printf "%+.2f MiB", (m - b) / 1024 }')"
done
kinds=(floor work)
if [ -n "$lang" ]; then kinds=(translated floor work); fi
for k in "${kinds[@]}"; do
    read -r lo hi med <<<"$(summary "$work/$k.dat" 1)"
    case $k in
    translated) label="Horavia under $lang at 2 s" ;;
    floor) label="bare floor at 2 s" ;;
    work) label="work floor at 2 s" ;;
    esac
    printf '%-42s %-26s %s\n' "$label" \
        "$(mib "$lo" "$hi" "$med")" \
        "$(awk -v m="$med" -v b="$base" 'BEGIN { printf "%+.2f MiB", (m - b) / 1024 }')"
done
