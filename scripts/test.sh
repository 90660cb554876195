#!/usr/bin/env bash
# Builds Horavia and runs every test: the core's logic tests and the widget
# tests on Qt's offscreen platform. Under CI warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
# The dev test preset leaves the slow tests out for everyday runs; this runs them too.
preset=dev
tests=dev-all
[ "${CI:-}" = "true" ] && preset=ci && tests=ci
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$tests" -j "$(nproc)"
