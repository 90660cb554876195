# What the whole-program benchmarks (measure_whole.sh, count_move_instructions.sh)
# share: sourced, never run. They set up a program the same way and move the
# pointer along the same path, so that their figures describe the same runs.

# The options both scripts take: -n runs, -m moves, -p the pace of the moves
# in ms, -b the build folder, -a the program, -c another build beside it, -k
# keep the work folder; -h or an unknown option prints the script's head as
# its help. EXTRA is getopts' spec of the script's own options, each handed
# to the script's own_option LETTER VALUE.
# shellcheck disable=SC2034 # the variables are the calling script's
read_options() {  # extra "$@"
    local extra=$1 opt
    shift
    OPTIND=1
    while getopts "n:m:p:b:a:c:k${extra}h" opt; do
        case $opt in
        n) runs=$OPTARG ;;
        m) moves=$OPTARG ;;
        p) pace_ms=$OPTARG ;;
        b) build=$OPTARG ;;
        a) app=$OPTARG ;;
        c) other=$OPTARG ;;
        k) keep=1 ;;
        h | \?) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2 ;;
        *) own_option "$opt" "${OPTARG:-}" ;;
        esac
    done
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
summary() {  # file, column [, divisor] -> "min max median"
    awk -v c="$2" '{ print $c }' "$1" | sort -g |
        awk -v d="${3:-1}" '{ v[NR] = $1 / d } END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            print v[1], v[NR], m }'
}
