# The program in a real window on a private X server: a click on a tile and
# the Escape key reach the scene (its log says so), screenshots of the window
# show the selected tile, and the rotate button turns the window to portrait
# and back.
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

SDL_AUDIODRIVER=dummy "$PROGRAM" --demo --data-dir "$WORK/data" --seconds 240 > "$WORK/out.txt" 2> "$WORK/log.txt" &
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
shoot "$win" "$WORK/window.png"

# The rotate button turns the window to portrait and back.
read -r x y <<<"$(coordinates "rotate button at")"
xdotool mousemove --window "$win" "$x" "$y" click 1
wait_for_line "$WORK/log.txt" "demo: screen 720x1280" 30
sleep 0.5
shoot "$win" "$WORK/portrait.png"
[ "$(/usr/bin/identify -format '%wx%h' "$WORK/portrait.png")" = "720x1280" ] || fail "the portrait window is not 720x1280"
read -r x y <<<"$(coordinates "rotate button at")"
xdotool mousemove --window "$win" "$x" "$y" click 1
deadline=$((SECONDS + 30))
until [ "$(grep -c "demo: screen 1280x720" "$WORK/log.txt")" -ge 2 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the window did not turn back to landscape"
    sleep 0.1
done

# Keys go to the window under the pointer (no window manager runs here).
xdotool key Escape
wait_for_line "$WORK/log.txt" "demo: back key pressed" 30
status=0
wait_for_exit "$APP_PID" 60 || status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "the program ended with status $status after Escape"
grep -q "run ended after" "$WORK/log.txt" || fail "no end-of-run line"
echo "ok: screenshots in $WORK/window.png and $WORK/portrait.png"
