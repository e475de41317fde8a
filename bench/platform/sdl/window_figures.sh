#!/usr/bin/env bash
# Figures of the real program in a window on a private X server, beside a
# bare SDL program that opens a window and a renderer and presents once:
#   - start to first frame shown (each program's own log line), median of N
#     runs, and the ratio of the two;
#   - peak memory of each, and the ratio;
#   - CPU used by the idle window at 60 frames a second, as a percentage of
#     one core, from /proc over a steady stretch (the X server not counted);
#   - active play (a pair removed every second, with its slides): frames
#     late and CPU; and the CPU of one drawn frame of the full board, from a
#     run in which every frame is drawn.
# Usage: bench/platform/sdl/window_figures.sh build/release/pawpath [runs] [auto|software|gl]
#   The bare program and the player are taken from the same build's bench/.
set -euo pipefail
PROGRAM="$(realpath "$1")"
BUILD="$(dirname "$PROGRAM")"
BARE="$BUILD/bench/bare_sdl"
PLAY="$BUILD/bench/window_play"
RUNS="${2:-15}"
RENDERER="${3:-auto}"
source "$(dirname "$0")/../../private_x_server.sh"

median() { sort -n | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
first_frame() { sed -nE 's/.*first frame shown after ([0-9.]+) ms.*/\1/p' "$1"; }
peak_kb() { sed -nE 's/^peak ([0-9]+)$/\1/p' "$1"; }

: > "$WORK/game-ms.txt"; : > "$WORK/bare-ms.txt"; : > "$WORK/game-kb.txt"; : > "$WORK/bare-kb.txt"
for _ in $(seq "$RUNS"); do
    # Side by side: one run of each in turn, so both see the same machine.
    /usr/bin/time -f "peak %M" "$PROGRAM" --data-dir "$WORK/data" --renderer "$RENDERER" --seconds 0.5 2> "$WORK/log.txt"
    first_frame "$WORK/log.txt" >> "$WORK/game-ms.txt"
    peak_kb "$WORK/log.txt" >> "$WORK/game-kb.txt"
    /usr/bin/time -f "peak %M" "$BARE" window 0.5 2> "$WORK/bare.txt"
    first_frame "$WORK/bare.txt" >> "$WORK/bare-ms.txt"
    peak_kb "$WORK/bare.txt" >> "$WORK/bare-kb.txt"
done
game_ms=$(median < "$WORK/game-ms.txt"); bare_ms=$(median < "$WORK/bare-ms.txt")
game_kb=$(median < "$WORK/game-kb.txt"); bare_kb=$(median < "$WORK/bare-kb.txt")
awk -v g="$game_ms" -v b="$bare_ms" -v n="$RUNS" \
    'BEGIN { printf "start to first frame: game %.1f ms, bare SDL %.1f ms (medians of %d): %.2fx\n", g, b, n, g / b }'
awk -v g="$game_kb" -v b="$bare_kb" \
    'BEGIN { printf "peak memory: game %.0f MB, bare SDL %.0f MB: %.2fx\n", g / 1024, b / 1024, g / b }'
grep -E "display:" "$WORK/log.txt" || true

"$PROGRAM" --data-dir "$WORK/data" --renderer "$RENDERER" --seconds 30 2> "$WORK/idle.txt" &
pid=$!
sleep 3  # past start-up and the sound device
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s%N)
sleep 10
t1=$(ticks); s1=$(date +%s%N)
kill "$pid"; wait "$pid" 2>/dev/null || true
awk -v t="$((t1 - t0))" -v hz="$hz" -v ns="$((s1 - s0))" \
    'BEGIN { printf "idle window at 60 fps: %.1f%% of one core over %.1f s\n", 100 * t / hz / (ns / 1e9), ns / 1e9 }'

"$PLAY" "$BUILD/assets" "$WORK/play" 20 "$RENDERER" 2 2> "$WORK/play.txt"
grep -E "run ended" "$WORK/play.txt" || true
"$PLAY" "$BUILD/assets" "$WORK/redraw" 10 "$RENDERER" 2 redraw > "$WORK/redraw-out.txt" 2> "$WORK/redraw.txt"
cpu=$(sed -nE 's/processor time: ([0-9.]+) s.*/\1/p' "$WORK/redraw-out.txt")
drawn=$(sed -nE 's/.*\(([0-9]+) drawn\).*/\1/p' "$WORK/redraw.txt")
grep -E "active play" "$WORK/redraw-out.txt" | sed 's/^active play/every frame drawn/'
awk -v c="$cpu" -v d="$drawn" 'BEGIN { printf "a drawn frame of the full board: %.2f ms of processor time (all threads, %d frames)\n", 1000 * c / d, d }'
