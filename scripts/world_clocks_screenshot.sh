#!/usr/bin/env bash
# Starts the built program under Xvfb with eight pinned clocks (one city
# twice, two from the catalogue), the World Clocks window open and the clock
# times on the map, and saves a screenshot of the whole screen, so a person
# can look at both: nothing may overlap or be cut off.
# Needs: xvfb, xdotool, imagemagick. Usage: scripts/world_clocks_screenshot.sh [APP] [OUT.png]
set -euo pipefail
app=${1:-build/release/app/horavia}
out=${2:-/tmp/horavia-world-clocks.png}
src=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app_dir=$(cd "$(dirname "$app")" && pwd)
# A copy beside its own data, with the window's library where it looks for it.
mkdir -p "$work/app" "$work/lib/horavia"
cp "$app" "$work/app/horavia"
cp "$app_dir"/../lib/horavia/*.so "$work/lib/horavia/"
cp "$src"/shipped/{country.dat,zones.dat,city.dat,zones.tz,cities.cat,world.bmp} "$work/app/"
{ echo "Horavia clocks 1"; printf '%s\n' \
    "Mum	Berlin	Germany	Europe/Berlin	235	127" \
    "Berlin office	Berlin	Germany	Europe/Berlin	235	127" \
    "	Paris	France	Europe/Paris	221	134" \
    "	Madrid	Spain	Europe/Madrid	214	148" \
    "	Pokhara	Nepal	Asia/Kathmandu	320	166" \
    "	New York	United States	America/New_York	129	148" \
    "	Sydney	Australia	Australia/Sydney	402	246" \
    "	Honolulu	United States	Pacific/Honolulu	27	175"; } >"$work/app/clocks.tsv"
printf '[Params]\r\nHome City Index=0\r\nWorld Clocks=1\r\nClock Times on Map=1\r\n' \
    >"$work/app/Horavia.ini"

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start 1920x1080x24
"$work/app/horavia" &
xvfb_session_pids+=($!)
xdotool search --sync --onlyvisible --name '^Horavia' >/dev/null
sleep "${SETTLE:-1.5}"
for w in $(xdotool search --onlyvisible --name '.'); do echo "window: $(xdotool getwindowname "$w")"; done
import -window root "$out"
echo "screenshot: $out"
