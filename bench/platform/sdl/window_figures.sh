#!/usr/bin/env bash
# Figures of the real program in a window on a private X server, beside a
# bare SDL program that opens a window and a renderer and presents once:
#   - start to first frame shown (each program's own log line), median of N
#     runs, and the ratio of the two;
#   - peak memory of each, and the ratio; and the game's peak in play at
#     level 5 (the whole board drawn, the wave over) beside the same bare program;
#   - CPU used by the idle window on the level select screen, in play at
#     rest and in the pause, as a percentage of one core, from /proc over a
#     steady stretch (the X server not counted), beside the bare program's
#     sleep-and-poll loop;
#   - peak memory of a headless run beside a bare offscreen program, without
#     and with the screenshot at its end;
#   - active play (a pair removed every second, with its slides): frames
#     late and CPU; and the CPU of one drawn frame of the full board, from a
#     run in which every frame is drawn;
#   - the same at 3840x2160 (active play's late frames at 60 fps, a drawn
#     frame of the full board), and a full redraw at 4K: the turn of the
#     screen, from the button to the first frame in the new shape.
# Usage: bench/platform/sdl/window_figures.sh build/release/pawpath [runs] [auto|software|gl]
#   The bare program and the player are taken from the same build's bench/.
#   The bare program uses the renderer the game's log says it picked, and the
#   figures say which.
set -euo pipefail
PROGRAM="$(realpath "$1")"
BUILD="$(dirname "$PROGRAM")"
BARE="$BUILD/bench/bare_sdl"
PLAY="$BUILD/bench/window_play"
RUNS="${2:-15}"
RENDERER="${3:-auto}"
# Wide enough for the 4K window; the screen's size costs the X server, not the programs measured.
XVFB_SCREEN="${XVFB_SCREEN:-3840x2160x24}"
source "$(dirname "$0")/../../private_x_server.sh"

median() { sort -n | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
first_frame() { sed -nE 's/.*first frame shown after ([0-9.]+) ms.*/\1/p' "$1"; }
peak_kb() { sed -nE 's/^peak ([0-9]+)$/\1/p' "$1"; }

: > "$WORK/game-ms.txt"; : > "$WORK/bare-ms.txt"; : > "$WORK/game-kb.txt"; : > "$WORK/bare-kb.txt"; : > "$WORK/play-kb.txt"
# The renderer the game picks here, so that the bare program uses the same.
"$PROGRAM" --data-dir "$WORK/data" --renderer "$RENDERER" --seconds 0.1 2> "$WORK/log.txt"
PICKED="$(sed -nE 's/^display: window .* pixels, ([a-z0-9_]+) renderer.*/\1/p' "$WORK/log.txt" | head -n1)"
[ -n "$PICKED" ] || PICKED=auto
echo "renderer: the game's $PICKED; the bare program's the same"

for _ in $(seq "$RUNS"); do
    # Side by side: one run of each in turn, so both see the same machine.
    /usr/bin/time -f "peak %M" "$PROGRAM" --data-dir "$WORK/data" --renderer "$RENDERER" --seconds 0.5 2> "$WORK/log.txt"
    first_frame "$WORK/log.txt" >> "$WORK/game-ms.txt"
    peak_kb "$WORK/log.txt" >> "$WORK/game-kb.txt"
    /usr/bin/time -f "peak %M" "$BARE" window 0.5 "$PICKED" 2> "$WORK/bare.txt"
    first_frame "$WORK/bare.txt" >> "$WORK/bare-ms.txt"
    peak_kb "$WORK/bare.txt" >> "$WORK/bare-kb.txt"
    # In play: every tile, the HUD and the backdrop drawn once the wave is over.
    /usr/bin/time -f "peak %M" "$PROGRAM" --data-dir "$WORK/data-play" --renderer "$RENDERER" --level 5 --seconds 3 \
        2> "$WORK/log-play.txt"
    peak_kb "$WORK/log-play.txt" >> "$WORK/play-kb.txt"
done
game_ms=$(median < "$WORK/game-ms.txt"); bare_ms=$(median < "$WORK/bare-ms.txt")
game_kb=$(median < "$WORK/game-kb.txt"); bare_kb=$(median < "$WORK/bare-kb.txt")
awk -v g="$game_ms" -v b="$bare_ms" -v n="$RUNS" \
    'BEGIN { printf "start to first frame: game %.1f ms, bare SDL %.1f ms (medians of %d): %.2fx\n", g, b, n, g / b }'
awk -v g="$game_kb" -v b="$bare_kb" \
    'BEGIN { printf "peak memory: game %.1f MB, bare SDL %.1f MB: %.2fx\n", g / 1024, b / 1024, g / b }'
play_kb=$(median < "$WORK/play-kb.txt")
awk -v g="$play_kb" -v b="$bare_kb" \
    'BEGIN { printf "peak memory in play (level 5): game %.1f MB, bare SDL %.1f MB: %.2fx\n", g / 1024, b / 1024, g / b }'
grep -E "display:" "$WORK/log.txt" || true

grep -E "bare renderer:" "$WORK/bare.txt" || true

# Headless, side by side, medians; and once with the screenshot, the only
# headless frame that is drawn, so its pixels are paged in as well.
: > "$WORK/headless-kb.txt"; : > "$WORK/shot-kb.txt"; : > "$WORK/offscreen-kb.txt"
for _ in $(seq "$RUNS"); do
    /usr/bin/time -f "peak %M" "$PROGRAM" --headless --level 5 --data-dir "$WORK/data-headless" --seconds 5 2> "$WORK/headless.txt"
    peak_kb "$WORK/headless.txt" >> "$WORK/headless-kb.txt"
    /usr/bin/time -f "peak %M" "$PROGRAM" --headless --level 5 --data-dir "$WORK/data-headless" --seconds 5 \
        --screenshot "$WORK/shot.png" 2> "$WORK/headless.txt"
    peak_kb "$WORK/headless.txt" >> "$WORK/shot-kb.txt"
    /usr/bin/time -f "peak %M" "$BARE" offscreen 2> "$WORK/bare-offscreen.txt"
    peak_kb "$WORK/bare-offscreen.txt" >> "$WORK/offscreen-kb.txt"
done
offscreen_kb=$(median < "$WORK/offscreen-kb.txt")
awk -v g="$(median < "$WORK/headless-kb.txt")" -v b="$offscreen_kb" -v n="$RUNS" \
    'BEGIN { printf "headless peak memory: game %.1f MB, bare offscreen SDL %.1f MB (medians of %d): %.2fx\n", g / 1024, b / 1024, n, g / b }'
awk -v g="$(median < "$WORK/shot-kb.txt")" -v b="$offscreen_kb" \
    'BEGIN { printf "headless peak memory with the screenshot: game %.1f MB, bare offscreen SDL %.1f MB: %.2fx\n", g / 1024, b / 1024, g / b }'

# idle_cpu NAME KEY COMMAND...: the percentage of one core the command uses
# over 10 s once it has settled; KEY (if not "-") is pressed in its window first.
hz=$(getconf CLK_TCK)
idle_cpu() {
    local name="$1" key="$2"
    shift 2
    "$@" 2> "$WORK/idle.txt" &
    local pid=$!
    sleep 3  # past start-up, the sound device and the tiles' wave
    if [ "$key" != "-" ]; then
        xdotool search --sync --pid "$pid" 2>/dev/null | head -n1 | xargs -r -I{} xdotool key --window {} "$key"
        sleep 1
    fi
    local t0 s0 t1 s1
    t0=$(awk '{print $14 + $15}' "/proc/$pid/stat"); s0=$(date +%s%N)
    sleep 10
    t1=$(awk '{print $14 + $15}' "/proc/$pid/stat"); s1=$(date +%s%N)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    awk -v t="$((t1 - t0))" -v hz="$hz" -v ns="$((s1 - s0))" -v name="$name" \
        'BEGIN { printf "%.3f %s\n", 100 * t / hz / (ns / 1e9), name }'
}
{
    idle_cpu "sleep-and-poll bare loop" - "$BARE" window 30 "$PICKED"
    idle_cpu "level select" - "$PROGRAM" --data-dir "$WORK/data-idle1" --renderer "$RENDERER" --seconds 30
    idle_cpu "in play at rest" - "$PROGRAM" --data-dir "$WORK/data-idle2" --renderer "$RENDERER" --seconds 30 --level 5
    idle_cpu "pause" Escape "$PROGRAM" --data-dir "$WORK/data-idle3" --renderer "$RENDERER" --seconds 30 --level 5
} > "$WORK/idle-cpu.txt"
anchor="$(head -n1 "$WORK/idle-cpu.txt" | cut -d' ' -f1)"
while read -r pct name; do
    awk -v p="$pct" -v a="$anchor" -v n="$name" \
        'BEGIN { printf "idle window, %s: %.2f%% of one core (%.2fx the sleep-and-poll loop)\n", n, p, (a > 0 ? p / a : 0) }'
done < "$WORK/idle-cpu.txt"

"$PLAY" "$BUILD/assets" "$WORK/play" 20 "$RENDERER" 2 > "$WORK/play-out.txt" 2> "$WORK/play.txt"
cat "$WORK/play-out.txt"
grep -E "run ended" "$WORK/play.txt" || true
play_cpu=$(sed -nE 's/processor time: ([0-9.]+) s.*/\1/p' "$WORK/play-out.txt")
play_drawn=$(sed -nE 's/.*\(([0-9]+) drawn.*/\1/p' "$WORK/play.txt")
awk -v c="$play_cpu" -v d="$play_drawn" \
    'BEGIN { printf "active play: %.2f ms of processor time per drawn frame (all threads, %d frames drawn)\n", 1000 * c / d, d }'
"$PLAY" "$BUILD/assets" "$WORK/redraw" 10 "$RENDERER" 2 redraw > "$WORK/redraw-out.txt" 2> "$WORK/redraw.txt"
cpu=$(sed -nE 's/processor time: ([0-9.]+) s.*/\1/p' "$WORK/redraw-out.txt")
drawn=$(sed -nE 's/.*\(([0-9]+) drawn.*/\1/p' "$WORK/redraw.txt")
grep -E "active play" "$WORK/redraw-out.txt" | sed 's/^active play/every frame drawn/'
awk -v c="$cpu" -v d="$drawn" 'BEGIN { printf "a drawn frame of the full board: %.2f ms of processor time (all threads, %d frames)\n", 1000 * c / d, d }'

# The same at 4K: active play at 60 fps with its late frames, and a drawn frame of the full board.
"$PLAY" --size 3840x2160 "$BUILD/assets" "$WORK/play4k" 20 "$RENDERER" 2 > "$WORK/play4k-out.txt" 2> "$WORK/play4k.txt"
grep -E "display: window" "$WORK/play4k.txt" | head -n1 || true
sed 's/^active play/active play at 3840x2160/' "$WORK/play4k-out.txt" | grep -E "^active play"
cpu=$(sed -nE 's/processor time: ([0-9.]+) s.*/\1/p' "$WORK/play4k-out.txt")
drawn=$(sed -nE 's/.*\(([0-9]+) drawn.*/\1/p' "$WORK/play4k.txt")
awk -v c="$cpu" -v d="$drawn" 'BEGIN { printf "active play at 3840x2160: %.2f ms of processor time per drawn frame (all threads, %d frames drawn)\n", 1000 * c / d, d }'
"$PLAY" --size 3840x2160 "$BUILD/assets" "$WORK/redraw4k" 10 "$RENDERER" 2 redraw > "$WORK/redraw4k-out.txt" 2> "$WORK/redraw4k.txt"
cpu=$(sed -nE 's/processor time: ([0-9.]+) s.*/\1/p' "$WORK/redraw4k-out.txt")
drawn=$(sed -nE 's/.*\(([0-9]+) drawn.*/\1/p' "$WORK/redraw4k.txt")
grep -E "active play" "$WORK/redraw4k-out.txt" | sed 's/^active play/every frame drawn at 3840x2160/'
awk -v c="$cpu" -v d="$drawn" 'BEGIN { printf "a drawn frame of the full board at 3840x2160: %.2f ms of processor time (all threads, %d frames)\n", 1000 * c / d, d }'
# A full redraw at 4K: the view itself changes when the screen turns.
bash "$(dirname "$0")/../../turn_window.sh" "$PROGRAM" 5 3840x2160 | sed 's/^turns:/full redraw at 3840x2160, turns:/'
