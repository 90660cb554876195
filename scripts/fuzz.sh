#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset, clang with the address and
# undefined-behaviour sanitizers) and runs every target for a bounded time,
# all at once. Each target checks properties of what it parses or writes,
# beyond not crashing (fuzz/properties.h).
#
#   bash scripts/fuzz.sh [SECONDS] [JOBS]
#
# SECONDS (default 60) is each run's time, JOBS (default 1) the runs per
# target side by side. Corpora grow in build/fuzz/runs/corpus/<target>/,
# seeded from the shipped data, the test fixtures, fuzz/seeds/ and the
# inputs kept in tests/data/fuzz/. An input that breaks a property lands in
# build/fuzz/runs/artifacts/<target>/: copy it into tests/data/fuzz/<target>/,
# where the regression test replays it in every build. Exits 1 when any did.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-1}
checks=(city_file country_file zone_file settings_write city_search tzif_file catalogue_file)

if ! command -v clang++-14 >/dev/null || ! dpkg -s libfuzzer-14-dev >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q clang-14 libfuzzer-14-dev
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" >/dev/null

runs=$PWD/build/fuzz/runs
seed() { # target, then files or folders to copy from
    local dir=$runs/corpus/$1
    shift
    mkdir -p "$dir"
    local f
    for f in "$@"; do
        [ -e "$f" ] || continue
        if [ -d "$f" ]; then
            find "$f" -type f -exec sh -c 'cp "$1" "$2/seed_$(basename "$(dirname "$1")")_$(basename "$1")"' _ {} "$dir" \;
        else
            cp "$f" "$dir/seed_$(basename "$(dirname "$f")")_$(basename "$f")"
        fi
    done
}
seed city_file shipped/city.dat $(find tests/data -name city.dat)
seed country_file shipped/country.dat $(find tests/data -name country.dat)
seed zone_file shipped/zones.dat $(find tests/data -name zones.dat)
seed settings_write fuzz/seeds/settings_write
seed city_search fuzz/seeds/city_search
seed catalogue_file fuzz/seeds/catalogue_file
seed tzif_file fuzz/seeds/tzif_file /usr/share/zoneinfo/Europe/London /usr/share/zoneinfo/Australia/Lord_Howe \
    /usr/share/zoneinfo/America/Nuuk /usr/share/zoneinfo/Asia/Jerusalem /usr/share/zoneinfo/Etc/UTC

for check in "${checks[@]}"; do
    mkdir -p "$runs/artifacts/$check" "$runs/logs/$check" "tests/data/fuzz/$check"
    (
        cd "$runs/logs/$check"
        "$OLDPWD/build/fuzz/fuzz/fuzz_$check" -max_total_time="$seconds" -jobs="$jobs" -workers="$jobs" \
            -print_final_stats=1 -artifact_prefix="$runs/artifacts/$check/" \
            "$runs/corpus/$check" "$OLDPWD/tests/data/fuzz/$check" >run.log 2>&1 || true
    ) &
done
wait

found=0
for check in "${checks[@]}"; do
    execs=$(cat "$runs/logs/$check"/*.log 2>/dev/null | sed -n 's/^stat::number_of_executed_units: *//p' |
        awk '{s += $1} END {print s + 0}')
    artifacts=$(find "$runs/artifacts/$check" -type f | wc -l)
    printf '%-16s %12s executions, %s inputs that broke a property\n' "$check" "$execs" "$artifacts"
    [ "$artifacts" -eq 0 ] || found=1
done
[ "$found" -eq 0 ] || echo "kept in build/fuzz/runs/artifacts/: see the logs in build/fuzz/runs/logs/"
exit "$found"
