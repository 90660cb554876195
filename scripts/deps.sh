#!/usr/bin/env bash
# Installs the Debian packages Horavia needs to build and run, when any is missing;
# with the argument "test" also what the tests need.
set -euo pipefail

# locales-all: the locale tests need German and US English locales, which a bare system lacks.
packages=(g++ cmake make libgtest-dev libgmock-dev qt6-base-dev libgl-dev fonts-liberation2 tzdata
          locales-all)
# The whole-program tests: a real X window, the accessibility bus, the install checks;
# python3-pil for the data generator's marker test, gcovr to read the coverage build.
if [ "${1:-}" = test ]; then
    packages+=(xvfb xdotool x11-utils dbus at-spi2-core python3-gi gir1.2-atspi-2.0 desktop-file-utils appstream
               clang-format libbenchmark-dev libx11-dev libxdamage-dev python3-pil gcovr)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
