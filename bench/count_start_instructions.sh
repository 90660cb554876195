#!/usr/bin/env bash
# Instructions from exec to the first painted frame, counted by callgrind, for
# Horavia beside the bare floor and the work floor (bench/floor), and with -c
# a second Horavia (an older build, say). Counted instructions do not depend
# on how busy the machine is, so one or two runs settle what wall time on a
# loaded machine cannot.
#
# Each program runs under `valgrind --tool=callgrind` in Xvfb, from a fresh
# copy of the shipped data, in a clean environment with a private fontconfig
# cache (as measure_whole.sh runs them). Callgrind dumps its counters just
# before the program first sends a picture to the X server (the first call of
# xcb_shm_put_image or xcb_put_image, which is how Qt's backing store puts a
# painted frame on the screen); that first dump is the count, and the program
# is then ended. Horavia is counted twice: as a returning user starts it (with
# the settings file a first start writes, which is what every later start
# reads) and as a first start (no settings file: the home city is worked out
# from the system's zone); a build beside it (-c) starts as a returning user
# does, with the same settings file; with -l a returning user's start under
# another locale is counted beside them (its translations are read at start).
# Each figure is min-max (median) over the runs, with
# the ratio to both floors. Nothing here is a pass or fail: it only counts.
#
# Usage: bench/count_start_instructions.sh [-n RUNS] [-b BUILD_DIR] [-a HORAVIA] [-c OTHER] [-l LOCALE] [-k]
#   -n runs of each program (3)       -b build tree with the floor (build/bench)
#   -a the Horavia executable (BUILD_DIR/app/horavia)
#   -c another Horavia executable to count beside it (none)
#   -l a locale to count a start under beside the others, such as de_DE.UTF-8 (none)
#   -k keep the work folder with the callgrind files and logs
# Build first: cmake --preset bench && cmake --build --preset bench
# Where the instructions go: callgrind_annotate on a kept file (-k), such as
#   callgrind_annotate --inclusive=yes WORK/horavia/horavia.1.start | head -60
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=3
build=$root/build/bench
app=
other=
lang=
keep=0
# shellcheck source=bench/whole_program.sh
source "$root/bench/whole_program.sh"
read_options "n:c:l:" "$@"
app=${app:-$build/app/horavia}
floor=$build/bench/floor/horavia_floor

need Xvfb xvfb
need xdotool xdotool
need valgrind valgrind
need fc-cache fontconfig
needs_met
need_built "$app" "$floor" ${other:+"$other"}

session_start /tmp/horavia-start.XXXXXX
pristine_copy "$app" "$work/horavia"
pristine_copy "$app" "$work/first"
if [ -n "$lang" ]; then pristine_copy "$app" "$work/translated"; fi
if [ -n "$other" ]; then pristine_copy "$other" "$work/other"; fi
for k in floor work; do mkdir -p "$work/$k/pristine" && cp -p "$root"/shipped/* "$work/$k/pristine/"; done

# One run; appends the instructions to the first frame to $work/KIND.dat.
count() {
    local kind=$1 round=$2
    shift 2
    local dir=$work/$kind
    rm -rf "$dir/app" && cp -rp "$dir/pristine" "$dir/app"
    local out=$dir/cg.$round
    "${run_env[@]}" "${count_env[@]}" valgrind --tool=callgrind --callgrind-out-file="$out" \
        --dump-before='xcb_shm_put_image*' --dump-before='xcb_put_image*' "$@" >"$dir/log.$round" 2>&1 &
    local pid=$!
    running=$pid
    for _ in $(seq 1200); do
        [ -s "$out.1" ] && grep -q '^totals:\|^summary:' "$out.1" && break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    running=
    if ! grep -q '^totals:\|^summary:' "$out.1" 2>/dev/null; then
        echo "$kind: no frame within 60 s (see $dir/log.$round)" >&2
        exit 1
    fi
    mv "$out.1" "$dir/$kind.$round.start"
    rm -f "$out" "$out".*
    awk '/^(summary|totals):/ { print $2; exit }' "$dir/$kind.$round.start" >>"$work/$kind.dat"
    sleep 1
}

# The settings file a first start writes, so that the returning user's
# start reads what every later start reads.
settings_of_a_first_start() {
    local dir=$work/horavia
    cp -rp "$dir/pristine" "$dir/app"
    "${run_env[@]}" "$dir/app/$(basename "$app")" >"$dir/log.first" 2>&1 &
    local pid=$!
    running=$pid
    for _ in $(seq 300); do
        xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 1
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    running=
    for f in "$dir"/app/*.ini; do
        cp -p "$f" "$dir/pristine/"
        if [ -n "$other" ]; then cp -p "$f" "$work/other/pristine/"; fi
        if [ -n "$lang" ]; then cp -p "$f" "$work/translated/pristine/"; fi
    done
    rm -rf "$dir/app"
    sleep 1
}
settings_of_a_first_start

run_horavia() { count horavia "$1" "$work/horavia/app/$(basename "$app")"; }
run_first() { count first "$1" "$work/first/app/$(basename "$app")"; }
run_other() { count other "$1" "$work/other/app/$(basename "$other")"; }
count_env=() # assignments for env, after the clean environment's own
run_translated() {
    count_env=(LANG="$lang")
    count translated "$1" "$work/translated/app/$(basename "$app")"
    count_env=()
}
run_floor() { count floor "$1" "$floor" "$work/floor/pristine/world.bmp"; }
run_work() { count work "$1" "$floor" --work "$work/floor/pristine"; }

kinds=(horavia first floor work)
if [ -n "$other" ]; then kinds=(horavia other first floor work); fi
if [ -n "$lang" ]; then kinds+=(translated); fi
echo "Horavia:    $app"
if [ -n "$other" ]; then echo "beside it:  $other"; fi
echo "floors:     $floor (bare, and --work)"
echo "$runs interleaved runs under callgrind, Xvfb $DISPLAY"
for r in $(seq "$runs"); do
    n=${#kinds[@]}
    for j in $(seq 0 $((n - 1))); do "run_${kinds[$(((r + j) % n))]}" "$r"; done
    echo "run $r of $runs done" >&2
done

echo
printf '%-26s %-30s %-9s %s\n' "program" "instructions to first frame" "to bare" "to work"
read -r _ _ bmed <<<"$(summary "$work/floor.dat" 1)"
read -r _ _ wmed <<<"$(summary "$work/work.dat" 1)"
for k in "${kinds[@]}"; do
    read -r lo hi med <<<"$(summary "$work/$k.dat" 1)"
    case $k in
    horavia) label="Horavia" ;;
    first) label="Horavia, first start" ;;
    other) label="beside it (-c)" ;;
    translated) label="Horavia, $lang" ;;
    floor) label="bare floor" ;;
    work) label="work floor" ;;
    esac
    printf '%-26s %-30s %-9s %s\n' "$label" \
        "$(awk -v a="$lo" -v b="$hi" -v c="$med" 'BEGIN { printf "%.1fM-%.1fM (%.1fM)", a / 1e6, b / 1e6, c / 1e6 }')" \
        "$(awk -v a="$med" -v b="$bmed" 'BEGIN { printf "%.3f", a / b }')" \
        "$(awk -v a="$med" -v b="$wmed" 'BEGIN { printf "%.3f", a / b }')"
done
