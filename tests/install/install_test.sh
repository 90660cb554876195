#!/usr/bin/env bash
# Installs the built program into a scratch prefix and runs it as a user who
# cannot write there: it must find its data under share/horavia, keep the
# user's files in the XDG folders and end without an error box.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/horavia lib/horavia/libhoravia_window.so share/horavia/country.dat share/horavia/zones.dat share/horavia/city.dat \
         share/horavia/world.bmp share/horavia/Horavia.html share/applications/org.horavia.Horavia.desktop \
         share/metainfo/org.horavia.Horavia.metainfo.xml share/man/man1/horavia.1 \
         share/icons/hicolor/48x48/apps/org.horavia.Horavia.png share/icons/hicolor/scalable/apps/org.horavia.Horavia.svg \
         share/bash-completion/completions/horavia share/zsh/vendor-completions/_horavia \
         share/fish/vendor_completions.d/horavia.fish; do
    [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix"/share/applications/*.desktop; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml >/dev/null; fi

"$prefix/bin/horavia" --version | grep -q '^horavia ' || { echo "--version failed"; exit 1; }

# Another user, so that the prefix is read-only for the program (root ignores permissions).
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "needs root and setpriv to run as another user: skipped"
    exit 77
fi
home=$work/home
mkdir -p "$home/run"
chmod 700 "$home/run"
chmod -R a+rX "$work"
chown -R 65534:65534 "$home"
run() {
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen \
        timeout -k 5 3 setpriv --reuid=65534 --regid=65534 --clear-groups "$prefix/bin/horavia" 2>"$work/stderr"
}
set +e
run
rc=$?
set -e
# The program ends on the TERM from timeout with its normal save: timeout reports 124.
# A box waiting for an answer would outlive the TERM and be killed (137).
[ $rc -eq 124 ] || { echo "unexpected exit status $rc"; cat "$work/stderr"; exit 1; }
cmp "$prefix/share/horavia/city.dat" "$home/.local/share/horavia/city.dat" || { echo "city list not seeded"; exit 1; }
grep -q '^Hints=1' "$home/.config/horavia/Horavia.ini" || { echo "settings not written"; exit 1; }
[ ! -e "$prefix/share/horavia/Horavia.ini" ] || { echo "settings written into the prefix"; exit 1; }

# Folders another user prepared for this one, open to all, with a link to
# this user's own file: the program must refuse them, not write through them.
victim=$work/victim
mkdir -p "$victim/run" "$victim/.config/horavia" "$victim/.local/share/horavia"
printf 'mine\r\n' >"$victim/own.ini"
chown -R 65534:65534 "$victim"
chown 0:0 "$victim/.config/horavia" "$victim/.local/share/horavia"
chmod 0777 "$victim/.config/horavia" "$victim/.local/share/horavia"
chmod 0700 "$victim/run"
ln -s "$victim/own.ini" "$victim/.config/horavia/Horavia.ini"
set +e
env -i PATH=/usr/bin:/bin HOME="$victim" XDG_RUNTIME_DIR="$victim/run" QT_QPA_PLATFORM=offscreen \
    timeout -k 5 3 setpriv --reuid=65534 --regid=65534 --clear-groups "$prefix/bin/horavia" 2>"$work/stderr"
set -e
[ "$(cat "$victim/own.ini")" = $'mine\r' ] || { echo "wrote through another user's folder"; exit 1; }
[ -z "$(ls -A "$victim/.local/share/horavia")" ] || { echo "files left in another user's folder"; exit 1; }
echo "install test passed"
