# The music is heard during play: with the music switch at its default (on)
# and no key pressed, SDL's disk audio driver's output carries the loop once
# the level is under way, at the music's volume and not at full scale.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_level_with_disk_audio
before="$(stat -c %s "$RAW" 2>/dev/null || echo 0)"
# Three seconds of play with nothing done.
wait_for_audio_bytes $((before + 3 * 44100 * 4))
kill -INT "$APP_PID"
wait_for_exit "$APP_PID" 10 || true
APP_PID=""

before=$((before / 4 * 4))
tail -c +"$((before + 1))" "$RAW" > "$WORK/play.raw"
stats="$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$WORK/play.raw" -n stat 2>&1)"
peak="$(echo "$stats" | awk '/^Maximum amplitude/ {print $3}')"
rms="$(echo "$stats" | awk '/^RMS +amplitude/ {print $3}')"
echo "during play with nothing pressed: maximum amplitude $peak, RMS $rms"
awk -v r="$rms" 'BEGIN { exit !(r > 0.01) }' || fail "no music was heard during play (RMS $rms)"
awk -v p="$peak" 'BEGIN { exit !(p < 0.6) }' || fail "the music plays louder than its volume allows ($peak)"
grep -q '"music": 1' "$WORK/data/preferences.json" || fail "the music switch was not stored under \"music\""
echo "ok"
