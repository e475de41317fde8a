# A start with the sound switched off is silent: with "sound" stored as 0
# the hint key still shows its pair, and the disk audio driver's output
# stays at zero from the start to the end.
source "$(dirname "$0")/lib.sh"
start_xvfb
mkdir -p "$WORK/data"
printf '{\n\t"maxlevel": 1,\n\t"sound": 0\n}\n' > "$WORK/data/preferences.json"
start_level_with_disk_audio
xdotool key h
wait_for_line "$WORK/log.txt" "hint shown on cells" 30
# Two seconds of output after the hint.
before="$(stat -c %s "$RAW" 2>/dev/null || echo 0)"
wait_for_audio_bytes $((before + 2 * 44100 * 4))
kill -INT "$APP_PID"
wait_for_exit "$APP_PID" 10 || true
APP_PID=""

peak="$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$RAW" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}')"
echo "maximum amplitude with the sound off: $peak"
awk -v p="$peak" 'BEGIN { exit !(p == 0) }' || fail "a start with the sound off was heard ($peak)"
grep -q '"sound": 0' "$WORK/data/preferences.json" || fail "the stored switch did not stay off"
echo "ok"
