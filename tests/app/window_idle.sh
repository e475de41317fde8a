# An idle window sleeps: on the level select screen and in play at rest, the
# frames stepped and drawn between two key presses do not grow with the time
# between them (a window that woke each vsync would step 60 more a second).
source "$(dirname "$0")/lib.sh"
start_xvfb

# frames_with_gap GAP ARGS...: starts the game, lets it settle, presses a key
# that does nothing, waits GAP seconds, presses it again, ends the run and
# prints "stepped drawn" from its last line.
frames_with_gap() {
    local gap="$1"
    shift
    local log="$WORK/log-$gap.txt"
    SDL_AUDIODRIVER=dummy "$PROGRAM" --seed 7 --data-dir "$WORK/data-$gap-$#" --seconds 600 "$@" \
        > "$WORK/out.txt" 2> "$log" &
    APP_PID=$!
    wait_for_line "$log" "first frame shown" 60
    local win
    win="$(window_id)"
    sleep 3  # past the start: the tiles' wave, the first ad's load
    xdotool key --window "$win" x
    sleep "$gap"
    xdotool key --window "$win" x
    sleep 0.3
    kill -TERM "$APP_PID"
    wait_for_exit "$APP_PID" 10 || true
    APP_PID=""
    sed -nE 's/.*run ended after ([0-9]+) frames \(([0-9]+) drawn.*/\1 \2/p' "$log"
}

# check_screen NAME ALLOWED ARGS...: ALLOWED is how many more frames the four
# more seconds may take (the clock in play redraws its m:ss once a second).
check_screen() {
    local name="$1" allowed="$2"
    shift 2
    local short long
    read -r s1 d1 <<<"$(frames_with_gap 1 "$@")"
    read -r s2 d2 <<<"$(frames_with_gap 5 "$@")"
    [ -n "${s1:-}" ] && [ -n "${s2:-}" ] || fail "$name: no end-of-run line"
    # The start's own frames differ a little with the machine's speed; four
    # more seconds awake would be some 240 frames more.
    [ $((s2 - s1)) -le "$allowed" ] || fail "$name: $s1 frames stepped with a 1 s gap, $s2 with a 5 s gap"
    [ $((d2 - d1)) -le "$allowed" ] || fail "$name: $d1 frames drawn with a 1 s gap, $d2 with a 5 s gap"
    echo "ok: $name: $s1/$d1 stepped/drawn with a 1 s gap, $s2/$d2 with a 5 s gap"
}

check_screen "level select" 6
# Each second of the clock wakes the window for a step or two: 4 s, at most 3 each.
check_screen "play at rest" 18 --level 3 --no-ads
