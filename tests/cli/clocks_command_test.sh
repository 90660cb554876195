#!/usr/bin/env bash
# Runs the real program's --clocks with no display and an empty home, on the
# shipped data and a file of pinned clocks in a --data folder: a set time and
# date (winter and summer), the same zone twice, half and quarter hours, the
# day across the date line, a damaged line, wrong input, and that nothing is
# written. Every date carries its year, so no answer depends on today.
#
# Usage: clocks_command_test.sh PROGRAM SOURCE_DIR
set -uo pipefail
program=$1
src=$2

# shellcheck source=tests/cli/command_session.sh
source "$src/tests/cli/command_session.sh"

data=$work/data
copy_shipped_data "$data"
printf 'Horavia clocks 1\nMum\tBerlin\tGermany\tEurope/Berlin\t227\t62\nOffice\tBerlin\tGermany\tEurope/Berlin\t227\t62\n\tPokhara\tNepal\tAsia/Kathmandu\t320\t166\n\tNew Delhi\tIndia\tAsia/Kolkata\t310\t110\n\tPago Pago\tAmerican Samoa\tPacific/Pago_Pago\t5\t180\n' >"$data/clocks.tsv"

before=$(snapshot)

# The system's zone names the home city where no settings file does: London's, as a rule.
zone=Europe/London
hv() { env -i PATH=/usr/bin:/bin HOME="$work/home" TZ="$zone" LC_ALL=C "$program" "$@"; }
fail() {
    failed=$((failed + 1))
    printf 'FAIL %s\n' "$1"
}

# check NAME STATUS WANT_OUT WANT_ERR ARGS...
check() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4
    shift 4
    hv "$@" >"$scratch/out" 2>"$scratch/err"
    local status=$?
    if [[ $status == "$want_status" && $(<"$scratch/out") == "$want_out" && $(<"$scratch/err") == "$want_err" ]]; then
        pass
    else
        fail "$name: status $status (wanted $want_status)"
        diff <(echo "$want_out") "$scratch/out"
        diff <(echo "$want_err") "$scratch/err"
    fi
}

check winter 0 "London, home, 09:00, Today, UTC, GMT
Mum, Berlin, 10:00, Today, UTC+1, CET
Office, Berlin, 10:00, Today, UTC+1, CET
Pokhara, 14:45, Today, UTC+5:45
New Delhi, 14:30, Today, UTC+5:30, IST
Pago Pago, 22:00, Yesterday, UTC-11, SST" "" \
    --clocks 9:00 --date 2027-01-04 --24 --data "$data"
check summer_12_hour 0 "London, home, 9:00 am, Today, UTC+1, BST, summer time
Mum, Berlin, 10:00 am, Today, UTC+2, CEST, summer time
Office, Berlin, 10:00 am, Today, UTC+2, CEST, summer time
Pokhara, 1:45 pm, Today, UTC+5:45
New Delhi, 1:30 pm, Today, UTC+5:30, IST
Pago Pago, 9:00 pm, Yesterday, UTC-11, SST" "" \
    --clocks 9 am --date 5-7-2027 --12 --data "$data"
check no_such_time 2 "" "horavia: '25:00' is no time: use now, H:MM or HH:MM from 0:00 to 23:59, an hour (9, 21), or 1:00 to 12:59 or an hour with am or pm" \
    --clocks 25:00 --data "$data"
check no_such_day 2 "" "horavia: '2027-02-29' is no day: use DAY-MONTH (its next occurrence), DAY-MONTH-YEAR or YEAR-MONTH-DAY, as 10-3, 10-3-2027 or 2027-03-10" \
    --clocks 9:00 --date 2027-02-29 --data "$data"
check with_from 2 "" "horavia: --clocks shows the pinned clocks beside the home city: it takes no --from, --to, --all or --hours
Try 'horavia --help' for more information." \
    --clocks 9:00 --from London --data "$data"
check missing_folder 1 "" "horavia: $work/none/country.dat: File not found" \
    --clocks 9:00 --data "$work/none"

# Without a settings file the home city is the one a first start of the
# window takes: the system zone's own city, from the catalogue where the list
# has none of that zone.
first=$work/first
mkdir -p "$first"
cp "$data"/{country.dat,zones.dat,city.dat,zones.tz,clocks.tsv} "$src/shipped/cities.cat" "$first/"
before=$(snapshot)
zone=America/Toronto
check home_from_the_system_zone 0 "Toronto, home, 03:00, Today, UTC-5, EST
Mum, Berlin, 09:00, Today, UTC+1, CET
Office, Berlin, 09:00, Today, UTC+1, CET
Pokhara, 13:45, Today, UTC+5:45
New Delhi, 13:30, Today, UTC+5:30, IST
Pago Pago, 21:00, Yesterday, UTC-11, SST" "" \
    --clocks 3:00 --date 2027-01-04 --24 --data "$first"
zone=Europe/London

# A damaged line is left out and named; the other clocks still show.
damaged=$work/damaged
mkdir -p "$damaged"
cp "$data"/{country.dat,zones.dat,city.dat,zones.tz} "$damaged/"
printf 'Horavia clocks 1\nbroken line\n\tTokyo\tJapan\tAsia/Tokyo\t375\t90\n' >"$damaged/clocks.tsv"
before=$(snapshot)
check damaged_line 0 "London, home, 09:00, Today, UTC, GMT
Tokyo, 18:00, Today, UTC+9, JST" "horavia: Line 2 of \"$damaged/clocks.tsv\" could not be read as pinned clocks and is left out; the file as it was is kept beside it before it is next written." \
    --clocks 9:00 --date 2027-01-04 --24 --data "$damaged"

finish
