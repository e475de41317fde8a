#!/usr/bin/env bash
# CPU of the idle game window with the banner up, against the same screen
# with an ad network that never fills (--no-ads): an unchanged banner must
# not make the window draw frames that did not change. Private X server.
# Usage: bench/ads_idle_cpu.sh build/release/pawpath [seconds]
set -euo pipefail
PROGRAM="$(realpath "$1")"
SECONDS_MEASURED="${2:-10}"
source "$(dirname "$0")/private_x_server.sh"

# Percent of one core used by the program over the measured stretch.
measure() {
    "$PROGRAM" --data-dir "$WORK/data" --seconds $((SECONDS_MEASURED + 10)) "$@" 2> "$WORK/log.txt" &
    local pid=$!
    sleep 3  # past start-up, the sound device and the first banner's load
    local hz t0 t1 s0 s1
    hz=$(getconf CLK_TCK)
    t0=$(awk '{print $14 + $15}' "/proc/$pid/stat"); s0=$(date +%s%N)
    sleep "$SECONDS_MEASURED"
    t1=$(awk '{print $14 + $15}' "/proc/$pid/stat"); s1=$(date +%s%N)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    awk -v t="$((t1 - t0))" -v hz="$hz" -v ns="$((s1 - s0))" 'BEGIN { printf "%.2f", 100 * t / hz / (ns / 1e9) }'
}

with=$(measure)
grep -q "HandleAdLoaded event received" "$WORK/log.txt" || echo "warning: no banner loaded in the run with ads"
without=$(measure --no-ads)
echo "idle window, banner up:   ${with}% of one core over ${SECONDS_MEASURED} s"
echo "idle window, no ads:      ${without}% of one core"
awk -v a="$with" -v b="$without" 'BEGIN { if (b > 0) printf "ratio: %.2f\n", a / b }'
