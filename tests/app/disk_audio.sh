# The hint key is heard: with SDL's disk audio driver the mixed output goes
# to a file, which is silent before H is pressed and carries the hint's
# sound after it.
source "$(dirname "$0")/lib.sh"
start_xvfb
command -v sox >/dev/null || fail "sox is not installed"

RAW="$WORK/out.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$RAW" \
    "$PROGRAM" --level 1 --log-cells --data-dir "$WORK/data" --seconds 240 > "$WORK/out.txt" 2> "$WORK/log.txt" &
APP_PID=$!

wait_for_line "$WORK/log.txt" "audio: disk driver" 60
wait_for_line "$WORK/log.txt" "cell 1,1 kind [0-9]+ at [0-9]+,[0-9]+" 30
# The hint waits for the board to be in.
wait_for_line "$WORK/log.txt" "tile wave over, taps open" 30
win="$(window_id)"
# Keys go to the window under the pointer (no window manager runs here).
xdotool mousemove --window "$win" 5 5

# Some output must exist before the key, to prove the quiet part is quiet.
deadline=$((SECONDS + 30))
while [ "$(stat -c %s "$RAW" 2>/dev/null || echo 0)" -lt 44100 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the disk driver wrote nothing"
    sleep 0.1
done
before="$(stat -c %s "$RAW")"

xdotool key h
wait_for_line "$WORK/log.txt" "hint shown on cells" 30
# The driver writes in real time. Wait for two seconds of output after the
# key (the hint sound is well under one), however slowly the machine runs.
deadline=$((SECONDS + 60))
while [ "$(stat -c %s "$RAW")" -lt $((before + 2 * 44100 * 4)) ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the disk driver stopped writing"
    sleep 0.1
done
kill -INT "$APP_PID"
status=0
wait_for_exit "$APP_PID" 10 || status=$?
APP_PID=""
[ "$status" -eq 130 ] || fail "the program ended with status $status after SIGINT, not 130"

# Whole stereo frames only (4 bytes each), so the halves stay aligned.
before=$((before / 4 * 4))
head -c "$before" "$RAW" > "$WORK/before.raw"
tail -c +"$((before + 1))" "$RAW" > "$WORK/after.raw"
amplitude() {
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}'
}
quiet="$(amplitude "$WORK/before.raw")"
loud="$(amplitude "$WORK/after.raw")"
echo "maximum amplitude before the key: $quiet, after: $loud"
awk -v q="$quiet" 'BEGIN { exit !(q < 0.001) }' || fail "output before the key is not silent ($quiet)"
awk -v l="$loud" 'BEGIN { exit !(l > 0.05) }' || fail "the hint key produced no audible output ($loud)"
echo "ok"
