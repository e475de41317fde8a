# Shared by the program's end-to-end tests: a scratch folder, polling for log
# lines, and a private X server. Sourced, not run.

set -euo pipefail

PROGRAM="$1"
WORK="$2"
rm -rf "$WORK"
mkdir -p "$WORK"
cd "$WORK"

fail() {
    echo "FAIL: $*" >&2
    if [ -f "$WORK/log.txt" ]; then
        echo "---- program log" >&2
        cat "$WORK/log.txt" >&2
    fi
    exit 1
}

# wait_for_line FILE PATTERN SECONDS: polls until a line matches (grep -E).
wait_for_line() {
    local file="$1" pattern="$2" limit="$3"
    local deadline=$((SECONDS + limit))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if [ -f "$file" ] && grep -Eq "$pattern" "$file"; then return 0; fi
        if [ -n "${APP_PID:-}" ] && ! kill -0 "$APP_PID" 2>/dev/null; then
            # The program is gone: one last look, then give up.
            grep -Eq "$pattern" "$file" 2>/dev/null && return 0
            fail "the program ended before logging '$pattern'"
        fi
        sleep 0.1
    done
    fail "no line matching '$pattern' within ${limit}s"
}

# wait_for_exit PID SECONDS: the program's exit status, or a failure.
wait_for_exit() {
    local pid="$1" limit="$2"
    local deadline=$((SECONDS + limit))
    while kill -0 "$pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end within ${limit}s"
        sleep 0.1
    done
    local status=0
    wait "$pid" || status=$?
    return "$status"
}

# expect_outcome NAME STATUS PATTERN LOG SECONDS: waits up to SECONDS for
# the run in $APP_PID and wants STATUS, a line of LOG matching PATTERN and
# no abort or sanitizer report.
expect_outcome() {
    local name="$1" want="$2" pattern="$3" log="$4" limit="$5"
    local status=0
    wait_for_exit "$APP_PID" "$limit" || status=$?
    APP_PID=""
    [ "$status" -eq "$want" ] || { cat "$log" >&2; fail "$name: exit status $status, not $want"; }
    grep -Eq -- "$pattern" "$log" || { cat "$log" >&2; fail "$name: no line matching '$pattern'"; }
    if grep -Eq "terminate called|Aborted|runtime error|AddressSanitizer" "$log"; then
        cat "$log" >&2
        fail "$name: the program aborted"
    fi
    echo "ok: $name"
}

XVFB_PID=""
APP_PID=""
cleanup() {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then kill "$APP_PID" 2>/dev/null || true; fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
}
trap cleanup EXIT

# start_xvfb: a private X server on a display number it picks itself
# (-displayfd), large enough for a portrait window. Sets DISPLAY.
start_xvfb() {
    command -v Xvfb >/dev/null || fail "Xvfb is not installed (Debian package xvfb)"
    command -v xdotool >/dev/null || fail "xdotool is not installed"
    local fifo="$WORK/display"
    : > "$fifo"
    Xvfb -displayfd 3 -screen 0 1920x1400x24 -nolisten tcp -noreset 3>"$fifo" 2>"$WORK/xvfb.txt" &
    XVFB_PID=$!
    local deadline=$((SECONDS + 30))
    while [ ! -s "$fifo" ]; do
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$WORK/xvfb.txt")"
        [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb gave no display number within 30s"
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$fifo" | tr -d '[:space:]')"
    # In a sanitizer build, leak checking is off for windowed runs: SDL loads
    # the X11 libraries at run time and unloads them at exit, and what they
    # keep until then can no longer be traced to a library to suppress. The
    # same backend code is leak-checked by the headless run and the backend
    # unit tests, which need no display.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
}

# window_id: the program's window, once it is mapped.
window_id() {
    local deadline=$((SECONDS + 60)) id=""
    while [ "$SECONDS" -lt "$deadline" ]; do
        id="$(xdotool search --onlyvisible --name '^Pawpath$' 2>/dev/null | head -n1 || true)"
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    fail "no Pawpath window appeared"
}

# geometry WINDOW: "WxH" of the window as the X server has it.
geometry() {
    xdotool getwindowgeometry "$1" | sed -nE 's/.*Geometry: ([0-9]+x[0-9]+).*/\1/p'
}

# wait_for_geometry WINDOW WxH: polls until the window has that size.
wait_for_geometry() {
    local deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ]; do
        [ "$(geometry "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "the window is $(geometry "$1"), not $2"
}

# coordinates PATTERN: "X Y" from the last log line "... PATTERN X,Y".
coordinates() {
    grep -E "$1 [0-9]+,[0-9]+" "$WORK/log.txt" | tail -n1 | sed -E "s/.*$1 ([0-9]+),([0-9]+).*/\1 \2/"
}

# start_level_with_disk_audio: level 1 in a window with SDL's disk audio
# driver writing the mixed output to $RAW, waited for until taps are open,
# with the pointer over the window so keys reach it. Sets RAW, APP_PID, win.
start_level_with_disk_audio() {
    command -v sox >/dev/null || fail "sox is not installed"
    RAW="$WORK/out.raw"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$RAW" \
        "$PROGRAM" --level 1 --log-cells --data-dir "$WORK/data" --seconds 240 > "$WORK/out.txt" 2> "$WORK/log.txt" &
    APP_PID=$!
    wait_for_line "$WORK/log.txt" "audio: disk driver" 60
    wait_for_line "$WORK/log.txt" "cell 1,1 kind [0-9]+ at [0-9]+,[0-9]+" 30
    # The hint waits for the tiles' wave to bring the board in.
    wait_for_line "$WORK/log.txt" "tile wave over, taps open" 30
    win="$(window_id)"
    # Keys go to the window under the pointer (no window manager runs here).
    xdotool mousemove --window "$win" 5 5
}

# wait_for_audio_bytes N: the disk driver writes in real time; waits until
# $RAW holds N bytes, however slowly the machine runs.
wait_for_audio_bytes() {
    local deadline=$((SECONDS + 60))
    while [ "$(stat -c %s "$RAW" 2>/dev/null || echo 0)" -lt "$1" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the disk driver stopped writing"
        sleep 0.1
    done
}
