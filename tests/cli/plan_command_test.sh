#!/usr/bin/env bash
# Runs the real program's --plan as the README shows it, with no display and
# an empty home, on the shipped data beside a copy of the program: the
# README's examples, a change day, wrong input, and that nothing is written.
# Every date carries its year, so no answer depends on today.
#
# Usage: plan_command_test.sh PROGRAM SOURCE_DIR
set -uo pipefail
program=$1
src=$2

# shellcheck source=tests/cli/command_session.sh
source "$src/tests/cli/command_session.sh"

copy_beside

before=$(snapshot)

hv() { env -i PATH=/usr/bin:/bin HOME="$work/home" LC_ALL=C "$prog/horavia" "$@"; }

fail() {
    failed=$((failed + 1))
    printf 'FAIL %s\n' "$1"
    [[ -f $scratch/out ]] && head -5 "$scratch/out"
    [[ -f $scratch/err ]] && cat "$scratch/err"
}

# plan_check NAME ROWS LAST_LINE ARGS...: status 0, nothing on standard
# error, a heading, the names, ROWS hour rows, and the answer as its last line.
plan_check() {
    local name=$1 rows=$2 last=$3
    shift 3
    hv "$@" >"$scratch/out" 2>"$scratch/err"
    local status=$?
    local hour_rows
    hour_rows=$(grep -cE '^ ?[0-9]{1,2}:[0-9]{2}' "$scratch/out")
    if [[ $status == 0 && ! -s $scratch/err && $hour_rows == "$rows" && $(tail -n 1 "$scratch/out") == "$last" ]]; then
        pass
    else
        fail "$name: status $status, $hour_rows rows (wanted $rows), last line: $(tail -n 1 "$scratch/out"), wanted: $last"
    fi
}

# refuse NAME STATUS ERR ARGS...
refuse() {
    local name=$1 want_status=$2 want_err=$3
    shift 3
    hv "$@" >"$scratch/out" 2>"$scratch/err"
    local status=$?
    if [[ $status == "$want_status" && ! -s $scratch/out && $(<"$scratch/err") == "$want_err" ]]; then
        pass
    else
        fail "$name: status $status, wanted $want_status; err: $(<"$scratch/err"), wanted: $want_err"
    fi
}

# The README's examples, run as written there.
mapfile -t examples < <(sed -n 's/^    horavia \(--plan .*\)/\1/p' "$src/README.md")
if [[ ${#examples[@]} != 2 ]]; then
    fail "readme_examples: wanted two --plan examples in the README, found ${#examples[@]}"
fi
answers=(
    "No hour when all are working; the best: 12:00 London = 08:00 New York = 21:00 Tokyo"
    "All working: 13:00–17:00 London = 09:00–13:00 New York"
)
for i in "${!examples[@]}"; do
    eval "args=(${examples[$i]})"
    plan_check "readme_example_$i (${examples[$i]})" 24 "${answers[$i]:-}" "${args[@]}"
done

plan_check change_day_has_25_hours 25 "No hour when all are working; the best: 11:00 London = 07:00 New York" \
    --plan --from London --to "New York" --date 2026-10-25 --exact-dst
plan_check spring_day_has_23_hours 23 "No hour when all are working; the best: 12:00 London = 07:00 New York" \
    --plan --from London --to "New York" --date 29-03-2026 --exact-dst
plan_check half_hour_zone 24 "All working: 08:00–12:00 London = 13:30–17:30 New Delhi" \
    --plan --from London --to "New Delhi" --date 2026-03-20 --exact-dst

refuse no_such_day 2 "horavia: '2027-02-29' is no day: use DAY-MONTH (its next occurrence), DAY-MONTH-YEAR or YEAR-MONTH-DAY, as 25-10, 25-10-2026 or 2026-10-25" \
    --plan --from London --to Tokyo --date 2027-02-29
refuse hours_backwards 2 "horavia: '18-8' are no working hours: use FROM-TO within one day, as 9-17 or 8:30-17:30" \
    --plan --from London --to Tokyo --hours 18-8
refuse unknown_city 2 "horavia: no city matches 'Atlantis' (--to)" \
    --plan --from London --to Tokyo --to Atlantis
refuse no_to 2 "horavia: --plan needs --to CITY (one or more)
Try 'horavia --help' for more information." \
    --plan --from London
refuse missing_folder 1 "horavia: $work/none/country.dat: File not found" \
    --plan --from London --to Tokyo --data "$work/none"

finish
