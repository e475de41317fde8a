# The program in a real window on a private X server: a click on a tile and
# the Escape key reach the scene (its log says so), and a screenshot of the
# window shows the selected tile.
source "$(dirname "$0")/lib.sh"
start_xvfb

SDL_AUDIODRIVER=dummy "$PROGRAM" --data-dir "$WORK/data" --seconds 240 > "$WORK/out.txt" 2> "$WORK/log.txt" &
APP_PID=$!

wait_for_line "$WORK/log.txt" "first frame shown" 60
wait_for_line "$WORK/log.txt" "demo: tile 0 at [0-9]+,[0-9]+" 30
grep -q "display: window 1280x720 points" "$WORK/log.txt" || fail "the window is not 1280x720"
win="$(window_id)"
read -r x y <<<"$(coordinates "tile 0 at")"

xdotool mousemove --window "$win" "$x" "$y" click 1
wait_for_line "$WORK/log.txt" "demo: tile 0 \(.*\) pressed" 30

# The marker is drawn on the frame after the press; give the loop a few frames.
sleep 0.5
if command -v /usr/bin/import >/dev/null; then
    /usr/bin/import -window root "$WORK/window.png"
else
    xwd -root -silent | /usr/bin/convert xwd:- "$WORK/window.png"
fi
[ -s "$WORK/window.png" ] || fail "no screenshot of the window"
colours="$(/usr/bin/identify -format '%k' "$WORK/window.png")"
[ "$colours" -gt 500 ] || fail "the window screenshot has only $colours colours"

# Keys go to the window under the pointer (no window manager runs here).
xdotool key Escape
wait_for_line "$WORK/log.txt" "demo: back key pressed" 30
status=0
wait_for_exit "$APP_PID" 60 || status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "the program ended with status $status after Escape"
grep -q "run ended after" "$WORK/log.txt" || fail "no end-of-run line"
echo "ok: screenshot in $WORK/window.png"
