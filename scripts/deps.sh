#!/usr/bin/env bash
# Installs the Debian packages Horavia needs to build and run, when any is missing;
# with the argument "test" also what the tests need, with "package" also what
# building the Debian package needs (both may be given).
#   deps.sh --list build|run|recommends    prints one group, one package a line, and installs nothing
# debian/control mirrors the groups: Build-Depends is "build", Depends adds "run"
# to the libraries found by linking, Recommends is "recommends" (a test holds them equal).
set -euo pipefail

# qt6-tools-dev and qt6-l10n-tools compile the window's translations (lrelease),
# gettext the core's (msgfmt); qt6-translations-l10n holds Qt's own texts, of
# which the build keeps those the window shows; libxcb1-dev ends a launch
# handed to the running window on X11.
build=(g++ cmake make qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
       libxcb1-dev)
# What the program needs at run time beyond the libraries it links: the fonts
# metric-compatible with those its layout names, the zone files that exact
# daylight saving reads, and Qt's platform plugins, without which no window opens.
run=(fonts-liberation2 tzdata qt6-qpa-plugins)
# What a translated window wants: a font with the Japanese characters,
# without which Japanese shows as empty boxes; and Qt's Wayland platform,
# without which a Wayland session runs the window through Xwayland.
recommends=(fonts-noto-cjk qt6-wayland)
# The unit tests; locales-all because the locale tests need German and US
# English locales, which a bare system lacks.
unit=(libgtest-dev libgmock-dev locales-all)
# The whole-program tests: a real X window, the accessibility bus, the install checks;
# python3-pil for the data generator's marker test, gcovr to read the coverage build;
# the benchmarks' libraries, and valgrind to count a pointer move's instructions;
# python3-icalendar reads the meeting --ics writes back as a calendar would, and
# bash-completion, zsh and fish load the shell completions; sway is the headless
# Wayland compositor the Wayland session test runs the window in, with grim to
# take its pictures and the Wayland client library and protocols for the test's
# own client, which hands out activation tokens and moves a pointer; openbox
# the X11 window manager the launch test brings the window forward under.
whole=(xvfb xdotool x11-utils dbus at-spi2-core python3-gi gir1.2-atspi-2.0 desktop-file-utils appstream
       clang-format libbenchmark-dev libx11-dev libxdamage-dev python3-pil gcovr valgrind
       python3-icalendar bash-completion zsh fish sway grim libwayland-dev wayland-protocols openbox)
# dpkg-buildpackage and the check of what it builds.
package=(build-essential dpkg-dev debhelper fakeroot lintian)

if [ "${1:-}" = --list ]; then
    case "${2:-}" in
        build) printf '%s\n' "${build[@]}" ;;
        run) printf '%s\n' "${run[@]}" ;;
        recommends) printf '%s\n' "${recommends[@]}" ;;
        *) echo "usage: deps.sh --list build|run|recommends" >&2; exit 2 ;;
    esac
    exit 0
fi

packages=("${build[@]}" "${run[@]}" "${recommends[@]}" "${unit[@]}")
for group in "$@"; do
    case "$group" in
        test) packages+=("${whole[@]}") ;;
        package) packages+=("${package[@]}") ;;
        *) echo "deps.sh: unknown group '$group' (test, package)" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
