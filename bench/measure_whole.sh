#!/usr/bin/env bash
# Whole-program figures for Horavia beside two floors built from bench/floor:
# the bare floor, a bare Qt window of the same shape that costs what the
# toolkit costs, and the work floor (horavia_floor --work), that window plus
# only the work whose result the user sees: the layout's fonts, the data files,
# the map surface and its markers, and per pointer move the nearest city and,
# only when it changes, the location line, the There clock's edits and labels
# and two marker rectangles. The bare floor is the limit of start-up, memory
# and idle figures; the work floor the limit of the pointer move's. All
# measured from outside under Xvfb:
#   - time from exec to the first painted frame (damage_watch: an X damage
#     watch set up before the exec), and to the window's map;
#   - resident and private memory 2 s after the start (/proc/PID/smaps_rollup);
#   - CPU time and wake-ups (voluntary + involuntary context switches of all
#     threads) over an idle stretch with the window focused (Qt's application
#     state active) and with a dummy window focused (inactive), plus how many
#     repaints reached the screen meanwhile;
#   - CPU time, wake-ups and screen area repainted per pointer move, over paced
#     moves across the map.
# The programs run interleaved, each from a fresh copy of its files, in a
# clean environment with a private fontconfig cache and runtime folder. Each
# figure is printed for each as min-max (median) over the runs, with the
# ratios of Horavia's median to both floors' and which floor is its limit.
# With -c a second Horavia (an older build, say) runs interleaved too, its
# figures in a column of their own, so that a change is measured side by side.
# Nothing here is a pass or fail: it only measures.
#
# Usage: bench/measure_whole.sh [-n RUNS] [-i IDLE_S] [-m MOVES] [-p PACE_MS]
#                               [-b BUILD_DIR] [-a HORAVIA] [-c OTHER] [-w PICTURE] [-k]
#   -n runs of each program (5)         -i idle stretch in seconds (60)
#   -m pointer moves (1000)             -p pause between moves in ms (10)
#   -b build tree with the floor and the watcher (build/bench)
#   -a the Horavia executable (BUILD_DIR/app/horavia)
#   -c another Horavia executable to measure beside it (none)
#   -w a map picture every program reads in place of the shipped world.bmp
#   -k keep the work folder with every raw figure and log
# Build first: cmake --preset bench && cmake --build --preset bench
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=5
idle=60
moves=1000
pace_ms=10
build=$root/build/bench
app=
other=
picture=
keep=0
# shellcheck source=bench/whole_program.sh
source "$root/bench/whole_program.sh"
own_option() {  # letter value
    case $1 in
    i) idle=$2 ;;
    w) picture=$2 ;;
    *) return 1 ;;
    esac
}
read_options "n:i:m:p:c:w:" "$@"
app=${app:-$build/app/horavia}
watch=$build/bench/damage_watch
floor=$build/bench/floor/horavia_floor

# --- what it needs ------------------------------------------------------------
need Xvfb xvfb
need xdotool xdotool
need fc-cache fontconfig
need awk mawk
needs_met
need_built "$app" "$watch" "$floor" ${other:+"$other"}
if [ ! -r /proc/self/smaps_rollup ] || [ ! -r /proc/self/schedstat ]; then
    echo "this kernel has no /proc/PID/smaps_rollup or schedstat" >&2
    exit 1
fi

# --- a private, quiet environment ---------------------------------------------
# A free display and a private runtime folder; DISPLAY and XDG_RUNTIME_DIR are exported.
session_start /tmp/horavia-measure.XXXXXX
pristine_copy "$app" "$work" "$picture"
if [ -n "$other" ]; then pristine_copy "$other" "$work/other" "$picture"; fi
app_name=$(basename "$app")
other_name=$(basename "${other:-x}")

# --- reading a running program ------------------------------------------------
cpu_ns() {  # run time of all its threads
    local sum=0 t f
    for f in /proc/"$1"/task/*/schedstat; do
        read -r t _ <"$f" && sum=$((sum + t))
    done
    echo "$sum"
}
wakeups() {  # context switches of all its threads
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { s += $2 } END { print s + 0 }'
}
# Resident, private and private dirty. Private counts the clean pages of
# libraries too while no other process maps them, so it drops when another Qt
# program runs meanwhile; private dirty (heap, stacks, written data) does not.
memory_kib() {
    awk '/^Rss:/ { r = $2 } /^Private_(Clean|Dirty):/ { p += $2 } /^Private_Dirty:/ { d = $2 }
         END { print r, p, d }' /proc/"$1"/smaps_rollup
}
# Asks the watcher for the damage since its last report: "events area".
damage_report() {
    local out=$1 wpid=$2 before
    before=$(grep -c '^damage ' "$out" || true)
    kill -USR1 "$wpid"
    for _ in $(seq 200); do
        [ "$(grep -c '^damage ' "$out" || true)" -gt "$before" ] && break
        sleep 0.01
    done
    grep '^damage ' "$out" | tail -n 1 | awk '{ print $3, $5 }'
}
wait_for_line() {  # file, pattern, seconds
    for _ in $(seq $(($3 * 100))); do
        grep -q "$2" "$1" && return 0
        sleep 0.01
    done
    return 1
}

# One start of one program; appends one line of figures to $work/KIND.dat:
# first_ms mapped_ms rss priv dirty fg_cpu_ms fg_wake fg_paints bg_cpu_ms bg_wake bg_paints
# move_cpu_us move_wake move_area
measure() {
    local kind=$1 record=$2
    local out=$work/$kind.watch log=$work/$kind.log
    shift 2
    xdotool mousemove 8 8  # over the dummy window, away from the program
    if [ "$kind" = horavia ]; then
        rm -rf "$work/app" && cp -rp "$work/pristine" "$work/app"
    elif [ "$kind" = other ]; then
        rm -rf "$work/other/app" && cp -rp "$work/other/pristine" "$work/other/app"
    fi
    local t0 pid wpid win dummy geometry wx wy wh
    t0=$(date +%s%N)
    "${run_env[@]}" FLOOR_LOG_STATE=1 "$watch" --dummy -- "$@" >"$out" 2>"$log" &
    wpid=$!
    running=$wpid
    if ! wait_for_line "$out" '^first_damage' 10; then
        echo "$kind: no painted frame within 10 s (see $log)" >&2
        kill "$wpid" 2>/dev/null || true
        exit 1
    fi
    pid=$(awk '/^pid/ { print $2 }' "$out")
    win=$(awk '/^mapped/ { print $4 }' "$out")
    dummy=$(awk '/^dummy/ { print $2 }' "$out")
    geometry=$(awk '/^mapped/ { print $6 }' "$out")
    IFS='x+' read -r _ wh wx wy <<<"$geometry"
    if [ "$record" = 0 ]; then  # a warm-up start
        kill "$wpid"; wait "$wpid" 2>/dev/null || true; sleep 1; return
    fi

    local first mapped mem
    first=$(awk '/^first_damage/ { print $2 }' "$out")
    mapped=$(awk '/^mapped/ { print $2 }' "$out")
    sleep "$(awk -v t0="$t0" -v now="$(date +%s%N)" 'BEGIN { s = 2 - (now - t0) / 1e9; print (s > 0 ? s : 0) }')"
    mem=$(memory_kib "$pid")

    # Idle with the window focused, then with the dummy focused.
    local idle_fig=() c0 w0 focus cpu wake paints
    for focus in "$win" "$dummy"; do
        xdotool windowfocus "$focus"
        sleep 2  # Qt changes its application state and repaints once
        damage_report "$out" "$wpid" >/dev/null
        c0=$(cpu_ns "$pid"); w0=$(wakeups "$pid")
        sleep "$idle"
        cpu=$(awk -v c="$(($(cpu_ns "$pid") - c0))" 'BEGIN { printf "%.2f", c / 1e6 }')
        wake=$(($(wakeups "$pid") - w0))
        paints=$(damage_report "$out" "$wpid" | cut -d' ' -f1)
        idle_fig+=("$cpu $wake $paints")
    done
    if [ "$kind" = floor ] || [ "$kind" = work ]; then
        grep -q 'state: inactive' "$log" ||
            echo "warning: focusing the dummy window did not make the floor inactive" >&2
    fi

    # Paced pointer moves across the map, with the window focused again.
    xdotool windowfocus "$win"
    sleep 1
    local path m0
    path=$(move_path "$wx" "$wy" "$wh" "$moves" "$pace_ms")
    # Onto the path's first point, where the map takes the focus it wants. Not
    # long enough for the map's tooltip (0.7 s), whose window would follow the
    # pointer and have the map repainted around it on every move.
    # shellcheck disable=SC2086  # the path is a list of xdotool commands
    xdotool ${path%% sleep*}
    sleep 0.3
    damage_report "$out" "$wpid" >/dev/null
    c0=$(cpu_ns "$pid"); w0=$(wakeups "$pid")
    # shellcheck disable=SC2086  # the path is a list of xdotool commands
    xdotool $path
    sleep 0.3  # the last move's repaint
    m0=$(damage_report "$out" "$wpid")
    local move_fig
    move_fig=$(awk -v c="$(($(cpu_ns "$pid") - c0))" -v w="$(($(wakeups "$pid") - w0))" -v a="${m0#* }" -v n="$moves" \
        'BEGIN { printf "%.1f %.2f %.0f", c / n / 1000, w / n, a / n }')

    kill "$wpid"
    wait "$wpid" 2>/dev/null || true
    echo "$first $mapped $mem ${idle_fig[0]} ${idle_fig[1]} $move_fig" >>"$work/$kind.dat"
    sleep 1  # let Xvfb tear the last client down before the next start
}

run_horavia() { measure horavia "$1" "$work/app/$app_name"; }
run_other() { measure other "$1" "$work/other/app/$other_name"; }
run_floor() { measure floor "$1" "$floor" "$work/pristine/world.bmp"; }
run_work() { measure work "$1" "$floor" --work "$work/pristine"; }

kinds=(horavia floor work)
if [ -n "$other" ]; then kinds=(horavia other floor work); fi
echo "Horavia:    $app"
if [ -n "$other" ]; then echo "beside it:  $other"; fi
echo "floors:     $floor (bare, and --work)"
echo "$runs interleaved runs, ${idle} s idle, $moves moves every $pace_ms ms, Xvfb $DISPLAY"
for k in "${kinds[@]}"; do "run_$k" 0; done
for i in $(seq "$runs"); do
    # Rotate which program goes first, so none always follows another.
    n=${#kinds[@]}
    for j in $(seq 0 $((n - 1))); do "run_${kinds[$(((i + j) % n))]}" 1; done
    echo "run $i of $runs done" >&2
done

# --- the table ----------------------------------------------------------------
# column, label, divisor (kB -> MiB), the floor that is its limit
figures=(
    "1|first painted frame, ms|1|bare"
    "2|window mapped, ms|1|bare"
    "3|resident memory at 2 s, MiB|1024|bare"
    "4|private memory (clean + dirty) at 2 s, MiB|1024|bare"
    "5|private dirty memory at 2 s, MiB|1024|bare"
    "6|CPU over ${idle} s idle, foreground, ms|1|bare"
    "7|wake-ups over ${idle} s idle, foreground|1|bare"
    "8|damage reports over ${idle} s idle, foreground|1|bare"
    "9|CPU over ${idle} s idle, background, ms|1|bare"
    "10|wake-ups over ${idle} s idle, background|1|bare"
    "11|damage reports over ${idle} s idle, background|1|bare"
    "12|CPU per pointer move, us|1|work"
    "13|wake-ups per pointer move|1|work"
    "14|area repainted per pointer move, px|1|work"
)
cell() {  # min max median -> "min-max (median)"
    awk -v a="$1" -v b="$2" -v c="$3" 'BEGIN {
        fmt = (c + 0 >= 100) ? "%.0f" : "%.3g"
        printf fmt "-" fmt " (" fmt ")", a, b, c }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 != 0) printf "%.2f", a / b; else printf "-" }'; }
echo
header=$(printf '%-44s %-24s' "figure" "Horavia")
if [ -n "$other" ]; then header+=$(printf ' %-24s' "beside it (-c)"); fi
header+=$(printf ' %-24s %-24s %-9s %-9s %s' "bare floor" "work floor" "to bare" "to work" "limit")
echo "$header"
for f in "${figures[@]}"; do
    IFS='|' read -r col label div limit <<<"$f"
    read -r hmin hmax hmed <<<"$(summary "$work/horavia.dat" "$col" "$div")"
    read -r bmin bmax bmed <<<"$(summary "$work/floor.dat" "$col" "$div")"
    read -r wmin wmax wmed <<<"$(summary "$work/work.dat" "$col" "$div")"
    line=$(printf '%-44s %-24s' "$label" "$(cell "$hmin" "$hmax" "$hmed")")
    if [ -n "$other" ]; then
        read -r omin omax omed <<<"$(summary "$work/other.dat" "$col" "$div")"
        line+=$(printf ' %-24s' "$(cell "$omin" "$omax" "$omed")")
    fi
    line+=$(printf ' %-24s %-24s %-9s %-9s %s' "$(cell "$bmin" "$bmax" "$bmed")" "$(cell "$wmin" "$wmax" "$wmed")" \
        "$(ratio "$hmed" "$bmed")" "$(ratio "$hmed" "$wmed")" "$limit floor")
    echo "$line"
done
