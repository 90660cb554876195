#!/usr/bin/env bash
# What a translation costs in resident memory at start: Horavia started under
# Xvfb from a fresh copy of the build's program and data, 2.5 s after the
# start, in US English and under LOCALE, with the build's part of Qt's own
# translation (translations/qtbase_<lang>.qm) and, for comparison, with Qt's
# whole file instead (the part removed from the copy). Runs interleave; each
# figure is min-max (median) of the process's resident memory and of the
# resident pages of its translation files (.qm, .mo). It only measures.
#
# Usage: bench/translation_memory.sh [-n RUNS] [-l LOCALE] [-b BUILD_DIR]
#   -n runs (5)   -l locale (de_DE.UTF-8)   -b build tree (build/dev)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=5
locale=de_DE.UTF-8
build=$root/build/dev
while getopts n:l:b: opt; do
    case $opt in
    n) runs=$OPTARG ;;
    l) locale=$OPTARG ;;
    b) build=$OPTARG ;;
    *) exit 2 ;;
    esac
done

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

# one LOCALE WHOLE(0|1): "total translations" in KiB
one() {
    local d
    d=$(mktemp -d "$work/run.XXXX")
    mkdir -p "$d/home" "$d/rt"
    chmod 700 "$d/rt"
    cp -r "$build/app" "$d/app"
    cp -r "$build/lib" "$d/lib"
    [[ $2 == 1 ]] && rm -f "$d"/app/translations/qtbase_*.qm
    env -i PATH=/usr/bin:/bin HOME="$d/home" XDG_RUNTIME_DIR="$d/rt" DISPLAY="$display" LANG="$1" \
        "$d/app/horavia" >/dev/null 2>&1 &
    local pid=$!
    sleep 2.5
    local total files
    total=$(awk '/^Rss/ {print $2}' "/proc/$pid/smaps_rollup")
    files=$(awk '/^[0-9a-f]+-[0-9a-f]+ / {f = $6} /^Rss:/ {if (f ~ /\.(qm|mo)$/) s += $2} END {print s + 0}' \
        "/proc/$pid/smaps")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$d"
    echo "$total $files"
    sleep 0.5 # Xvfb tears the last client down
}

declare -A total files
for ((i = 0; i < runs; i++)); do
    for kind in english part whole; do
        case $kind in
        english) read -r t f < <(one en_US.UTF-8 0) ;;
        part) read -r t f < <(one "$locale" 0) ;;
        whole) read -r t f < <(one "$locale" 1) ;;
        esac
        total[$kind]+="$t "
        files[$kind]+="$f "
    done
done

stats() { # numbers... -> "min-max (median)"
    printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {printf "%d-%d (%d)", a[1], a[NR], a[int((NR + 1) / 2)]}'
}
printf '%-38s %-24s %s\n' "start, KiB resident" "whole process" "translation files"
for kind in english part whole; do
    # shellcheck disable=SC2086
    printf '%-38s %-24s %s\n' "$kind ($([[ $kind == english ]] && echo en_US.UTF-8 || echo "$locale"))" \
        "$(stats ${total[$kind]})" "$(stats ${files[$kind]})"
done
