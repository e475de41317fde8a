# A player's road through the real window, from an empty data folder: the
# level select screen, level 1, two pairs removed by clicking the tiles the
# hints show, a pause that holds the board still and a resume, the window
# turned to portrait and back with a tile still taken where it now shows,
# the quit question confirmed, the next start continuing the very same
# board, every pair after that found and clicked to the win, and Continue
# opening level 2.
# Sound is proven by the disk audio output: silent until the first click,
# heard after it. The screenshots stay in the test's folder.
source "$(dirname "$0")/lib.sh"
start_xvfb
command -v sox >/dev/null || fail "sox is not installed"

shoot() {
    sleep 0.4
    /usr/bin/import -window "$win" "$WORK/$1" 2>/dev/null || xwd -id "$win" -silent | /usr/bin/convert xwd:- "$WORK/$1"
    [ -s "$WORK/$1" ] || fail "no screenshot $1"
}
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
count() { grep -c -E "$1" "$WORK/log.txt" || true; }
# wait_count PATTERN N: until at least N log lines match.
wait_count() {
    local deadline=$((SECONDS + 30))
    until [ "$(count "$1")" -ge "$2" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no line number $2 matching '$1'"
        sleep 0.1
    done
}
point_of() { coordinates "cell $1 kind [0-9]+ at"; }
# The board as the log last told it (the program logs it again whenever it
# changes), without the screen points: "cell row,col kind k".
board_of() {
    awk '/board: [0-9]+ tiles/ { n = 0; delete b } /cell [0-9]+,[0-9]+ kind [0-9]+ at/ { b[n++] = $0 }
         END { for (i = 0; i < n; ++i) print b[i] }' "$1" | grep -oE "cell [0-9]+,[0-9]+ kind [0-9]+" | sort
}

# Interface points of the 1280 x 720 layout, in window pixels.
LEVEL1="133 135"
PAUSE="1075 42"
EXIT="1240 42"
ASK_YES="520 450"

RAW="$WORK/out.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$RAW" "$PROGRAM" --log-cells --data-dir "$WORK/data" --seconds 240 \
    > "$WORK/out.txt" 2> "$WORK/log.txt" &
APP_PID=$!
wait_for_line "$WORK/log.txt" "first frame shown" 60
win="$(window_id)"
shoot 01-level-select.png
# A second of output before anything is clicked, to prove the quiet part quiet.
deadline=$((SECONDS + 30))
while [ "$(stat -c %s "$RAW" 2>/dev/null || echo 0)" -lt 176400 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the disk driver wrote nothing"
    sleep 0.1
done
quiet_bytes="$(stat -c %s "$RAW")"

read -r x y <<<"$LEVEL1"; click "$x" "$y"
wait_for_line "$WORK/log.txt" "level 1 started" 30
wait_for_line "$WORK/log.txt" "cell 16,9 kind" 30
# Tiles take clicks, and hints, once the wave has brought the board in.
wait_for_line "$WORK/log.txt" "tile wave over, taps open" 30
shoot 02-level-1.png

# Two pairs, each the one the hint key shows; level 1 moves no tile, so the
# logged points stay true.
removed=()
for n in 1 2; do
    xdotool mousemove --window "$win" 5 5 key h
    wait_count "hint shown on cells" "$n"
    read -r a b <<<"$(grep -E "hint shown on cells" "$WORK/log.txt" | tail -n1 | sed -E 's/.*cells ([0-9,]+) and ([0-9,]+).*/\1 \2/')"
    read -r x y <<<"$(point_of "$a")"; click "$x" "$y"
    wait_count "selected cell $a" 1
    read -r x y <<<"$(point_of "$b")"; click "$x" "$y"
    wait_count "selection cleared" "$n"
    removed+=("$a" "$b")
    shoot "03-pair-$n.png"
done

# Paused, a tile click selects nothing; resumed, it selects.
read -r px py <<<"$PAUSE"; click "$px" "$py"
shoot 04-paused.png
probe="$(board_of "$WORK/log.txt" | head -n1 | sed -E 's/cell ([0-9,]+) kind.*/\1/')"
read -r x y <<<"$(point_of "$probe")"; click "$x" "$y"
sleep 0.5
[ "$(count "selected cell $probe")" -eq 0 ] || fail "a tile was selected while paused"
xdotool key --window "$win" Escape
sleep 0.5
click "$x" "$y"
wait_count "selected cell $probe" 1
click "$x" "$y"
wait_count "selection cleared" 3
shoot 05-resumed.png

# The window turned to portrait: the board is laid out again, and a tile
# is taken where it now shows; then back to landscape.
portraits="$(count '^portrait$')"
xdotool windowsize "$win" 720 1280
wait_count '^portrait$' $((portraits + 1))
wait_count "Screen.width : 720 " 1
sleep 0.5
shoot 06-portrait.png
read -r x y <<<"$(point_of "$probe")"; click "$x" "$y"
wait_count "selected cell $probe" 2
click "$x" "$y"
wait_count "selection cleared" 4
landscapes="$(count '^Langscape$')"
xdotool windowsize "$win" 1280 720
wait_count '^Langscape$' $((landscapes + 1))
sleep 0.5
shoot 07-landscape-again.png

# The quit question, confirmed: the game is saved and the program ends.
read -r qx qy <<<"$EXIT"; click "$qx" "$qy"
shoot 08-quit-question.png
read -r qx qy <<<"$ASK_YES"; click "$qx" "$qy"
wait_for_line "$WORK/log.txt" "^saved|saved$| saved" 30
status=0
wait_for_exit "$APP_PID" 30 || status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "the program ended with status $status after the quit question"
board_of "$WORK/log.txt" > "$WORK/saved-board.txt"
[ "$(wc -l < "$WORK/saved-board.txt")" -eq 140 ] || fail "the board at the quit has $(wc -l < "$WORK/saved-board.txt") tiles, not 140"
for cell in "${removed[@]}"; do
    grep -q "^cell $cell kind" "$WORK/saved-board.txt" && fail "cell $cell still holds a tile after its pair"
done

# Sound: nothing before the first click, the clicks and the pairs after it.
quiet_bytes=$((quiet_bytes / 4 * 4))
head -c "$quiet_bytes" "$RAW" > "$WORK/before.raw"
tail -c +"$((quiet_bytes + 1))" "$RAW" > "$WORK/after.raw"
amplitude() { sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}'; }
quiet="$(amplitude "$WORK/before.raw")"
loud="$(amplitude "$WORK/after.raw")"
echo "maximum amplitude before the first click: $quiet, after: $loud"
awk -v q="$quiet" 'BEGIN { exit !(q < 0.001) }' || fail "output before the first click is not silent ($quiet)"
awk -v l="$loud" 'BEGIN { exit !(l > 0.05) }' || fail "the clicks and pairs were not heard ($loud)"

# The next start continues the same board, the two pairs gone.
mv "$WORK/log.txt" "$WORK/log-first.txt"
SDL_AUDIODRIVER=dummy "$PROGRAM" --log-cells --data-dir "$WORK/data" --seconds 280 \
    > "$WORK/out2.txt" 2> "$WORK/log.txt" &
APP_PID=$!
wait_for_line "$WORK/log.txt" "level 1 started" 60
wait_for_line "$WORK/log.txt" "board: 140 tiles" 30
wait_for_line "$WORK/log.txt" "tile wave over, taps open" 30
sleep 0.5
win="$(window_id)"
shoot 09-continued.png
board_of "$WORK/log.txt" > "$WORK/continued-board.txt"
diff "$WORK/saved-board.txt" "$WORK/continued-board.txt" > "$WORK/board-diff.txt" ||
    fail "the continued board is not the saved one: $(head -n 20 "$WORK/board-diff.txt")"

# Every pair after that found on the logged board and clicked, to the win.
# When no pair is left the game reshuffles and logs the new board.
left=140
while [ "$left" -gt 0 ]; do
    pair="$(awk -f "$(dirname "$0")/joinable_pair.awk" "$WORK/log.txt")"
    if [ -z "$pair" ]; then
        sleep 0.2
        continue
    fi
    read -r a b <<<"$pair"
    read -r x y <<<"$(point_of "$a")"; click "$x" "$y"
    read -r x y <<<"$(point_of "$b")"; click "$x" "$y"
    left=$((left - 2))
    if [ "$left" -gt 0 ]; then
        wait_count "board: $left tiles" 1
    fi
    [ "$left" -ne 70 ] || shoot 10-half-way.png
done
wait_for_line "$WORK/log.txt" "level 1 won" 30
# The interstitial comes 0.3 s after the win; closed by the card's close
# button (its top-right corner at 1280x720), the win panel shows.
sleep 0.8
shoot 11-win-interstitial.png
xdotool mousemove --window "$win" 752 213 click 1
shoot 12-won.png
grep -q '"maxlevel": 2' "$WORK/data/preferences.json" || fail "the win did not open level 2"
xdotool mousemove --window "$win" 515 470 click 1
wait_for_line "$WORK/log.txt" "level 2 started" 30
shoot 13-level-2.png
kill -TERM "$APP_PID"
wait_for_exit "$APP_PID" 30 || true
APP_PID=""
echo "ok: screenshots in $WORK"
