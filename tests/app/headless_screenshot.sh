# The real program without a window writes a screenshot of the size asked
# for, with a picture on it (not one flat colour), in both orientations. The
# game starts in landscape: a portrait screen is turned before the first fit.
source "$(dirname "$0")/lib.sh"

IDENTIFY=/usr/bin/identify
[ -x "$IDENTIFY" ] || fail "ImageMagick's identify is missing"

for size in 1280x720 720x1280 640x360; do
    shot="$WORK/shot-$size.png"
    status=0
    "$PROGRAM" --headless --seconds 0.5 --level 1 --size "$size" --seed 7 --data-dir "$WORK/data" \
        --screenshot "$shot" > "$WORK/out.txt" 2> "$WORK/log.txt" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status for --size $size"
    [ -s "$shot" ] || fail "no screenshot for --size $size"
    w="${size%x*}"
    h="${size#*x}"
    want="$size"
    [ "$h" -gt "$w" ] && want="${h}x${w}"
    got="$("$IDENTIFY" -format '%wx%h' "$shot")"
    [ "$got" = "$want" ] || fail "screenshot is $got, asked for $size and wanted $want"
    colours="$("$IDENTIFY" -format '%k' "$shot")"
    # The tiles alone bring thousands; a blank or cleared frame has one or two.
    [ "$colours" -gt 500 ] || fail "screenshot of $size has only $colours colours"
    grep -q "screenshot written: $shot ($want)" "$WORK/log.txt" || fail "no screenshot line in the log"
    grep -q "assets: game art and sounds from" "$WORK/log.txt" || fail "the generated art was not used"
    grep -q "game: level 1" "$WORK/log.txt" || fail "the game did not start level 1"
done
echo "ok"
