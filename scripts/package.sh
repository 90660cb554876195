#!/usr/bin/env bash
# Builds the Debian package horavia_<version>_<arch>.deb from this tree and
# checks it with lintian, which must report no error and no warning. The build
# runs in a copy under build/package/, where dpkg-buildpackage leaves the .deb
# and its companions, so the tree itself stays clean. Installs what it needs
# first (scripts/deps.sh package). Prints the path of the .deb last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package

out=$PWD/build/package
rm -rf "$out"
mkdir -p "$out/horavia"
# The files of the tree as they stand, edits not yet committed included, but
# no build output and nothing git ignores.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        tar --null -T - --ignore-failed-read -cf - | tar -xf - -C "$out/horavia"
else
    tar --exclude=./build -cf - . | tar -xf - -C "$out/horavia"
fi

(cd "$out/horavia" && dpkg-buildpackage -us -uc -b -j"$(nproc)")

deb=$out/horavia_$(dpkg-parsechangelog -S Version)_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "package.sh: dpkg-buildpackage made no $deb" >&2; exit 1; }
# Both packages (the program and its debug symbols) and the build record;
# informational tags are listed, and only they may remain.
lintian --fail-on error,warning --display-info "${deb%.deb}.changes"
echo "$deb"
