# Files and limits that a hostile or unlucky system puts in the real
# program's way: each run ends promptly, says why, and keeps what is stored.
source "$(dirname "$0")/lib.sh"

BUILD_ASSETS="$3"
[ -f "$BUILD_ASSETS/tiles.json" ] || fail "no generated assets in $BUILD_ASSETS"
mkdir -p "$WORK/bin"
cp "$PROGRAM" "$WORK/bin/pawpath"
COPY="$WORK/bin/pawpath"

# run NAME STATUS PATTERN -- ARGS...: runs the copy with ARGS under a
# limit of 30 s and wants STATUS and a line matching PATTERN on stderr.
run() {
    local name="$1" want="$2" pattern="$3"
    shift 4
    local log="$WORK/$name.log"
    "$COPY" "$@" > "$WORK/$name.out" 2> "$log" &
    APP_PID=$!
    expect_outcome "$name" "$want" "$pattern" "$log" 30
}

# A copy away from its build tree and with no art beside it uses stand-ins;
# it never reads the build tree's art behind the installer's back.
run copy_without_art 0 "no folder holds tiles.json" -- --headless --seconds 0.2 --data-dir "$WORK/data"
grep -q -- "$BUILD_ASSETS" "$WORK/copy_without_art.log" && fail "a copy outside the build tree read its art"

# A named pipe in place of a file the game reads is refused, not waited on.
for file in tiles.png tiles.json win.wav DejaVuSans.ttf; do
    rm -rf "$WORK/bin/assets"
    cp -r "$BUILD_ASSETS" "$WORK/bin/assets"
    rm "$WORK/bin/assets/$file"
    mkfifo "$WORK/bin/assets/$file"
    run "pipe_$file" 0 "assets: game art|assets: .*stand-in|sound is silent|text: " -- \
        --headless --seconds 0.2 --data-dir "$WORK/data"
done
rm -rf "$WORK/bin/assets"

# A file-size limit cuts the preferences write short, as a full disk does:
# a log line, the old file as it was, and the run goes on to its end.
mkdir -p "$WORK/limited"
filler=$(head -c 8000 /dev/zero | tr '\0' 7)
printf '{"filler": "%s", "maxlevel": 9}\n' "$filler" > "$WORK/limited/preferences.json"
cp "$WORK/limited/preferences.json" "$WORK/preferences.before"
# The log goes through a pipe: a file would be under the same limit.
status=0
(ulimit -f 4; exec "$COPY" --headless --seconds 0.5 --data-dir "$WORK/limited" 2>&1) | cat > "$WORK/limited.log" ||
    status=$?
[ "$status" -eq 0 ] || { cat "$WORK/limited.log" >&2; fail "under a file-size limit: exit status $status, not 0"; }
grep -q "Preferences: could not save .*File too large" "$WORK/limited.log" ||
    { cat "$WORK/limited.log" >&2; fail "under a file-size limit: no line about the short write"; }
cmp -s "$WORK/limited/preferences.json" "$WORK/preferences.before" || fail "a short write changed the stored file"
[ "$(ls -A "$WORK/limited")" = "preferences.json" ] || fail "a short write left files behind: $(ls -A "$WORK/limited")"
echo "ok: file_size_limit"

# The tools: a folder where a file belongs, options where values belong,
# stray words, and an argument too long to echo whole.
mkdir -p "$WORK/folder"
run split_icons_folder 1 "cannot read the rectangle list .*is a folder" -- \
    --tool split-icons "$BUILD_ASSETS/tiles.png" "$WORK/folder" --data-dir "$WORK/tools"
run solve_option_as_value 2 "option --level needs a value, and '--data-dir' is an option" -- \
    --tool solve --level --data-dir "$WORK/tools"
run solve_stray_word 2 "solve takes options only, not 'twelve'" -- --tool solve twelve
run help_stray_word 2 "help takes options only" -- --tool help me
long=$(head -c 120000 /dev/zero | tr '\0' 9)
run long_tool_argument 2 "not 'x9{59}\.\.\. \(120001 bytes\)'" -- --tool solve --seed "x$long"
run long_game_argument 2 "unknown option '-9{59}\.\.\. \(120001 bytes\)'" -- "-$long"
for name in long_tool_argument long_game_argument; do
    [ "$(wc -c < "$WORK/$name.log")" -lt 4000 ] || fail "$name: the error echoed the whole argument"
done
echo "ok"
