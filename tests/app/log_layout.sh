# The --log-layout lines a script clicks by: the HUD's controls and texts
# in window pixels, in landscape and after a turn to portrait, and the
# level select screen's on a fresh start.
source "$(dirname "$0")/lib.sh"

# Every line has its screen, a name and whole numbers: four for a control,
# six for a text.
check_lines() {
    local bad
    bad="$(grep -E '^(layout|text) ' "$WORK/log.txt" |
           grep -Ev '^layout (select|play|pause|win|lose|newgame|quit|stats|stats-reset|ad) [^ ]+( -?[0-9]+){4}$' |
           grep -Ev '^text (select|play|pause|win|lose|newgame|quit|stats|stats-reset|ad) [^ ]+( -?[0-9]+){6}$' || true)"
    [ -z "$bad" ] || fail "malformed layout lines: $bad"
}

# WIDTH: every HUD control of the last layout logged lies inside it.
check_hud_within() {
    local width="$1"
    grep -Eq '^layout play Rotate [0-9]+ [0-9]+ [0-9]+ [0-9]+$' "$WORK/log.txt" || fail "no line for the HUD's turn button"
    grep -Eq '^text play LevelPlate/Label ' "$WORK/log.txt" || fail "no line for the level plate's text"
    awk -v w="$width" '/^layout play / { if ($4 < 0 || $4 + $6 > w) { print; bad = 1 } } END { exit bad }' \
        "$WORK/log.txt" || fail "a HUD control outside the window $width pixels wide"
}

for run in "1024 --level 3" "768 --level 3 --portrait"; do
    width="${run%% *}"
    # shellcheck disable=SC2086
    "$PROGRAM" --headless --seconds 3 --size 1024x768 ${run#* } --log-layout --data-dir "$WORK/data$width" \
        2> "$WORK/log.txt" || fail "the run '$run' failed"
    check_lines
    check_hud_within "$width"
done

# The level select screen on a fresh start: its buttons, each level by number.
"$PROGRAM" --headless --seconds 1 --size 1366x768 --log-layout --data-dir "$WORK/fresh" 2> "$WORK/log.txt" ||
    fail "the second run failed"
for name in Level1 Sound Music Relaxed OpenStatistics; do
    grep -Eq "^layout select $name " "$WORK/log.txt" || fail "no line for the level select screen's $name"
done
check_lines
grep -Eq '^text select Title/Label ' "$WORK/log.txt" || fail "no line for the level select screen's title"
! grep -q '^layout play ' "$WORK/log.txt" || fail "the HUD was logged under the opaque level select screen"
echo "ok"
