# The program's command line as a user meets it: help, version, and clear
# refusals with exit status 2 for what it does not understand.
source "$(dirname "$0")/lib.sh"

out="$("$PROGRAM" --help)" || fail "--help failed"
for option in --help --version --headless --seconds --screenshot --size --data-dir --seed --level --log-cells --log-layout; do
    grep -q -- "$option" <<<"$out" || fail "--help does not mention $option"
done

version="$("$PROGRAM" --version)" || fail "--version failed"
grep -Eq '^pawpath [0-9]+\.[0-9]+\.[0-9]+$' <<<"$version" || fail "unexpected version line '$version'"

# Each line: arguments, then a word the message must contain.
while IFS='|' read -r args expected; do
    status=0
    # shellcheck disable=SC2086
    "$PROGRAM" $args > "$WORK/out.txt" 2> "$WORK/err.txt" || status=$?
    [ "$status" -eq 2 ] || fail "'$args' gave exit status $status, not 2"
    grep -q -- "$expected" "$WORK/err.txt" || fail "'$args' did not say '$expected': $(cat "$WORK/err.txt")"
    grep -q -- "--help" "$WORK/err.txt" || fail "'$args' did not point to --help"
    [ ! -s "$WORK/out.txt" ] || fail "'$args' wrote to stdout"
done <<'CASES'
--bogus|unknown option '--bogus'
--headless extra|unknown option 'extra'
--seconds|needs a value
--seconds abc|--seconds wants a number
--seconds -1|--seconds wants a number
--size 100|--size wants WIDTHxHEIGHT
--size 0x720|--size wants WIDTHxHEIGHT
--size 1280x720x3|--size wants WIDTHxHEIGHT
--seed -4|--seed wants a whole number
--seed 12ab|--seed wants a whole number
--headless=yes|takes no value
CASES

# The "=" form and the seed are understood by a real run.
status=0
"$PROGRAM" --headless --seconds=0.1 --size=320x240 --seed=99 --data-dir="$WORK/data" 2> "$WORK/log.txt" || status=$?
[ "$status" -eq 0 ] || fail "--name=value options were refused (status $status)"
grep -q "offscreen 320x240" "$WORK/log.txt" || fail "--size=320x240 was not used"
[ -d "$WORK/data" ] || fail "--data-dir was not created"
echo "ok"
