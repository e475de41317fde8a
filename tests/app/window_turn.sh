# The game in a real window turned by a click on the HUD's orientation
# button: the window becomes 720x1280 and shows the whole board upright; the
# O key turns it back; F11 switches to fullscreen and the fit follows, and
# F11 again gives the window back.
source "$(dirname "$0")/lib.sh"
start_xvfb

# count PATTERN: how many log lines match.
count() { grep -Ec "$1" "$WORK/log.txt" || true; }

# shoot WINDOW FILE WxH: a screenshot of the window with a picture on it.
shoot() {
    /usr/bin/import -window "$1" "$2" 2>/dev/null || xwd -id "$1" -silent | /usr/bin/convert xwd:- "$2"
    [ -s "$2" ] || fail "no screenshot $2"
    [ "$(/usr/bin/identify -format '%wx%h' "$2")" = "$3" ] || fail "screenshot $2 is not $3"
    local colours
    colours="$(/usr/bin/identify -format '%k' "$2")"
    [ "$colours" -gt 500 ] || fail "screenshot $2 has only $colours colours"
}

SDL_AUDIODRIVER=dummy "$PROGRAM" --level 1 --log-cells --seed 7 --data-dir "$WORK/data" --seconds 240 \
    > "$WORK/out.txt" 2> "$WORK/log.txt" &
APP_PID=$!
wait_for_line "$WORK/log.txt" "first frame shown" 60
win="$(window_id)"
wait_for_geometry "$win" 1280x720
sleep 0.5

wait_for_line "$WORK/log.txt" "turn button at [0-9]+,[0-9]+" 20
read -r x y <<<"$(coordinates "turn button at")"
xdotool mousemove --window "$win" "$x" "$y" click 1
wait_for_line "$WORK/log.txt" "^RotationGame$" 20
wait_for_geometry "$win" 720x1280
wait_for_line "$WORK/log.txt" "Screen.width : 720   Screen.height : 1280" 20
wait_for_line "$WORK/log.txt" "screen turned: first frame in the new shape after" 20
# The first frame shown in the new shape is already laid out for it: the
# camera's fit to the turned screen comes before it, not a frame after.
fitted_at="$(grep -n "Screen.width : 720   Screen.height : 1280" "$WORK/log.txt" | head -n1 | cut -d: -f1)"
shown_at="$(grep -n "screen turned: first frame in the new shape" "$WORK/log.txt" | head -n1 | cut -d: -f1)"
[ "$fitted_at" -lt "$shown_at" ] || fail "the first frame in the new shape was drawn before the camera fitted it"
sleep 0.5
shoot "$win" "$WORK/portrait.png" 720x1280

xdotool mousemove --window "$win" 360 640 key o
wait_for_geometry "$win" 1280x720
[ "$(count '^RotationGame$')" -eq 2 ] || fail "the O key did not press the orientation button"
wait_for_line "$WORK/log.txt" "Screen.width : 1280   Screen.height : 720" 20
sleep 0.5
shoot "$win" "$WORK/landscape.png" 1280x720

xdotool key F11
wait_for_line "$WORK/log.txt" "display: fullscreen" 20
# The game now draws for the whole 1920x1400 screen and fits to it. (With no
# window manager, as here, the X server leaves the window where it was, so
# the picture on the screen is not checked; on a desktop the window fills it.)
wait_for_line "$WORK/log.txt" "Screen.width : 1920   Screen.height : 1400" 20
xdotool key F11
wait_for_line "$WORK/log.txt" "display: windowed" 20
wait_for_geometry "$win" 1280x720
[ "$(count 'Screen.width : 1280   Screen.height : 720')" -eq 3 ] || fail "the window's own size was not fitted again"
sleep 0.5
shoot "$win" "$WORK/windowed.png" 1280x720

kill -TERM "$APP_PID"
wait_for_exit "$APP_PID" 10 || true
APP_PID=""
echo "ok: screenshots in $WORK/portrait.png, landscape.png and windowed.png"
