# The program's tools as a user runs them: files written into --data-dir,
# each failure logged with a non-zero exit status, and the solver's answer.
source "$(dirname "$0")/lib.sh"

ASSETS="$3"
IDENTIFY=/usr/bin/identify
[ -x "$IDENTIFY" ] || fail "ImageMagick's identify is missing"

"$PROGRAM" --tool gradient 5 7 ffcc00ff 102040ff --data-dir "$WORK/data" 2> "$WORK/log.txt" || fail "gradient failed"
[ "$("$IDENTIFY" -format '%wx%h' "$WORK/data/Panel.png")" = "5x7" ] || fail "Panel.png is not 5x7"
# The bottom row is the bottom colour.
[ "$(/usr/bin/convert "$WORK/data/Panel.png" -crop 1x1+0+6 -depth 8 txt:- | grep -o '#[0-9A-F]\{8\}')" = "#102040FF" ] ||
    fail "the bottom row of Panel.png is not the bottom colour"

# Icons: a list of 60 squares over the build's tile sheet, cut into Icons/.
# rects LIST_OF_ENTRIES: a JSON array of them.
rects() { local IFS=,; echo "[$*]"; }
entries=()
for i in $(seq 0 59); do entries+=("[$((2 + 66 * (i % 10))), $((2 + 74 * (i / 10))), 64, 0]"); done
rects "${entries[@]}" > "$WORK/rects.json"
"$PROGRAM" --tool split-icons "$ASSETS/tiles.png" "$WORK/rects.json" --data-dir "$WORK/data" 2> "$WORK/log.txt" ||
    fail "split-icons failed"
[ "$(ls "$WORK/data/Icons" | wc -l)" -eq 60 ] || fail "not 60 icons"
[ "$("$IDENTIFY" -format '%wx%h' "$WORK/data/Icons/59.png")" = "64x64" ] || fail "icon 59 is not 64x64"

# Each line: arguments, exit status, a word the log or message must contain.
short=()
for i in $(seq 1 59); do short+=("[0, 0, 8, 0]"); done
rects "${short[@]}" > short.json
while IFS='|' read -r args expected_status expected; do
    status=0
    # shellcheck disable=SC2086
    "$PROGRAM" $args --data-dir "$WORK/bad" > "$WORK/out.txt" 2> "$WORK/log.txt" || status=$?
    [ "$status" -eq "$expected_status" ] || fail "'$args' gave exit status $status, not $expected_status"
    grep -q -- "$expected" "$WORK/log.txt" || fail "'$args' did not say '$expected'"
done <<CASES
--tool split-icons $ASSETS/tiles.png short.json|1|has 59 entries; 60 are needed
--tool split-icons nothing.png short.json|1|cannot read the sheet nothing.png
--tool split-icons $ASSETS/tiles.png|2|split-icons wants SHEET.png RECTS.json
--tool gradient 4 0 ffffffff 000000ff|2|two whole numbers from 1 to 8192
--tool gradient 4 4 white 000000ff|2|RRGGBBAA
--tool paint|2|unknown tool 'paint'
--tool solve --level 151|2|--level wants a level from 1 to 150
CASES

# The solver: an answer and, when clearable, 72 pairs; the same twice.
"$PROGRAM" --tool solve --level 3 --seed 2 > "$WORK/solve1.txt" || fail "solve failed"
"$PROGRAM" --tool solve --level 3 --seed 2 > "$WORK/solve2.txt" || fail "solve failed"
cmp -s "$WORK/solve1.txt" "$WORK/solve2.txt" || fail "two runs of the solver differ"
head -n1 "$WORK/solve1.txt" | grep -Eq '^level 3 seed 2 movement 3: (clearable|stuck|unknown) ' ||
    fail "unexpected solver line: $(head -n1 "$WORK/solve1.txt")"
if grep -q clearable "$WORK/solve1.txt"; then
    [ "$(wc -l < "$WORK/solve1.txt")" -eq 73 ] || fail "a clearing order is not 72 pairs"
fi
"$PROGRAM" --tool solve --levels 1-2 --seeds 1-2 --budget 1 > "$WORK/many.txt" || fail "solve of many failed"
grep -q '^all: 4 boards, clearable 0 (0.0%), stuck 0 (0.0%), unknown 4 (100.0%)$' "$WORK/many.txt" ||
    fail "a budget of one board answers unknown: $(cat "$WORK/many.txt")"
echo "ok"
