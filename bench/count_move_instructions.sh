#!/usr/bin/env bash
# Instructions per pointer move over the map, counted by callgrind, for
# Horavia beside the work floor (horavia_floor --work: the bare window plus
# only the work whose result the user sees), and with -c a second Horavia
# (an older build, say) beside them. Counted instructions do not depend on how
# busy the machine is, so a few runs give a figure that CPU time cannot.
#
# Each program runs under `valgrind --tool=callgrind` in Xvfb, from a fresh
# copy of the shipped data, in a clean environment with a private fontconfig
# cache. Once its window is up and focused and the pointer rests on the map,
# callgrind_control zeroes the counters; MOVES paced xdotool moves go across
# the map (rows back and forth, as measure_whole.sh moves) and the counters
# are dumped. The pointer then leaves the window, the counters are zeroed
# again, and after an idle stretch as long as the moves took they are dumped
# once more. Per move is (instructions with moves - instructions idle) / MOVES:
# what the moves cost beyond the timer and whatever else runs meanwhile. Both
# stretches lie inside one minute of the clock, so that the clocks' and the
# title's change at a new minute counts in neither. The
# pace is slow enough for the program to finish each move under valgrind
# before the next arrives, so that no two moves reach it as one. Each figure
# is printed as min-max (median) over the runs, with Horavia's ratio to the
# work floor. Nothing here is a pass or fail: it only counts.
#
# Usage: bench/count_move_instructions.sh [-n RUNS] [-m MOVES] [-p PACE_MS]
#                                         [-b BUILD_DIR] [-a HORAVIA] [-c OTHER] [-k]
#   -n runs of each program (3)         -m pointer moves (200)
#   -p pause between moves in ms (60)   -b build tree with the floor (build/bench)
#   -a the Horavia executable (BUILD_DIR/app/horavia)
#   -c another Horavia executable to count beside it (none)
#   -k keep the work folder with the callgrind files and logs
# Build first: cmake --preset bench && cmake --build --preset bench
# Where the instructions go: callgrind_annotate on a kept file (-k), such as
#   callgrind_annotate --inclusive=yes WORK/horavia.1.moves | head -60
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=3
moves=200
pace_ms=60
build=$root/build/bench
app=
other=
keep=0
# shellcheck source=bench/whole_program.sh
source "$root/bench/whole_program.sh"
read_options "n:m:p:c:" "$@"
app=${app:-$build/app/horavia}
floor=$build/bench/floor/horavia_floor

need Xvfb xvfb
need xdotool xdotool
need valgrind valgrind
need callgrind_control valgrind
need fc-cache fontconfig
needs_met
need_built "$app" "$floor" ${other:+"$other"}

session_start /tmp/horavia-count.XXXXXX
pristine_copy "$app" "$work/horavia"
if [ -n "$other" ]; then pristine_copy "$other" "$work/other"; fi
mkdir -p "$work/work/pristine" && cp -p "$root"/shipped/* "$work/work/pristine/"

# The instructions of a callgrind dump.
instructions() {
    awk '/^(summary|totals):/ { print $2; exit }' "$1"
}
# callgrind_control dumps into the next numbered file: wait for it to appear.
dump() {  # pid, file prefix, number, name to give it
    callgrind_control -d "$1" >/dev/null 2>&1
    for _ in $(seq 500); do
        [ -s "$2.$3" ] && grep -q '^totals:\|^summary:' "$2.$3" && break
        sleep 0.02
    done
    mv "$2.$3" "$4"
}

# One run of one program; appends "per_move moves_ir idle_ir" to $work/KIND.dat.
count() {
    local kind=$1 round=$2
    shift 2
    local dir=$work/$kind
    rm -rf "$dir/app" && cp -rp "$dir/pristine" "$dir/app"
    xdotool mousemove 0 0
    local out=$dir/cg.$round
    "${run_env[@]}" valgrind --tool=callgrind --callgrind-out-file="$out" "$@" \
        >"$dir/log.$round" 2>&1 &
    local pid=$!
    running=$pid
    local win=
    for _ in $(seq 600); do  # valgrind starts slowly
        win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        [ -n "$win" ] && break
        sleep 0.1
    done
    if [ -z "$win" ]; then
        echo "$kind: no window within 60 s (see $dir/log.$round)" >&2
        exit 1
    fi
    local wx wy wh
    eval "$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^X=/wx=/p; s/^Y=/wy=/p; s/^HEIGHT=/wh=/p')"
    xdotool windowfocus "$win"
    sleep 4  # its first paints, and those of becoming active, under valgrind
    local path
    path=$(move_path "$wx" "$wy" "$wh" "$moves" "$pace_ms")
    # Both stretches fall inside one minute of the clock: the change of
    # minute writes the clocks and the title, and would count in whichever
    # stretch it fell in. They start at the minute's fourth second.
    local s
    s=$((10#$(date +%S)))
    sleep $(((64 - s) % 60)).5
    # Onto the path's first point, where the map takes the focus it wants; not
    # long enough for the map's tooltip (0.7 s), whose window would follow the
    # pointer and have the map repainted around it on every move.
    # shellcheck disable=SC2086  # the path is a list of xdotool commands
    xdotool ${path%% sleep*}
    sleep 0.3
    callgrind_control -z "$pid" >/dev/null 2>&1
    local t0 t1
    t0=$(date +%s%N)
    # shellcheck disable=SC2086
    xdotool $path
    sleep 0.3  # the last move's repaint
    t1=$(date +%s%N)
    dump "$pid" "$out" 1 "$dir/$kind.$round.moves"
    xdotool mousemove 0 0  # off the window, before the map's tooltip could show
    sleep 1
    callgrind_control -z "$pid" >/dev/null 2>&1
    sleep "$(awk -v d="$((t1 - t0))" 'BEGIN { printf "%.3f", d / 1e9 }')"
    dump "$pid" "$out" 2 "$dir/$kind.$round.idle"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    running=
    local m i
    m=$(instructions "$dir/$kind.$round.moves")
    i=$(instructions "$dir/$kind.$round.idle")
    echo "$(((m - i) / moves)) $m $i" >>"$work/$kind.dat"
    sleep 1
}

run_horavia() { count horavia "$1" "$work/horavia/app/$(basename "$app")"; }
run_other() { count other "$1" "$work/other/app/$(basename "$other")"; }
run_work() { count work "$1" "$floor" --work "$work/work/pristine"; }

kinds=(horavia work)
if [ -n "$other" ]; then kinds=(horavia other work); fi
echo "Horavia:    $app"
if [ -n "$other" ]; then echo "beside it:  $other"; fi
echo "work floor: $floor --work"
echo "$runs interleaved runs under callgrind, $moves moves every $pace_ms ms, Xvfb $DISPLAY"
for r in $(seq "$runs"); do
    n=${#kinds[@]}
    for j in $(seq 0 $((n - 1))); do "run_${kinds[$(((r + j) % n))]}" "$r"; done
    echo "run $r of $runs done" >&2
done

echo
printf '%-16s %-28s %-34s %s\n' "program" "instructions per move" "with moves / idle (median)" "to work floor"
read -r _ _ wmed <<<"$(summary "$work/work.dat" 1)"
for k in "${kinds[@]}"; do
    read -r lo hi med <<<"$(summary "$work/$k.dat" 1)"
    read -r _ _ mm <<<"$(summary "$work/$k.dat" 2)"
    read -r _ _ im <<<"$(summary "$work/$k.dat" 3)"
    label=$k
    [ "$k" = other ] && label="beside it (-c)"
    [ "$k" = work ] && label="work floor"
    printf '%-16s %-28s %-34s %s\n' "$label" \
        "$(awk -v a="$lo" -v b="$hi" -v c="$med" 'BEGIN { printf "%.1fk-%.1fk (%.1fk)", a / 1e3, b / 1e3, c / 1e3 }')" \
        "$(awk -v a="$mm" -v b="$im" 'BEGIN { printf "%.1fM / %.1fM", a / 1e6, b / 1e6 }')" \
        "$(awk -v a="$med" -v b="$wmed" 'BEGIN { if (b + 0 != 0) printf "%.3f", a / b; else printf "-" }')"
done
