#!/usr/bin/env bash
# Whole-program measurements under Xvfb: time from start until the window is
# mapped, resident memory once started, and CPU used over an idle stretch.
# Usage: bench/measure_run.sh [APP] [RUNS] [IDLE_SECONDS]
set -euo pipefail
app=${1:-build/release/app/horavia}
runs=${2:-5}
idle=${3:-30}

source "$(dirname "$0")/../scripts/xvfb_session.sh"
xvfb_session_start
hz=$(getconf CLK_TCK)

for i in $(seq "$runs"); do
    start=$(date +%s%N)
    "$app" &
    pid=$!
    until xdotool search --onlyvisible --name '^Horavia' >/dev/null 2>&1; do sleep 0.002; done
    mapped=$(( ($(date +%s%N) - start) / 1000000 ))
    sleep 1
    rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
    cpu0=$(awk '{print $14 + $15}' /proc/$pid/stat)
    sleep "$idle"
    cpu1=$(awk '{print $14 + $15}' /proc/$pid/stat)
    echo "run $i: window mapped after ${mapped} ms, resident $(( rss / 1024 )) MiB, CPU over ${idle} s idle $(( (cpu1 - cpu0) * 1000 / hz )) ms"
    kill $pid
    wait $pid 2>/dev/null || true
    sleep 1  # let Xvfb tear the last client down before the next start
done
