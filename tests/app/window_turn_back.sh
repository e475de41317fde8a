# A window too tall to turn whole on its desktop: 1600x900 turned to portrait
# on a 1400-pixel-tall screen is fitted to it (787x1400), and the turn back
# gives it its own 1600x900 again, not the fitted shape swapped.
source "$(dirname "$0")/lib.sh"
start_xvfb

SDL_AUDIODRIVER=dummy "$PROGRAM" --level 1 --size 1600x900 --data-dir "$WORK/data" --seconds 240 \
    > "$WORK/out.txt" 2> "$WORK/log.txt" &
APP_PID=$!
wait_for_line "$WORK/log.txt" "first frame shown" 60
win="$(window_id)"
wait_for_geometry "$win" 1600x900
sleep 0.5

xdotool mousemove --window "$win" 800 450 key o
wait_for_geometry "$win" 787x1400
wait_for_line "$WORK/log.txt" "Screen.width : 787   Screen.height : 1400" 20
sleep 0.5
xdotool mousemove --window "$win" 390 700 key o
wait_for_geometry "$win" 1600x900
wait_for_line "$WORK/log.txt" "Screen.width : 1600   Screen.height : 900" 20

kill -TERM "$APP_PID"
wait_for_exit "$APP_PID" 10 || true
APP_PID=""
echo "ok"
