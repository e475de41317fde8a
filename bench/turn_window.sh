#!/usr/bin/env bash
# Time from a click on the HUD's orientation button to the first frame drawn
# in the new shape, in a real window on a private X server: the game logs
# each turn's figure; this clicks the button a number of times and sums up.
# Beside it, the same number of turns of a bare SDL window (bench/bare_sdl in
# the same build) of that size: resize, one blended copy over the whole
# window, present. That is what the window system and SDL cost any program;
# the difference is the game's own.
# Usage: bench/turn_window.sh build/release/pawpath [turns] [WxH]
#   WxH opens the window at that size (default the game's 1280x720); the
#   private screen is then a square as large as its longer side, so the
#   turned window fits too. With TURN_SHOTS=DIR in the environment the window
#   is also written to DIR/turn-N.png once each turn has settled, to look at.
set -euo pipefail
PROGRAM="$(realpath "$1")"
BARE="$(dirname "$PROGRAM")/bench/bare_sdl"
TURNS="${2:-10}"
SIZE="${3:-}"
SIZE_ARGS=()
if [ -n "$SIZE" ]; then
    SIZE_ARGS=(--size "$SIZE")
    side=$(echo "$SIZE" | awk -Fx '{print ($1 > $2 ? $1 : $2)}')
    XVFB_SCREEN="${side}x${side}x24"
fi
source "$(dirname "$0")/private_x_server.sh"

"$PROGRAM" "${SIZE_ARGS[@]}" --level 1 --log-cells --seed 3 --data-dir "$WORK/data" --seconds 600 2> "$WORK/log.txt" &
APP_PID=$!
until grep -q "first frame shown" "$WORK/log.txt" 2>/dev/null; do sleep 0.1; done
sleep 1.5
win="$(xdotool search --onlyvisible --name '^Pawpath$' | head -n1)"

# The game logs where the button is in the layout on screen.
for ((i = 0; i < TURNS; i++)); do
    read -r x y <<<"$(grep -E "turn button at [0-9]+,[0-9]+" "$WORK/log.txt" | tail -n1 |
        sed -E 's/.*turn button at ([0-9]+),([0-9]+).*/\1 \2/')"
    xdotool mousemove --window "$win" "$x" "$y" click 1
    want=$((i + 1))
    for _ in $(seq 50); do
        [ "$(grep -c "screen turned: first frame" "$WORK/log.txt")" -ge "$want" ] && break
        sleep 0.1
    done
    sleep 1  # past the ads' rebuild half a second later
    if [ -n "${TURN_SHOTS:-}" ]; then
        mkdir -p "$TURN_SHOTS"
        xwd -id "$win" -silent | /usr/bin/convert xwd:- "$TURN_SHOTS/turn-$i.png"
    fi
done
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

"$BARE" turn "$TURNS" "${SIZE:-1280x720}" 2> "$WORK/bare.txt"

grep "display: window" "$WORK/log.txt"
turned() { grep "screen turned: first frame" "$WORK/log.txt" | sed -E "s/.* after ([0-9.]+) ms \(drawn in ([0-9.]+) ms, put on screen in ([0-9.]+) ms\)/$1/"; }
turned '\1' | sort -n | awk '
    { v[NR] = $1; sum += $1 }
    END {
        if (NR == 0) { print "no turn was logged"; exit 1 }
        printf "turns: %d, button to first frame in the new shape: median %.1f ms, min %.1f, max %.1f, mean %.1f\n",
               NR, v[int((NR + 1) / 2)], v[1], v[NR], sum / NR
    }'
turned '\2' | sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "of which the game drew the frame in: median %.1f ms, min %.1f, max %.1f\n", v[int((NR + 1) / 2)], v[1], v[NR] }'
turned '\3' | sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "and SDL put it on screen in: median %.1f ms, min %.1f, max %.1f\n", v[int((NR + 1) / 2)], v[1], v[NR] }'
grep "bare turn:" "$WORK/bare.txt" | sed -E 's/.* after ([0-9.]+) ms/\1/' | sort -n | awk '
    { v[NR] = $1 }
    END {
        if (NR == 0) { print "the bare program logged no turn"; exit 1 }
        printf "bare SDL window, resize to a whole blended frame presented: median %.1f ms, min %.1f, max %.1f\n",
               v[int((NR + 1) / 2)], v[1], v[NR]
    }'
