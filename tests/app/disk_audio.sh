# The hint key is heard: with SDL's disk audio driver the mixed output goes
# to a file, which is silent before H is pressed and carries the hint's
# sound after it. The music is switched off, so only the hint can be heard.
source "$(dirname "$0")/lib.sh"
start_xvfb
mkdir -p "$WORK/data"
printf '{\n\t"maxlevel": 1,\n\t"music": 0\n}\n' > "$WORK/data/preferences.json"
start_level_with_disk_audio

# Some output must exist before the key, to prove the quiet part is quiet.
wait_for_audio_bytes 44100
before="$(stat -c %s "$RAW")"

xdotool key h
wait_for_line "$WORK/log.txt" "hint shown on cells" 30
# Two seconds of output after the key (the hint sound is well under one).
wait_for_audio_bytes $((before + 2 * 44100 * 4))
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
