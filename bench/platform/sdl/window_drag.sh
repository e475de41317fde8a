#!/usr/bin/env bash
# What a drag of the window's edge costs the game, in a real window on a
# private X server: the window is resized a pixel at a time, as fast as the
# X server takes it, over the idle level select screen; the script counts
# how many times the game fitted itself to a new size (its fit's log line)
# and the processor time the game used meanwhile. A loop that lays out for
# every resize event instead of once a frame shows a fit per pixel.
# Usage: bench/platform/sdl/window_drag.sh build/release/pawpath [pixels] [gap] [tall]
#   gap: seconds between two resizes (default 0.004: a pointer that reports
#   250 times a second); tall: drag a 720x1280 window's edge instead of a
#   1280x720 one's.
set -euo pipefail
PROGRAM="$(realpath "$1")"
PIXELS="${2:-300}"
GAP="${3:-0.004}"
TALL="${4:-}"
source "$(dirname "$0")/../../private_x_server.sh"

"$PROGRAM" --data-dir "$WORK/data" --seconds 600 2> "$WORK/log.txt" &
APP_PID=$!
until grep -q "first frame shown" "$WORK/log.txt" 2>/dev/null; do sleep 0.1; done
win="$(xdotool search --onlyvisible --name '^Pawpath$' | head -n1)"
width=1280 height=720
if [ -n "$TALL" ]; then
    width=720 height=1280
    xdotool windowsize "$win" "$width" "$height"
fi
sleep 2  # past the start's waits: the select screen sleeps until an event

# Processor ticks (user + system) the game has used so far.
ticks() { awk '{ print $14 + $15 }' "/proc/$APP_PID/stat"; }
fits_before="$(grep -c "^Screen.width" "$WORK/log.txt" || true)"
ticks_before="$(ticks)"
start_ns="$(date +%s%N)"
# One chain of commands, so the resizes come at the pointer's pace, not at
# the pace a new process starts.
chain=()
for ((i = 1; i <= PIXELS; i++)); do
    chain+=(windowsize "$win" "$((width - i))" "$height" sleep "$GAP")
done
xdotool "${chain[@]}"
end_ns="$(date +%s%N)"
sleep 1  # the last sizes are laid out
ticks_after="$(ticks)"
fits_after="$(grep -c "^Screen.width" "$WORK/log.txt" || true)"
kill -TERM "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

hz="$(getconf CLK_TCK)"
awk -v px="$PIXELS" -v fits="$((fits_after - fits_before))" -v ns="$((end_ns - start_ns))" \
    -v cpu="$((ticks_after - ticks_before))" -v hz="$hz" 'BEGIN {
    s = ns / 1e9
    printf "drag of %d pixels in %.2f s (%.0f resizes a second): %d fits, %.2f a pixel; game processor time %.2f s\n",
           px, s, px / s, fits, fits / px, cpu / hz
}'
grep "run ended after" "$WORK/log.txt" || true
