# The game in a real window on a private X server: a click on a tile,
# aimed through the screen point the game logs for its cell, selects that
# tile and draws its marker; SIGTERM then ends the run promptly, in order,
# with the status a signal gives.
source "$(dirname "$0")/lib.sh"
start_xvfb

# shoot WINDOW FILE: a screenshot of the window, with a picture on it.
shoot() {
    /usr/bin/import -window "$1" "$2" 2>/dev/null || xwd -id "$1" -silent | /usr/bin/convert xwd:- "$2"
    [ -s "$2" ] || fail "no screenshot $2"
    local colours
    colours="$(/usr/bin/identify -format '%k' "$2")"
    [ "$colours" -gt 500 ] || fail "screenshot $2 has only $colours colours"
}

SDL_AUDIODRIVER=dummy "$PROGRAM" --level 1 --log-cells --seed 7 --data-dir "$WORK/data" --seconds 240 \
    > "$WORK/out.txt" 2> "$WORK/log.txt" &
APP_PID=$!

wait_for_line "$WORK/log.txt" "first frame shown" 60
wait_for_line "$WORK/log.txt" "cell 8,5 kind [0-9]+ at [0-9]+,[0-9]+" 30
wait_for_line "$WORK/log.txt" "tile wave over, taps open" 30
grep -q "display: window 1280x720 points" "$WORK/log.txt" || fail "the window is not 1280x720"
grep -q "assets: game art and sounds from" "$WORK/log.txt" || fail "the game did not use its own art"
win="$(window_id)"
sleep 0.5
shoot "$win" "$WORK/before.png"

read -r x y <<<"$(coordinates "cell 8,5 kind [0-9]+ at")"
xdotool mousemove --window "$win" "$x" "$y" click 1
wait_for_line "$WORK/log.txt" "selected cell 8,5" 30

# The marker is drawn on the frame after the press; give the loop a few frames.
sleep 0.5
shoot "$win" "$WORK/window.png"
changed="$(/usr/bin/compare -metric AE "$WORK/before.png" "$WORK/window.png" null: 2>&1 || true)"
[ "${changed%% *}" -gt 100 ] 2>/dev/null || fail "the selected tile looks the same as before ($changed pixels changed)"

kill -TERM "$APP_PID"
status=0
wait_for_exit "$APP_PID" 10 || status=$?
APP_PID=""
[ "$status" -eq 143 ] || fail "the program ended with status $status after SIGTERM, not 143"
grep -q "run stopped by signal 15" "$WORK/log.txt" || fail "no line saying the signal stopped the run"
grep -q "run ended after" "$WORK/log.txt" || fail "no end-of-run line: the run did not wind down in order"
echo "ok: screenshots in $WORK/before.png and $WORK/window.png"
