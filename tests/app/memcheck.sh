# A short headless run under valgrind's memcheck: no invalid read or write,
# no use of an unset value, and no definitely lost block. Sanitizer builds
# skip this test (their runtime and valgrind's cannot share a process).
source "$(dirname "$0")/lib.sh"

command -v valgrind >/dev/null || fail "valgrind is not installed (Debian package valgrind)"

status=0
valgrind --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --track-origins=yes --log-file="$WORK/valgrind.txt" \
    "$PROGRAM" --headless --level 1 --seconds 3 --seed 11 --data-dir "$WORK/data" \
    --screenshot "$WORK/shot.png" > "$WORK/out.txt" 2> "$WORK/log.txt" || status=$?
if [ "$status" -ne 0 ]; then
    cat "$WORK/valgrind.txt" >&2
    fail "exit status $status under memcheck (99: memcheck found errors)"
fi
grep -q "ERROR SUMMARY: 0 errors" "$WORK/valgrind.txt" || { cat "$WORK/valgrind.txt" >&2; fail "memcheck reported errors"; }
grep -q "game: level" "$WORK/log.txt" || fail "the game did not start"
[ -s "$WORK/shot.png" ] || fail "no screenshot: the drawing path did not run"
echo "ok"
