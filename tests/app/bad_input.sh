# Bad input a new user can give the real program, one row each: the run
# must end promptly with the expected status and a line that says why, and
# never abort, hang or damage what is already on disk.
source "$(dirname "$0")/lib.sh"

# A copy of the program with an asset folder beside it, which it prefers to
# the build tree's; each row may damage that folder first.
mkdir -p "$WORK/bin"
cp "$PROGRAM" "$WORK/bin/pawpath"
BUILD_ASSETS="$(dirname "$PROGRAM")/assets"
[ -f "$BUILD_ASSETS/tiles.json" ] || fail "no generated assets in $BUILD_ASSETS"

fresh_assets() {
    rm -rf "$WORK/bin/assets"
    cp -r "$BUILD_ASSETS" "$WORK/bin/assets"
}

# run_row NAME SIGNAL STATUS PATTERN -- ARGS...: runs the copy headless with
# ARGS; with a SIGNAL, sends it once audio is up (SDL's own handlers would
# then have swallowed it) and wants the run over within 10 s.
run_row() {
    local name="$1" signal="$2" want="$3" pattern="$4"
    shift 5
    local log="$WORK/$name.log"
    "$WORK/bin/pawpath" "$@" > "$WORK/$name.out" 2> "$log" &
    APP_PID=$!
    if [ "$signal" != "-" ]; then
        wait_for_line "$log" "audio: .* driver" 60
        wait_for_line "$log" "first frame shown" 60
        kill -"$signal" "$APP_PID"
    fi
    expect_outcome "$name" "$want" "$pattern" "$log" "${ROW_LIMIT:-60}"
}

DATA=(--data-dir "$WORK/data")
LONG=(--headless --seconds 1000000 "${DATA[@]}")

fresh_assets
ROW_LIMIT=10 run_row sigterm_headless TERM 143 "run stopped by signal 15" -- "${LONG[@]}"
ROW_LIMIT=10 run_row sigint_headless INT 130 "run stopped by signal 2" -- "${LONG[@]}"
ROW_LIMIT=10 run_row sigterm_with_screenshot TERM 143 "screenshot: not written, the run was stopped" -- \
    "${LONG[@]}" --screenshot "$WORK/never.png"
[ ! -e "$WORK/never.png" ] || fail "a stopped run still wrote its screenshot"

# A stop signal during play keeps the level as the quit question does: a
# closed terminal or a logout (SIGHUP) as much as SIGTERM.
stop_in_play() {
    local signal="$1" status="$2" number="$3"
    rm -rf "$WORK/data"
    ROW_LIMIT=10 run_row "sig${signal}_in_play" "$signal" "$status" "^saved$" -- \
        "${LONG[@]}" --level 1 --level-seconds 100000
    grep -q "run stopped by signal $number (SIG$signal)" "$WORK/sig${signal}_in_play.log" ||
        fail "sig${signal}_in_play: no line naming the signal"
    grep -Eq '"loadsave": *1' "$WORK/data/preferences.json" ||
        fail "sig${signal}_in_play: the level in play was not kept for the next start"
}
stop_in_play TERM 143 15
stop_in_play HUP 129 1

fresh_assets
sed -i 's/"scale": *[0-9.]*/"scale": "big"/' "$WORK/bin/assets/tiles.json"
run_row tiles_json_wrong_type - 0 "assets: .*tiles.json.*stand-in cards" -- --headless --seconds 0.2 "${DATA[@]}"

fresh_assets
sed -i 's/"sprites"/"sprites": 3, "unused"/' "$WORK/bin/assets/ui.json"
run_row ui_json_wrong_type - 0 "assets: .*ui.json.*stand-in cards" -- --headless --seconds 0.2 "${DATA[@]}"

fresh_assets
rm "$WORK/bin/assets/ui.png" && mkdir "$WORK/bin/assets/ui.png"
run_row sheet_is_a_folder - 0 "assets: .*ui.png: is a folder" -- --headless --seconds 0.2 "${DATA[@]}"

fresh_assets
rm "$WORK/bin/assets/win.wav" && mkdir "$WORK/bin/assets/win.wav"
run_row sound_is_a_folder - 0 "assets: .*win sound is silent" -- --headless --seconds 0.2 "${DATA[@]}"
grep -q "stand-in" "$WORK/sound_is_a_folder.log" && fail "one bad sound replaced the art"

fresh_assets
/usr/bin/convert -size 200x100 xc:white "$WORK/bin/assets/tiles.png"
run_row sheet_too_small - 0 "does not fit the 200x100 sheet" -- --headless --seconds 0.2 "${DATA[@]}"

# A screenshot that cannot be written says why and leaves the old file whole.
fresh_assets
printf 'an older picture' > "$WORK/shot.png"
mkdir "$WORK/.shot.png.tmp"
run_row screenshot_fails - 1 "screenshot: cannot write $WORK/shot.png: create temporary file" -- \
    --headless --seconds 0.2 "${DATA[@]}" --screenshot "$WORK/shot.png"
[ "$(cat "$WORK/shot.png")" = "an older picture" ] || fail "a failed screenshot changed the file already there"
run_row screenshot_no_folder - 1 "screenshot: cannot write .*No such file or directory" -- \
    --headless --seconds 0.2 "${DATA[@]}" --screenshot "$WORK/missing/shot.png"

# A value option never takes the next option as its value.
cd "$WORK"
run_row value_is_an_option - 2 "'--headless' is an option" -- --data-dir --headless
[ ! -e "$WORK/--headless" ] || fail "a folder named --headless was made"
echo "ok"
