#!/usr/bin/env bash
# Figures of the real program in a window on a private X server:
#   - start to first frame shown (the program's own log line, and the wall
#     time from launch until that line appears), median of N runs;
#   - CPU used by the idle window at 60 frames a second, as a percentage of
#     one core, from /proc over a steady stretch (the X server not counted);
#   - the peak memory of that run, and which renderer the window took.
# Usage: bench/platform/sdl/window_figures.sh build/release/pawpath [runs] [auto|software|gl]
set -euo pipefail
PROGRAM="$(realpath "$1")"
RUNS="${2:-15}"
RENDERER="${3:-auto}"
WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1400x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
while [ ! -s "$WORK/display" ]; do sleep 0.05; done
export DISPLAY=":$(head -n1 "$WORK/display" | tr -d '[:space:]')"
export SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

: > "$WORK/inside.txt"
: > "$WORK/outside.txt"
for _ in $(seq "$RUNS"); do
    start=$(date +%s%N)
    "$PROGRAM" --data-dir "$WORK/data" --renderer "$RENDERER" --seconds 0.2 2> "$WORK/log.txt" &
    pid=$!
    until grep -q "first frame shown" "$WORK/log.txt" 2>/dev/null; do sleep 0.002; done
    end=$(date +%s%N)
    wait "$pid"
    echo $(( (end - start) / 1000000 )) >> "$WORK/outside.txt"
    sed -nE 's/.*first frame shown after ([0-9.]+) ms.*/\1/p' "$WORK/log.txt" >> "$WORK/inside.txt"
done
echo "start to first frame, program's own measure: median $(median < "$WORK/inside.txt") ms over $RUNS runs (min $(sort -n "$WORK/inside.txt" | head -1), max $(sort -n "$WORK/inside.txt" | tail -1))"
echo "start to first frame, launch to log line:    median $(median < "$WORK/outside.txt") ms"

"$PROGRAM" --data-dir "$WORK/data" --renderer "$RENDERER" --seconds 30 2> "$WORK/idle.txt" &
pid=$!
sleep 3  # past start-up and the sound device
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s%N)
sleep 10
t1=$(ticks); s1=$(date +%s%N)
peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
kill "$pid"; wait "$pid" 2>/dev/null || true
awk -v t="$((t1 - t0))" -v hz="$hz" -v ns="$((s1 - s0))" \
    'BEGIN { printf "idle window at 60 fps: %.1f%% of one core over %.1f s\n", 100 * t / hz / (ns / 1e9), ns / 1e9 }'
echo "peak memory of the window run: $((peak / 1024)) MB"
grep -E "display:" "$WORK/idle.txt" || true
