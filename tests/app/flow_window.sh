# A whole game in a real window: started with no level it shows the level
# select screen; a click on level 1 starts it; with a five-second clock the
# level is lost and the lose panel offers another try; Escape pauses; a
# closed window keeps the game for the next start, which continues it. Then
# a saved game with one pair left is continued and won.
source "$(dirname "$0")/lib.sh"
start_xvfb

shoot() {
    /usr/bin/import -window "$1" "$2" 2>/dev/null || xwd -id "$1" -silent | /usr/bin/convert xwd:- "$2"
    [ -s "$2" ] || fail "no screenshot $2"
}

# Interface points of the 1280 x 720 layout, in window pixels.
LEVEL1="133 135"
TRY_AGAIN="515 450"

# No ads here: the interstitial after the loss would cover the panel's buttons.
SDL_AUDIODRIVER=dummy "$PROGRAM" --no-ads --level-seconds 5 --data-dir "$WORK/data" --seconds 120 \
    > "$WORK/out.txt" 2> "$WORK/log.txt" &
APP_PID=$!
wait_for_line "$WORK/log.txt" "first frame shown" 60
win="$(window_id)"
sleep 0.5
shoot "$win" "$WORK/select.png"
read -r x y <<<"$LEVEL1"
xdotool mousemove --window "$win" "$x" "$y" click 1
wait_for_line "$WORK/log.txt" "level 1 started" 30
wait_for_line "$WORK/log.txt" "level 1 lost" 30
sleep 0.5
shoot "$win" "$WORK/lost.png"
read -r x y <<<"$TRY_AGAIN"
xdotool mousemove --window "$win" "$x" "$y" click 1
[ "$(grep -c 'level 1 started' "$WORK/log.txt")" -ge 1 ] || fail "no start"
deadline=$((SECONDS + 30))
until [ "$(grep -c 'level 1 started' "$WORK/log.txt")" -ge 2 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "try again did not start the level again"
    sleep 0.1
done
# The pause waits for the new board to be in.
deadline=$((SECONDS + 30))
until [ "$(grep -c 'tile wave over, taps open' "$WORK/log.txt")" -ge 2 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the second board's wave did not end"
    sleep 0.1
done
xdotool key --window "$win" Escape
sleep 0.7
shoot "$win" "$WORK/paused.png"
# Closing the window while paused in play saves the game.
kill -TERM "$APP_PID"
wait_for_exit "$APP_PID" 30 || true
APP_PID=""
grep -q "saved" "$WORK/log.txt" || fail "closing the window during play did not save"

SDL_AUDIODRIVER=dummy "$PROGRAM" --data-dir "$WORK/data" --seconds 2 --headless \
    > "$WORK/out2.txt" 2> "$WORK/log2.txt" || fail "the next start failed"
grep -q "level 1 started" "$WORK/log2.txt" || { cat "$WORK/log2.txt" >&2; fail "the next start did not continue the saved level"; }
grep -q "saved game not continued" "$WORK/log2.txt" && fail "the saved game was rejected"

# A saved level 1 with one pair of kind 3 left, in cells (1, 1) and (1, 2).
mkdir -p "$WORK/won"
{
    printf '{"level": 1, "maxlevel": 1, "loadsave": 1, "timesave": 35, "help": 2, "save": "3-3-'
    for _ in $(seq 142); do printf 'x-'; done
    printf '"}\n'
} > "$WORK/won/preferences.json"
SDL_AUDIODRIVER=dummy "$PROGRAM" --data-dir "$WORK/won" --seconds 60 > "$WORK/out3.txt" 2> "$WORK/log.txt" &
APP_PID=$!
wait_for_line "$WORK/log.txt" "level 1 started" 60
wait_for_line "$WORK/log.txt" "tile wave over, taps open" 30
win="$(window_id)"
sleep 0.5
xdotool mousemove --window "$win" 186 650 click 1
sleep 0.3
xdotool mousemove --window "$win" 186 584 click 1
wait_for_line "$WORK/log.txt" "level 1 won" 30
# The interstitial comes 0.3 s after the win; closed, the win panel shows
# under the banner.
wait_for_line "$WORK/log.txt" "HandleAdOpened event received" 30
sleep 0.5
shoot "$win" "$WORK/won-interstitial.png"
closed=$(grep -c "HandleAdClosed event received" "$WORK/log.txt" || true)
xdotool mousemove --window "$win" 752 213 click 1  # the card's close button
deadline=$((SECONDS + 10))
until [ "$(grep -c "HandleAdClosed event received" "$WORK/log.txt" || true)" -gt "$closed" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the click missed the interstitial's close button"
    sleep 0.1
done
sleep 0.6
shoot "$win" "$WORK/won.png"
grep -q '"maxlevel": 2' "$WORK/won/preferences.json" || fail "the win did not open level 2"
echo "ok"
