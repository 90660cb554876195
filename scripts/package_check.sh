#!/usr/bin/env bash
# Installs the built Debian package on this machine as a user would, runs the
# program from /usr/bin (--version, one --convert, the window under Xvfb until
# its title shows the clock), then purges the package and checks that nothing
# of it, nor anything the program wrote, is left in /usr. The program runs with
# a scratch home folder and must keep its own files there.
# Runs as root (CI does) where horavia is not installed yet; needs xvfb and xdotool.
# Usage: scripts/package_check.sh [DEB]   (default: what scripts/package.sh built)
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(dpkg-parsechangelog -S Version)
deb=$(realpath "${1:-build/package/horavia_${version}_$(dpkg --print-architecture).deb}")
[ "$(id -u)" -eq 0 ] || { echo "package_check.sh installs a package: run it as root" >&2; exit 1; }
if dpkg-query -W -f='${Status}' horavia 2>/dev/null | grep -q ' installed$'; then
    echo "package_check.sh: horavia is installed already; it would purge it" >&2
    exit 1
fi

work=$(mktemp -d)
home=$work/home
mkdir -p "$home"
cleanup() {
    xvfb_session_stop 2>/dev/null || true
    if dpkg-query -W horavia >/dev/null 2>&1; then apt-get purge -y -q horavia >/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package check failed: $*" >&2; exit 1; }

# What /usr holds before, to tell afterwards what the package or the program left.
find /usr -xdev | LC_ALL=C sort >"$work/usr-before"

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb"
for f in /usr/bin/horavia /usr/share/horavia/country.dat /usr/share/applications/org.horavia.Horavia.desktop \
         /usr/share/metainfo/org.horavia.Horavia.metainfo.xml /usr/share/man/man1/horavia.1.gz \
         /usr/share/icons/hicolor/scalable/apps/org.horavia.Horavia.svg /usr/share/doc/horavia/copyright \
         /usr/share/bash-completion/completions/horavia /usr/share/zsh/vendor-completions/_horavia \
         /usr/share/fish/vendor_completions.d/horavia.fish; do
    [ -e "$f" ] || fail "not installed: $f"
done

as_user() { env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 "$@"; }

out=$(as_user horavia --version | head -n 1)
[ "$out" = "horavia $version" ] || fail "horavia --version printed '$out', the package is $version"
[ "$(command -v horavia)" = /usr/bin/horavia ] || fail "horavia is not found as /usr/bin/horavia"

# A date with its year, so that the line does not depend on today's date.
out=$(as_user horavia --convert 9:00 --from London --to Tokyo --date 15-1-2027 --24 --fixed-dst)
[ "$out" = "09:00 London = 18:00 Tokyo, Fri 15 Jan 2027, Today (Friday); daylight saving: London no, Tokyo no" ] ||
    fail "horavia --convert printed '$out'"

# The window: Qt names it "caption — application title", and the title is the
# clock time (" 9:05 am", "1730 hrs").
title='^Horavia — +[0-9]{1,2}(:[0-9]{2} [ap]m|[0-9]{2} hrs)$'
source scripts/xvfb_session.sh
xvfb_session_start
trap cleanup EXIT # the session set its own
env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
    /usr/bin/horavia 2>"$work/stderr" &
pid=$!
name=""
for ((tries = 0; tries < 200; ++tries)); do
    for win in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        name=$(xdotool getwindowname "$win" 2>/dev/null || true)
        [[ "$name" =~ $title ]] && break 2
        # In the background the title follows only at the start of a minute:
        # give the window the focus, as a click on it would.
        xdotool windowfocus "$win" 2>/dev/null || true
    done
    kill -0 "$pid" 2>/dev/null || { cat "$work/stderr" >&2; fail "the installed window ended at start"; }
    sleep 0.05
done
[[ "$name" =~ $title ]] || fail "no window named 'Horavia — ' and the time (last name: '$name')"
echo "installed window: $name"
# A TERM closes it with its normal save.
kill -TERM "$pid"
wait "$pid" || fail "the window ended with status $? on TERM"
xvfb_session_stop
[ -f "$home/.local/share/horavia/city.dat" ] || fail "the city list was not kept in the home folder"
[ -f "$home/.config/horavia/Horavia.ini" ] || fail "the settings were not kept in the home folder"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -q horavia
find /usr -xdev | LC_ALL=C sort >"$work/usr-after"
# What is new in /usr may only belong to packages that apt brought in for
# horavia, or be one of the desktop's caches, which the purge's triggers
# rebuild and which must not name it any more.
caches=(/usr/share/icons/hicolor/icon-theme.cache /usr/share/applications/mimeinfo.cache)
left=()
while IFS= read -r path; do
    [[ " ${caches[*]} " == *" $path "* ]] && continue
    dpkg -S "$path" >/dev/null 2>&1 || left+=("$path")
done < <(LC_ALL=C comm -13 "$work/usr-before" "$work/usr-after")
for cache in "${caches[@]}"; do
    if [ -f "$cache" ] && grep -q horavia "$cache"; then left+=("$cache (names horavia)"); fi
done
while IFS= read -r path; do left+=("$path"); done < <(find /usr -xdev -iname '*horavia*')
if [ ${#left[@]} -gt 0 ]; then
    printf '  %s\n' "${left[@]}" | LC_ALL=C sort -u >&2
    fail "left in /usr after the purge"
fi
echo "package check passed: $(basename "$deb") installs, runs from /usr/bin and purges clean"
