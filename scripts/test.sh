#!/usr/bin/env bash
# Builds Horavia and runs every test: the core's logic tests and the widget
# tests on Qt's offscreen platform. Under CI warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
preset=dev
[ "${CI:-}" = "true" ] && preset=ci
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
