# The whole game played headless under valgrind's memcheck: the tests that
# drive it through levels, slides, panels, ads, random input and restarts
# (the whole-game tests' short ones), with no invalid read or write, no use
# of an unset value and no definitely lost block. The program's own run
# under memcheck (memcheck.sh) starts a level but plays nothing.
# Usage: memcheck_play.sh WHOLE_TESTS WORK
source "$(dirname "$0")/lib.sh"

command -v valgrind >/dev/null || fail "valgrind is not installed (Debian package valgrind)"

status=0
valgrind --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --track-origins=yes --log-file="$WORK/valgrind.txt" \
    "$PROGRAM" --gtest_filter='InvariantFault.*' > "$WORK/log.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    cat "$WORK/valgrind.txt" >&2
    fail "exit status $status under memcheck (99: memcheck found errors)"
fi
grep -q "ERROR SUMMARY: 0 errors" "$WORK/valgrind.txt" || { cat "$WORK/valgrind.txt" >&2; fail "memcheck reported errors"; }
grep -q "\[  PASSED  \] 3 tests" "$WORK/log.txt" || fail "the tests under memcheck did not all run and pass"
echo "ok"
