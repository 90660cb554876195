#!/usr/bin/env bash
# The files a release is made of agree with each other:
#  - the version that CMake's project() names is the one --version prints, the
#    man page shows, the newest release of the AppStream metainfo and the
#    newest entry of debian/changelog;
#  - debian/control's Build-Depends are scripts/deps.sh's build packages, and
#    its Depends, besides the libraries found by linking, its run packages,
#    and its Recommends its recommends packages;
#  - debian/copyright names each file under shipped/ (its source and licence)
#    and no file that is not there, and each Debian package version that
#    shipped/DATA-NOTICE.txt takes data from.
# Usage: release_files_test.sh SOURCE_DIR PROJECT_VERSION PROGRAM BUILD_DIR
set -uo pipefail
src=$1
version=$2
program=$3
build=$4
failed=0

agree() { # NAME EXPECTED ACTUAL [HINT]
    if [ "$2" != "$3" ]; then
        failed=$((failed + 1))
        printf 'FAIL %s:\n  wanted: %s\n  found:  %s\n' "$1" "$(tr '\n' ' ' <<<"$2")" "$(tr '\n' ' ' <<<"$3")"
        [ -n "${4:-}" ] && echo "  $4"
    fi
}

# A field of a Debian control file, its continuation lines joined.
field() { # FILE NAME
    awk -v name="$2" '
        index($0, name ":") == 1 { on = 1; print substr($0, length(name) + 2); next }
        on && /^[ \t]/ { print; next }
        { on = 0 }' "$1"
}

# The package names of a dependency field, without versions, profiles and substitutions, sorted.
package_names() {
    tr ',' '\n' | sed -e 's/[[(<].*//' -e 's/[[:space:]]//g' | grep -v -e '^$' -e '^\${' -e '^debhelper-compat$' |
        LC_ALL=C sort
}

agree version_text "horavia $version" "$("$program" --version | head -n 1)"
agree man_page "Horavia $version" "$(sed -n 's/^\.TH HORAVIA 1 "[^"]*" "\([^"]*\)".*/\1/p' "$build/desktop/horavia.1")"
agree metainfo_newest_release "$version" \
    "$(grep -o -m 1 '<release [^>]*version="[^"]*"' "$src/desktop/org.horavia.Horavia.metainfo.xml" |
        sed 's/.*version="\([^"]*\)"/\1/')" \
    "add the release at the top of <releases> in desktop/org.horavia.Horavia.metainfo.xml"
agree changelog_newest_entry "$version" "$(sed -n '1s/^horavia (\([^)]*\)).*/\1/p' "$src/debian/changelog")" \
    "add an entry at the top of debian/changelog"

agree build_depends "$(bash "$src/scripts/deps.sh" --list build | LC_ALL=C sort)" \
    "$(field "$src/debian/control" Build-Depends | package_names)"
agree depends "$(bash "$src/scripts/deps.sh" --list run | LC_ALL=C sort)" \
    "$(field "$src/debian/control" Depends | package_names)"
agree recommends "$(bash "$src/scripts/deps.sh" --list recommends | LC_ALL=C sort)" \
    "$(field "$src/debian/control" Recommends | package_names)"

named=$(field "$src/debian/copyright" Files | tr -s ' \t' '\n' | grep -v -e '^$' -e '^\*$' | LC_ALL=C sort -u)
agree copyright_names_each_shipped_file "$(cd "$src" && find shipped -type f | LC_ALL=C sort)" \
    "$(grep '^shipped/' <<<"$named")" \
    "give each file under shipped/ a Files paragraph in debian/copyright with its source and licence"
for f in $named; do
    [ -e "$src/$f" ] || agree copyright_file_exists "$f exists" "$f is missing"
done
# Versions with a Debian revision ("2.3.7-6", "2026f-0+deb12u1"), so that the
# copyright file follows when the data is rebuilt from newer packages.
for v in $(grep -oE '[0-9][0-9A-Za-z.+~]*-[0-9][0-9A-Za-z.+~]*' "$src/shipped/DATA-NOTICE.txt" | sort -u); do
    grep -qF -- "$v" "$src/debian/copyright" ||
        agree copyright_names_data_notice_version "$v in debian/copyright" "$v only in shipped/DATA-NOTICE.txt"
done

[ $failed -eq 0 ] && echo "release files agree"
[ $failed -eq 0 ]
