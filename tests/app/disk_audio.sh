# A click on the sound button is heard: with SDL's disk audio driver the
# mixed output goes to a file, which is silent before the click and carries
# sound after it.
source "$(dirname "$0")/lib.sh"
start_xvfb
command -v sox >/dev/null || fail "sox is not installed"

RAW="$WORK/out.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$RAW" \
    "$PROGRAM" --demo --data-dir "$WORK/data" --seconds 240 > "$WORK/out.txt" 2> "$WORK/log.txt" &
APP_PID=$!

wait_for_line "$WORK/log.txt" "audio: disk driver" 60
wait_for_line "$WORK/log.txt" "demo: sound button at [0-9]+,[0-9]+" 30
win="$(window_id)"
read -r x y <<<"$(coordinates "sound button at")"

# Some output must exist before the click, to prove the quiet part is quiet.
deadline=$((SECONDS + 30))
while [ "$(stat -c %s "$RAW" 2>/dev/null || echo 0)" -lt 44100 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the disk driver wrote nothing"
    sleep 0.1
done
before="$(stat -c %s "$RAW")"

xdotool mousemove --window "$win" "$x" "$y" click 1
wait_for_line "$WORK/log.txt" "demo: playing sound match" 30
# The driver writes in real time. Wait for two seconds of output after the
# click (the match sound is well under one), however slowly the machine runs.
deadline=$((SECONDS + 60))
while [ "$(stat -c %s "$RAW")" -lt $((before + 2 * 44100 * 4)) ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the disk driver stopped writing"
    sleep 0.1
done
xdotool key Escape
status=0
wait_for_exit "$APP_PID" 60 || status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# Whole stereo frames only (4 bytes each), so the halves stay aligned.
before=$((before / 4 * 4))
head -c "$before" "$RAW" > "$WORK/before.raw"
tail -c +"$((before + 1))" "$RAW" > "$WORK/after.raw"
amplitude() {
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}'
}
quiet="$(amplitude "$WORK/before.raw")"
loud="$(amplitude "$WORK/after.raw")"
echo "maximum amplitude before the click: $quiet, after: $loud"
awk -v q="$quiet" 'BEGIN { exit !(q < 0.001) }' || fail "output before the click is not silent ($quiet)"
awk -v l="$loud" 'BEGIN { exit !(l > 0.05) }' || fail "the click produced no audible output ($loud)"
echo "ok"
