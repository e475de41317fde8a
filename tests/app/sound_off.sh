# A start with the sound switched off is silent: with "sound" stored as 0
# the hint key still shows its pair, and the disk audio driver's output
# stays at zero from the start to the end.
source "$(dirname "$0")/lib.sh"
start_xvfb
command -v sox >/dev/null || fail "sox is not installed"

mkdir -p "$WORK/data"
printf '{\n\t"maxlevel": 1,\n\t"sound": 0\n}\n' > "$WORK/data/preferences.json"
RAW="$WORK/out.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$RAW" \
    "$PROGRAM" --level 1 --log-cells --data-dir "$WORK/data" --seconds 240 > "$WORK/out.txt" 2> "$WORK/log.txt" &
APP_PID=$!

wait_for_line "$WORK/log.txt" "audio: disk driver" 60
wait_for_line "$WORK/log.txt" "cell 1,1 kind [0-9]+ at [0-9]+,[0-9]+" 30
# The hint waits for the tiles' wave to bring the board in.
wait_for_line "$WORK/log.txt" "tile wave over, taps open" 30
win="$(window_id)"
xdotool mousemove --window "$win" 5 5
xdotool key h
wait_for_line "$WORK/log.txt" "hint shown on cells" 30
# Two seconds of output after the hint, written in real time.
before="$(stat -c %s "$RAW" 2>/dev/null || echo 0)"
deadline=$((SECONDS + 60))
while [ "$(stat -c %s "$RAW" 2>/dev/null || echo 0)" -lt $((before + 2 * 44100 * 4)) ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the disk driver stopped writing"
    sleep 0.1
done
kill -INT "$APP_PID"
wait_for_exit "$APP_PID" 10 || true
APP_PID=""

peak="$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$RAW" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}')"
echo "maximum amplitude with the sound off: $peak"
awk -v p="$peak" 'BEGIN { exit !(p == 0) }' || fail "a start with the sound off was heard ($peak)"
grep -q '"sound": 0' "$WORK/data/preferences.json" || fail "the stored switch did not stay off"
echo "ok"
