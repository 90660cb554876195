# What the whole-program benchmarks (measure_whole.sh, count_move_instructions.sh,
# count_start_instructions.sh, count_wakeups.sh) share: sourced, never run,
# after the script has set `root`. They check and set up a program the same
# way and move the pointer along the same path, so that their figures
# describe the same runs.
# shellcheck shell=bash

# shellcheck source=scripts/xvfb_session.sh disable=SC2154 # root is the calling script's
source "$root/scripts/xvfb_session.sh"

# A script's own options: it defines own_option after sourcing this file,
# setting its variable for LETTER and returning 0, or 1 for a letter that is
# not its own.
own_option() {  # letter value
    return 1
}

# -b the build folder, -a the program and -k keep the work folder, which
# every script takes, and those of LETTERS (getopts' letters of the others): the
# script's own_option first, then the shared meanings -n runs, -m moves, -p
# the pace of the moves in ms, -c another build beside it, -l a locale to
# start under beside the others. -h or an unknown
# option prints the script's head as its help.
# shellcheck disable=SC2034 # the variables are the calling script's
read_options() {  # letters "$@"
    local letters=$1 opt
    shift
    OPTIND=1
    while getopts "${letters}b:a:kh" opt; do
        case $opt in
        h | \?) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2 ;;
        *) own_option "$opt" "${OPTARG:-}" || shared_option "$opt" "${OPTARG:-}" ;;
        esac
    done
}

# shellcheck disable=SC2034 # the variables are the calling script's
shared_option() {  # letter value
    case $1 in
    n) runs=$2 ;;
    m) moves=$2 ;;
    p) pace_ms=$2 ;;
    c) other=$2 ;;
    l) lang=$2 ;;
    b) build=$2 ;;
    a) app=$2 ;;
    k) keep=1 ;;
    esac
}

# The Debian packages a script needs: `need COMMAND PACKAGE` for each, then
# needs_met, which names the missing ones and ends the script.
missing=()
need() {  # command package
    command -v "$1" >/dev/null 2>&1 || missing+=("$2")
}
needs_met() {
    if [ ${#missing[@]} -gt 0 ]; then
        echo "missing Debian packages: ${missing[*]} (apt-get install ${missing[*]})" >&2
        exit 1
    fi
}

# Ends the script, saying how to build them, when any of the programs is not built.
need_built() {  # executable...
    local f
    for f in "$@"; do
        if [ ! -x "$f" ]; then
            echo "not built: $f" >&2
            echo "build it with: cmake --preset bench && cmake --build --preset bench" >&2
            echo "(which needs the packages qt6-base-dev libbenchmark-dev libx11-dev libxdamage-dev)" >&2
            exit 1
        fi
    done
}

# The run's work folder and display: makes `work` from the mktemp TEMPLATE,
# starts an Xvfb session (DISPLAY and XDG_RUNTIME_DIR exported) and sets
# run_env (private_environment). At the script's exit, or when the display
# does not start, session_end ends the program in `running` (when a script
# has one going), then the session, and removes the work folder unless -k
# keeps it.
# shellcheck disable=SC2034 # the variables are the calling script's
session_start() {  # template
    work=$(mktemp -d "$1")
    running=
    trap session_end EXIT
    if ! xvfb_session_start 1024x768x24; then
        trap - EXIT
        session_end
        exit 1
    fi
    trap session_end EXIT # in place of the session's own trap: session_end ends the session too
    private_environment "$work"
}
session_end() {
    if [ -n "${running:-}" ]; then kill "$running" 2>/dev/null || true; fi
    xvfb_session_stop
    if [ "${keep:-0}" = 1 ]; then echo "the work folder, with its raw figures and logs, is kept in $work"; else rm -rf "$work"; fi
}

# A private fontconfig file under WORK: the system's font rules, but a cache
# that no other program rewrites mid-run. Sets run_env, the clean environment
# every measured program starts in.
private_environment() {  # work folder
    mkdir -p "$1/home" "$1/fontcache"
    cat >"$1/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$1/fontcache</cachedir>
</fontconfig>
CONF
    run_env=(env -i PATH=/usr/bin:/bin HOME="$1/home" LANG=C.UTF-8 DISPLAY="$DISPLAY"
        XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" FONTCONFIG_FILE="$1/fonts.conf" QT_QPA_PLATFORM=xcb)
    "${run_env[@]}" fc-cache >/dev/null 2>&1 || true
}

# Horavia reads and writes its files beside the executable: it runs as a copy
# beside the shipped data, reset before each start, so no run sees another's
# settings or cities and the build tree's own files are left alone. The copy
# goes to FOLDER/pristine, with the window's library where the program looks
# for it (../lib/horavia from its folder) when it has one, and PICTURE, when
# given, as its world.bmp.
pristine_copy() {  # executable, folder [, picture]
    mkdir -p "$2/pristine"
    cp -p "$1" "$root"/shipped/* "$2/pristine/"
    if [ -n "${3:-}" ]; then cp "$3" "$2/pristine/world.bmp"; fi
    # The translations and the cities' names in other languages the build
    # put beside the program, which a start under another language reads.
    local d
    for d in translations locale; do
        if [ -d "$(dirname "$1")/$d" ]; then cp -rp "$(dirname "$1")/$d" "$2/pristine/"; fi
    done
    for d in "$(dirname "$1")"/cities.*.names; do
        if [ -f "$d" ]; then cp -p "$d" "$2/pristine/"; fi
    done
    if [ -d "$(dirname "$1")/../lib/horavia" ]; then
        mkdir -p "$2/lib/horavia"
        cp -p "$(dirname "$1")"/../lib/horavia/*.so "$2/lib/horavia/"
    fi
}

# The pointer path as xdotool commands: rows of up to 100 moves across the
# map, back and forth, PACE_MS apart. The map's top-left corner is 4 pixels in
# and the menu bar plus 56 down.
move_path() {  # window x, y, height, moves, pace in ms
    awk -v wx="$1" -v wy="$2" -v wh="$3" -v n="$4" -v pace="$5" 'BEGIN {
        mx = wx + 4; my = wy + (wh - 351) + 56
        rows = int((n + 99) / 100)
        for (i = 0; i < n; ++i) {
            r = int(i / 100); k = i % 100; per = (r < rows - 1) ? 100 : n - r * 100
            f = per > 1 ? k / (per - 1) : 0
            if (r % 2) f = 1 - f
            printf "mousemove %d %d sleep %.3f ", mx + 10 + int(f * 416), my + int(20 + (r + 0.5) * 251 / rows), pace / 1000
        }
    }'
}

# The spread of one column of a figures file, each value divided by DIVISOR.
# The feature probes wait for windows by these, and let a step settle
# before each reading.
window_of() {  # pid -> its visible top-level window, waiting up to 30 s
    for _ in $(seq 300); do
        xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 && return 0
        sleep 0.1
    done
    return 1
}
visible_named() {  # name -> 0 once a visible window of that name is up (10 s)
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "no window named \"$1\" appeared" >&2
    return 1
}
gone_named() {  # name -> 0 once no visible window of that name is left (10 s)
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "the window named \"$1\" did not close" >&2
    return 1
}
settle() { sleep 1.5; }

summary() {  # file, column [, divisor] -> "min max median"
    awk -v c="$2" '{ print $c }' "$1" | sort -g |
        awk -v d="${3:-1}" '{ v[NR] = $1 / d } END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            print v[1], v[NR], m }'
}
