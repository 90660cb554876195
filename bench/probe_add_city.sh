#!/usr/bin/env bash
# Resident memory of Horavia around Add City with a search in its find field:
# what the dialog takes open, what the catalogue adds while it is searched,
# and what stays once the dialog is closed, after a first and a second
# opening.
#
# Each run starts Horavia under Xvfb with openbox (so that keys reach the
# window that has the focus), from a fresh copy of the shipped data with the
# settings file a first start writes, in a clean environment with a private
# fontconfig cache (as measure_whole.sh runs it). Its memory is read from
# /proc/PID/smaps_rollup: 2 s after the start; after a first key (Shift),
# which makes the toolkit build its keyboard map; with Add City open (Ctrl+A);
# after "po" and then "rto" were typed in its find field; after the dialog
# was closed (Escape, twice: the first closes the drop-down); and after a second opening with the same search,
# closed again. Each reading comes 1.5 s after the step, once the window has
# settled. Each figure is min-max (median) over the runs, with its
# difference from the figure at 2 s. Nothing here is a pass or fail: it only
# measures.
#
# Usage: bench/probe_add_city.sh [-n RUNS] [-b BUILD_DIR] [-a HORAVIA] [-k]
#   -n runs (3)    -b build tree (build/bench)
#   -a the Horavia executable (BUILD_DIR/app/horavia)
#   -k keep the work folder with the logs and each reading's smaps
# Build first: cmake --preset bench && cmake --build --preset bench
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/whole_program.sh
source "$root/bench/whole_program.sh"
runs=3
build=$root/build/bench
app=
keep=0
read_options "n:" "$@"
app=${app:-$build/app/horavia}

need Xvfb xvfb
need xdotool xdotool
need openbox openbox
need fc-cache fontconfig
needs_met
need_built "$app"

session_start /tmp/horavia-add-city.XXXXXX
pristine_copy "$app" "$work/horavia"
"${run_env[@]}" openbox >"$work/openbox.log" 2>&1 &
xvfb_session_pids+=($!)
sleep 1

# Each reading keeps the whole smaps beside it (with -k: which mappings hold what).
rss_kib() {  # pid, name of the reading
    cp /proc/"$1"/smaps "$work/smaps.$2"
    awk '/^Rss:/ { print $2 }' /proc/"$1"/smaps_rollup
}

dir=$work/horavia
start() {
    rm -rf "$dir/app" && cp -rp "$dir/pristine" "$dir/app"
    "${run_env[@]}" "$dir/app/$(basename "$app")" >"$dir/log" 2>&1 &
    running=$!
}
stop() {
    kill "$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || true
    running=
    sleep 1 # Xvfb tears the last client down before the next starts
}

# The settings file a first start writes, read by every later start.
start
window_of "$running" >/dev/null
sleep 1
stop
cp -p "$dir"/app/*.ini "$dir/pristine/"

# Opens Add City, searches, reads the memory open and searched, closes it.
add_city_round() {  # window, round -> "open searched closed" in KiB
    local open searched
    xdotool windowactivate --sync "$1" key --clearmodifiers ctrl+a
    visible_named "Add City"
    settle
    open=$(rss_kib "$running" "$r.$2.open")
    xdotool type --delay 150 po
    sleep 0.3
    xdotool type --delay 150 rto
    settle
    searched=$(rss_kib "$running" "$r.$2.searched")
    # The first Escape closes the drop-down, the second the dialog.
    xdotool key --clearmodifiers Escape
    sleep 0.3
    xdotool key --clearmodifiers Escape
    gone_named "Add City"
    settle
    echo "$open $searched $(rss_kib "$running" "$r.$2.closed")"
}

probe() {
    start
    local win line
    win=$(window_of "$running")
    sleep 2
    line=$(rss_kib "$running" "$r.at2s")
    # The first key the program gets builds its keyboard map: read apart
    # from what the dialog costs.
    xdotool windowactivate --sync "$win" key --clearmodifiers shift
    settle
    line="$line $(rss_kib "$running" "$r.key")"
    line="$line $(add_city_round "$win" 1)"
    line="$line $(add_city_round "$win" 2)"
    echo "$line" >>"$work/horavia.dat"
    stop
}

echo "Horavia: $app"
echo "$runs runs, Xvfb $DISPLAY with openbox"
for r in $(seq "$runs"); do
    probe
    echo "run $r of $runs done" >&2
done

mib() { awk -v a="$1" -v b="$2" -v c="$3" 'BEGIN { printf "%.2f-%.2f (%.2f) MiB", a / 1024, b / 1024, c / 1024 }'; }
read -r _ _ base <<<"$(summary "$work/horavia.dat" 1)"
echo
printf '%-44s %-28s %s\n' "resident memory" "min-max (median)" "above the figure at 2 s"
labels=("at 2 s" "after a first key (Shift) in the window" "Add City open" "searched (\"po\", then \"porto\")" "Add City closed"
    "open again" "searched again" "closed again")
for c in 1 2 3 4 5 6 7 8; do
    read -r lo hi med <<<"$(summary "$work/horavia.dat" "$c")"
    printf '%-44s %-28s %s\n' "${labels[$((c - 1))]}" "$(mib "$lo" "$hi" "$med")" \
        "$(awk -v m="$med" -v b="$base" 'BEGIN { printf "%+.2f MiB", (m - b) / 1024 }')"
done
