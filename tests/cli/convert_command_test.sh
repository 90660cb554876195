#!/usr/bin/env bash
# Runs the real program's --convert as a user would, with no display and an
# empty home: on the shipped data beside a copy of the program, in the
# installed layout, on damaged data folders and with wrong input; and checks
# that none of it writes a file.
#
# The program reads the real clock. The expected lines therefore use dates
# whose daylight saving does not change from year to year, and take their
# weekdays and the American spring-forward day of the running year from date(1);
# each date carries that year, as a DAY-MONTH alone is its next occurrence.
#
# Usage: convert_command_test.sh PROGRAM SOURCE_DIR
set -uo pipefail
program=$1
src=$2

# shellcheck source=tests/cli/command_session.sh
source "$src/tests/cli/command_session.sh"

copy_beside
# Installed: the data in ../share/horavia, nothing of the user's yet.
mkdir -p "$work/inst/bin"
cp "$program" "$work/inst/bin/horavia"
copy_shipped_data "$work/inst/share/horavia"
# A portable copy that lacks its country list.
mkdir -p "$work/portable"
cp "$program" "$work/portable/horavia"
cp "$src"/shipped/{zones.dat,city.dat} "$work/portable/"
# The window left exact daylight saving on.
mkdir -p "$work/exact"
cp "$prog"/* "$work/exact/"
printf '[Params]\r\nExact DST=1\r\n' >"$work/exact/Horavia.ini"
# A name in zones.tz that the time-zone database does not know.
mkdir -p "$work/unknown"
cp "$prog"/* "$work/unknown/"
sed -i 's|^Europe/London\r$|Europe/Atlantis\r|' "$work/unknown/zones.tz"
grep -q '^Europe/Atlantis' "$work/unknown/zones.tz" || { echo "FAIL: no London line in zones.tz"; exit 1; }
# The catalogue beside the data, Tokyo added twice from it, the exact rule on.
mkdir -p "$work/catalogue"
cp "$src"/shipped/{country.dat,zones.dat,city.dat,zones.tz,cities.cat} "$work/catalogue/"
grep -A1 -a '^Tokyo'$'\r' "$src/shipped/city.dat" >>"$work/catalogue/city.dat"
printf '[Params]\r\nExact DST=1\r\n' >"$work/catalogue/Horavia.ini"
# Data a user broke.
mkdir -p "$work/damaged"
cp "$src"/shipped/{country.dat,city.dat} "$work/damaged/"
printf 'Zone\r\nminus 2 0\r\n' >"$work/damaged/zones.dat"

# Things that are no data files in their place: a FIFO would wait for a
# writer for ever, a device never ends.
mkdir -p "$work/fifo_cities" "$work/endless_zones" "$work/fifo_settings"
cp "$src"/shipped/{country.dat,zones.dat} "$work/fifo_cities/"
mkfifo "$work/fifo_cities/city.dat"
cp "$src"/shipped/{country.dat,city.dat} "$work/endless_zones/"
ln -s /dev/zero "$work/endless_zones/zones.dat"
cp "$src"/shipped/{country.dat,zones.dat,city.dat} "$work/fifo_settings/"
mkfifo "$work/fifo_settings/Horavia.ini"

before=$(snapshot)

exe=$prog/horavia
locale_name=C # the C locale writes a 24-hour clock

# No DISPLAY, no toolkit variables, nothing of the caller's environment.
# A run that waits for ever is killed and fails.
hv() { timeout -k 2 10 env -i PATH=/usr/bin:/bin HOME="$work/home" LC_ALL="$locale_name" "$exe" "$@"; }

# check NAME STATUS OUT ERR ARGS...: OUT and ERR are exact texts.
check() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4
    shift 4
    local out err status
    out=$(hv "$@" 2>"$scratch/err")
    status=$?
    err=$(<"$scratch/err")
    if [[ $status == "$want_status" && $out == "$want_out" && $err == "$want_err" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAIL %s: horavia' "$name"
        printf ' %q' "$@"
        printf '\n  status %s, wanted %s\n  out: %s\n  wanted: %s\n  err: %s\n  wanted: %s\n' \
            "$status" "$want_status" "$out" "$want_out" "$err" "$want_err"
    fi
}

year=$(date +%Y)
weekday() { LC_ALL=C date -d "$year-$1" +%A; } # weekday MM-DD of the running year
dated() { LC_ALL=C date -d "$year-$1" "+%a %-d %b %Y"; } # "Thu 15 Jan 2026", how a line names its date

check east_in_winter 0 \
    "09:00 London = 18:00 Tokyo, $(dated 01-15), Today ($(weekday 01-15)); daylight saving: London no, Tokyo no" "" \
    --convert 9:00 --from London --to Tokyo --date 15-01-$year
check east_in_summer 0 \
    "09:00 London = 17:00 Tokyo, $(dated 07-15), Today ($(weekday 07-15)); daylight saving: London yes, Tokyo no" "" \
    --convert 9:00 --from london --to tokyo --date 15-07-$year
check date_line_eastwards 0 \
    "23:30 Honolulu = 23:30 Kiritimati, $(dated 07-15), Tomorrow ($(weekday 07-16)); daylight saving: Honolulu no, Kiritimati no" "" \
    --convert 23:30 --from Honolulu --to Kiritimati --date 15-07-$year
check date_line_westwards 0 \
    "00:30 Kiritimati = 00:30 Honolulu, $(dated 07-15), Yesterday ($(weekday 07-14)); daylight saving: Kiritimati no, Honolulu no" "" \
    --convert 0:30 --from Kiritimati --to Honolulu --date 15-07-$year
check twelve_hour_south 0 \
    "9:05 pm Sydney = 10:05 am London, $(dated 01-15), Today ($(weekday 01-15)); daylight saving: Sydney yes, London no" "" \
    --convert 9:05 pm --from Sydney --to London --date 15-01-$year --12
check name_beyond_ascii 0 \
    "12:00 Bogotá = 17:00 London, $(dated 01-15), Today ($(weekday 01-15)); daylight saving: Bogotá no, London no" "" \
    --convert 12:00 --from bogotá --to London --date 15-01-$year

# The second Sunday of March: New York's clocks skip from 2:00 to 3:00, so the
# exact rule reads 2:30 as 3:30 summer time.
for d in 08 09 10 11 12 13 14; do
    [[ $(date -d "$year-03-$d" +%u) == 7 ]] && gap=$d
done
# The time the clocks skip is said on standard error, with both readings.
gap_notice="horavia: 02:30 does not exist at New York on $(dated "03-$gap") (the clocks go forward from UTC-5 to UTC-4): taken as 03:30 UTC-4 (07:30 UTC); the other reading is 01:30 UTC-5 (06:30 UTC)"
check exact_rule_on_the_gap_day 0 \
    "02:30 New York = 07:30 London, $(dated "03-$gap"), Today ($(weekday "03-$gap")); daylight saving: New York yes, London no" "$gap_notice" \
    --convert 2:30 --from "New York" --to London --date "$gap-03-$year" --exact-dst
check fixed_rule_on_the_gap_day 0 \
    "02:30 New York = 07:30 London, $(dated "03-$gap"), Today ($(weekday "03-$gap")); daylight saving: New York no, London no" "" \
    --convert 2:30 --from "New York" --to London --date "$gap-03-$year" --fixed-dst
# No settings file: the exact rule, as a first start of the window takes it.
check no_settings_file_takes_the_exact_rule 0 \
    "02:30 New York = 07:30 London, $(dated "03-$gap"), Today ($(weekday "03-$gap")); daylight saving: New York yes, London no" "$gap_notice" \
    --convert 2:30 --from "New York" --to London --date "$gap-03-$year"
# A name first, then the catalogue: cities the list lacks convert with their own zones.
cat_dir=$work/catalogue
check from_a_city_of_the_catalogue 0 \
    "12:00 Porto = 20:00 Tokyo, $(dated 07-15), Today ($(weekday 07-15)); daylight saving: Porto yes, Tokyo no" "" \
    --convert 12:00 --from Porto --to Tokyo --date 15-07-$year --data "$cat_dir"
check a_name_before_zone_text 0 \
    "12:00 London = 12:00 Dublin, $(dated 07-15), Today ($(weekday 07-15)); daylight saving: London yes, Dublin yes" "" \
    --convert 12:00 --from London --to Dublin --date 15-07-$year --data "$cat_dir"
check name_region_and_country 0 \
    "12:00 London = 06:00 Springfield, $(dated 07-15), Today ($(weekday 07-15)); daylight saving: London yes, Springfield yes" "" \
    --convert 12:00 --from London --to "Springfield, Illinois, United States" --date 15-07-$year --data "$cat_dir"
check another_name_of_a_catalogue_city 0 \
    "12:00 London = 13:00 Munich, $(dated 07-15), Today ($(weekday 07-15)); daylight saving: London yes, Munich yes" "" \
    --convert 12:00 --from London --to München --date 15-07-$year --data "$cat_dir"
# No Brazilian city's own name is Porto: the one known by it is listed with those whose names begin with it.
check another_name_beside_own_names_in_the_country 2 "" \
    "horavia: 'Porto, Brazil' (--from) matches 8 cities; name one of them exactly or type more of it:
  Santana (Pôrto), Amapá, Brazil
  Porto Alegre, Rio Grande do Sul, Brazil
  Porto Velho, Rondônia, Brazil
  Porto Seguro, Bahia, Brazil
  Porto Ferreira, São Paulo, Brazil
  Porto Feliz, São Paulo, Brazil
  Porto União, Santa Catarina, Brazil
  Porto Calvo, Alagoas, Brazil" \
    --convert 12:00 --from "Porto, Brazil" --to Tokyo --date 15-07-$year --data "$cat_dir"
# A city at the end of the time is looked for as --from's is, the catalogue included.
check a_catalogue_city_after_the_time 0 \
    "12:00 Porto = 20:00 Tokyo, $(dated 07-15), Today ($(weekday 07-15)); daylight saving: Porto yes, Tokyo no" "" \
    --convert "12:00 Porto" --to Tokyo --date 15-07-$year --data "$cat_dir"
# Tokyo twice in the list is one Tokyo; each --to a line, in order.
check identical_cities_count_as_one 0 \
    "12:00 London = 20:00 Tokyo, $(dated 07-15), Today ($(weekday 07-15)); daylight saving: London yes, Tokyo no
12:00 London = 20:00 Tokyo, $(dated 07-15), Today ($(weekday 07-15)); daylight saving: London yes, Tokyo no
12:00 London = 13:00 Paris, $(dated 07-15), Today ($(weekday 07-15)); daylight saving: London yes, Paris yes" "" \
    --convert 12:00 --from London --to Tokyo --to "Tokyo, Japan" --to Paris --date 15-07-$year --data "$cat_dir"
check no_catalogue_city_of_that_name 2 "" "horavia: no city matches 'Qzxq' (--to)" \
    --convert 12:00 --from London --to Qzxq --date 15-07-$year --data "$cat_dir"
# Without a catalogue the list alone names cities, by their zones too, as it always did.
check without_a_catalogue_zone_text_counts 0 \
    "12:00 London = 12:00 London, $(dated 07-15), Today ($(weekday 07-15)); daylight saving: London yes, London yes" "" \
    --convert 12:00 --from London --to Dublin --date 15-07-$year --exact-dst
exe=$work/exact/horavia
check settings_choose_the_exact_rule 0 \
    "02:30 New York = 07:30 London, $(dated "03-$gap"), Today ($(weekday "03-$gap")); daylight saving: New York yes, London no" "$gap_notice" \
    --convert 2:30 --from "New York" --to London --date "$gap-03-$year"
check fixed_dst_overrides_the_settings 0 \
    "02:30 New York = 07:30 London, $(dated "03-$gap"), Today ($(weekday "03-$gap")); daylight saving: New York no, London no" "" \
    --convert 2:30 --from "New York" --to London --date "$gap-03-$year" --fixed-dst
# That zone keeps the fixed rule, and the notice the window would show goes to
# standard error; the fixed rule reads no names and says nothing.
exe=$work/unknown/horavia
london_tokyo="09:00 London = 17:00 Tokyo, $(dated 07-15), Today ($(weekday 07-15)); daylight saving: London yes, Tokyo no"
check unknown_zone_name_is_noticed 0 "$london_tokyo" \
    'horavia: The time-zone database does not know "Europe/Atlantis", the name "zones.tz" gives for the zone "(UTC+00:00) London, Dublin, Lisbon"; that zone keeps the fixed daylight-saving rule.' \
    --convert 9:00 --from London --to Tokyo --date 15-07-$year --exact-dst
check unknown_zone_name_is_not_read_under_the_fixed_rule 0 "$london_tokyo" "" \
    --convert 9:00 --from London --to Tokyo --date 15-07-$year --fixed-dst
exe=$prog/horavia

check hour_25 2 "" \
    "horavia: '25:00' is no time: use now, H:MM or HH:MM from 0:00 to 23:59, an hour (9, 21), or 1:00 to 12:59 or an hour with am or pm" \
    --convert 25:00 --from London --to Tokyo
check day_31_february 2 "" "horavia: '31-02' is no day: use DAY-MONTH (its next occurrence), DAY-MONTH-YEAR or YEAR-MONTH-DAY, as 10-3, 10-3-2027 or 2027-03-10" \
    --convert 9:00 --from London --to Tokyo --date 31-02
check unknown_city 2 "" "horavia: no city matches 'Atlantis' (--to)" \
    --convert 9:00 --from London --to Atlantis
check ambiguous_city 2 "" "horavia: 'Arab' (--from) matches 2 cities; name one of them exactly or type more of it:
  Dubai, (UTC+04:00) Abu Dhabi, Dubai, Muscat, United Arab Emirates
  Riyadh, (UTC+03:00) Kuwait, Riyadh, Baghdad, Saudi Arabia" \
    --convert 9:00 --from Arab --to London
check wrong_command_line 2 "" "horavia: --convert needs --to CITY or --all
Try 'horavia --help' for more information." \
    --convert 9:00 --from London
check damaged_zones 1 "" "horavia: $work/damaged/zones.dat: Invalid numeric input" \
    --convert 9:00 --from London --to Tokyo --data "$work/damaged"
check missing_folder 1 "" "horavia: $work/none/country.dat: File not found" \
    --convert 9:00 --from London --to Tokyo --data "$work/none"
exe=$work/portable/horavia
check portable_copy_without_its_data 1 "" "horavia: $work/share/horavia/country.dat: File not found
horavia: Horavia looked for its data beside the program first, in $work/portable/, and found none there." \
    --convert 9:00 --from London --to Tokyo
exe=$prog/horavia
check fifo_as_city_file 1 "" "horavia: $work/fifo_cities/city.dat: Not a regular file" \
    --convert 9:00 --from London --to Tokyo --data "$work/fifo_cities"
check endless_device_as_zone_file 1 "" "horavia: $work/endless_zones/zones.dat: Not a regular file" \
    --convert 9:00 --from London --to Tokyo --data "$work/endless_zones"
check fifo_as_settings_with_fixed_dst 0 \
    "09:00 London = 18:00 Tokyo, $(dated 01-15), Today ($(weekday 01-15)); daylight saving: London no, Tokyo no" "" \
    --convert 9:00 --from London --to Tokyo --date 15-01-$year --data "$work/fifo_settings" --fixed-dst
check fifo_as_settings_reads_as_no_settings 0 \
    "09:00 London = 18:00 Tokyo, $(dated 01-15), Today ($(weekday 01-15)); daylight saving: London no, Tokyo no" "" \
    --convert 9:00 --from London --to Tokyo --date 15-01-$year --data "$work/fifo_settings"

# An answer that cannot be written is a failure, said on standard error.
lost_output() {
    local name=$1 status err
    shift
    "$@" 2>"$scratch/err"
    status=$?
    err=$(<"$scratch/err")
    if [[ $status == 1 && $err == "horavia: the result could not be written to standard output"* ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        # Standard output is the lost one here.
        printf 'FAIL %s: status %s, err: %s\n' "$name" "$status" "$err" >&2
    fi
}
lost_output output_to_a_full_disk hv --convert 9:00 --from London --to Tokyo >/dev/full
lost_output output_closed hv --convert 9:00 --from London --to Tokyo >&-
lost_output plan_to_a_full_disk hv --plan --from London --to Tokyo >/dev/full
lost_output help_to_a_full_disk hv --help >/dev/full
lost_output version_to_a_closed_output hv --version >&-

# The help's examples, and the same ones in the README and the manual page.
mapfile -t examples < <(hv --help | sed -n 's/^  horavia \(--convert .*\)/\1/p')
if [[ ${#examples[@]} != 3 ]]; then
    failed=$((failed + 1))
    echo "FAIL help_examples: wanted three examples in --help, found ${#examples[@]}"
fi
line_form='^[0-9]{1,2}:[0-9]{2}( [ap]m)? .+ = [0-9]{1,2}:[0-9]{2}( [ap]m)? .+, [A-Za-z]+ [0-9]{1,2} [A-Za-z]+ [0-9]{4}, (Yesterday|Today|Tomorrow|[0-9]{1,2} [A-Za-z]+) \([A-Za-z]+\); daylight saving: .+ (yes|no), .+ (yes|no)$'
for example in "${examples[@]}"; do
    eval "args=($example)"
    out=$(hv "${args[@]}" 2>"$scratch/err")
    status=$?
    bad=$(grep -cvE "$line_form" <<<"$out")
    if [[ $status == 0 && -n $out && $bad == 0 && ! -s $scratch/err ]] &&
        grep -qF -- "horavia $example" "$src/README.md" &&
        sed 's/\\-/-/g' "$src/desktop/horavia.1" | grep -qF -- "horavia $example"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL help_example: horavia $example (status $status; in README and manual page?)"
        printf '%s\n' "$out" | head -3
        cat "$scratch/err"
    fi
done

# Installed, before the window ever ran: the shipped list, and no folder made for the user.
exe=$work/inst/bin/horavia
locale_name=en_US.UTF-8 # a 12-hour locale: the default form follows it
if LC_ALL=C locale -a 2>/dev/null | grep -qix 'en_US.utf8'; then
    check installed_in_a_12_hour_locale 0 \
        "9:00 am London = 6:00 pm Tokyo, $(dated 01-15), Today ($(weekday 01-15)); daylight saving: London no, Tokyo no" "" \
        --convert 9:00 --from London --to Tokyo --date 15-01-$year
else
    echo "skipped installed_in_a_12_hour_locale: no en_US.UTF-8 locale"
fi
locale_name=C
check installed 0 "09:00 London = 18:00 Tokyo, $(dated 01-15), Today ($(weekday 01-15)); daylight saving: London no, Tokyo no" "" \
    --convert 9:00 --from London --to Tokyo --date 15-01-$year

# The command line loads no toolkit library: the dynamic loader names every
# library it opens.
exe=$prog/horavia
for args in "--convert 9:00 --from London --to Tokyo --all" "--plan --from London --to Tokyo" "--help" "--version"; do
    # shellcheck disable=SC2086  # the options are words
    loaded=$(env -i PATH=/usr/bin:/bin HOME="$work/home" LD_DEBUG=libs "$exe" $args 2>&1 >/dev/null |
        grep -o 'calling init: [^ ]*' | sed 's/calling init: //' | sort -u)
    if [[ -n $loaded ]] && ! grep -qi 'qt' <<<"$loaded"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL no_toolkit_for $args: the libraries loaded:"
        echo "$loaded"
    fi
done

finish
