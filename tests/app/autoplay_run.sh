# The program plays a range of levels by itself without a window and exits 0
# after the last: one line per level and a total on standard output, and the
# same lines for the same seed (the milliseconds of real time masked).
source "$(dirname "$0")/lib.sh"

run() {
    local name="$1"
    status=0
    "$PROGRAM" --headless --autoplay --levels 1-14 --seed 11 --data-dir "$WORK/$name" \
        > "$WORK/$name.txt" 2> "$WORK/log.txt" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
}

run first
run second
[ "$(wc -l < "$WORK/first.txt")" -eq 15 ] || { cat "$WORK/first.txt" >&2; fail "not 15 lines"; }
for level in $(seq 1 14); do
    grep -Eq "^level +$level  won +pairs 72/72  reshuffles [0-9]+  hints [0-9]+  game [0-9.]+/[0-9]+ s  real [0-9]+ ms  frames [0-9]+$" \
        "$WORK/first.txt" || { cat "$WORK/first.txt" >&2; fail "no won line for level $level"; }
done
grep -Eq "^total levels 1-14  won 14  lost 0  pairs 1008 " "$WORK/first.txt" || fail "no total line"
mask() { sed -E 's/real [0-9]+ ms/real - ms/' "$1"; }
diff <(mask "$WORK/first.txt") <(mask "$WORK/second.txt") >&2 || fail "two runs of one seed differ"
grep -q '"maxlevel": 15' "$WORK/first/preferences.json" || fail "the wins did not open level 15"

# One level past the last one there is is refused before anything starts.
status=0
"$PROGRAM" --headless --levels 150-151 > /dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "--levels 150-151 gave status $status, not 2"
echo "ok"
