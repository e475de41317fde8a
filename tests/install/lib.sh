# Shared by the install and package tests: a scratch root outside the build
# tree, and a run of an installed program with the build and source trees out
# of its reach. Sourced after tests/app/lib.sh, with the build and source
# folders as the third and fourth arguments.

BUILD="$(cd "$3" && pwd)"
SOURCE="$(cd "$4" && pwd)"

# The installed tree must not lie below the build tree, which is hidden.
STAGE="$(mktemp -d /tmp/pawpath-install-test.XXXXXX)"
remove_stage() { cleanup; rm -rf "$STAGE"; }
trap remove_stage EXIT

IDENTIFY=/usr/bin/identify
[ -x "$IDENTIFY" ] || fail "ImageMagick's identify is missing"

# A private mount namespace lets a folder be covered by an empty one for a
# single process. Root gets one directly, others through a user namespace;
# where neither is allowed the run still happens, with the trees in view,
# and the log is then the only proof of which folder was used.
HIDE=()
if unshare --mount true 2>/dev/null; then
    HIDE=(unshare --mount)
elif unshare --map-root-user --mount true 2>/dev/null; then
    HIDE=(unshare --map-root-user --mount)
else
    echo "note: no mount namespace here; the build tree stays in view of the installed program"
fi

# run_installed PROGRAM NAME: runs the program headless for two seconds with
# a screenshot, then checks that it took its art from ../share/pawpath beside
# itself and drew the game with it. Leaves NAME.log and NAME.png in $WORK.
run_installed() {
    local program="$1" name="$2"
    local prefix share shot="$STAGE/$name.png" log="$WORK/$name.log"
    prefix="$(dirname "$(dirname "$program")")"
    share="$prefix/share/pawpath"
    local status=0
    if [ ${#HIDE[@]} -gt 0 ]; then
        "${HIDE[@]}" bash -c '
            set -e
            program="$1" shot="$2" data="$3"; shift 3
            # The build tree may sit inside the source tree: cover it first.
            for dir in "$@"; do
                if [ -d "$dir" ]; then mount -t tmpfs -o size=1m,mode=755 pawpath-hidden "$dir"; fi
            done
            for dir in "$@"; do
                if [ -d "$dir" ] && [ -n "$(ls -A "$dir")" ]; then echo "still visible: $dir" >&2; exit 97; fi
            done
            # Not even the current folder may lead back into the build tree.
            cd /
            exec "$program" --headless --seconds 2 --seed 3 --data-dir "$data" --screenshot "$shot"
        ' hide "$program" "$shot" "$STAGE/$name-data" "$BUILD" "$SOURCE" > "$WORK/$name.out" 2> "$log" || status=$?
    else
        "$program" --headless --seconds 2 --seed 3 --data-dir "$STAGE/$name-data" --screenshot "$shot" \
            > "$WORK/$name.out" 2> "$log" || status=$?
    fi
    [ "$status" -ne 97 ] || fail "$(cat "$log")"
    [ "$status" -eq 0 ] || { cat "$log" >&2; fail "the installed program ($name) ended with status $status"; }
    cp "$shot" "$WORK/$name.png" 2>/dev/null || { cat "$log" >&2; fail "the installed program ($name) wrote no screenshot"; }

    local order
    order="$(grep -m1 '^assets: looking in ' "$log" || true)"
    [ -n "$order" ] || { cat "$log" >&2; fail "no search order in the log of $name"; }
    case "$order" in
        "assets: looking in $share, "*) ;;
        *) cat "$log" >&2; fail "$name did not look in its own share folder first: $order" ;;
    esac
    grep -qx "assets: using $share" "$log" || { cat "$log" >&2; fail "$name did not use $share"; }
    grep -qx "assets: game art and sounds from $share" "$log" || { cat "$log" >&2; fail "$name did not load the game's art"; }
    ! grep -q "cannot open the font" "$log" || { cat "$log" >&2; fail "$name found no font"; }

    [ "$("$IDENTIFY" -format '%wx%h' "$WORK/$name.png")" = 1280x720 ] || fail "$name's screenshot is not 1280x720"
    local colours
    colours="$("$IDENTIFY" -format '%k' "$WORK/$name.png")"
    # The cards and the backdrop bring thousands; stand-in art a few dozen.
    [ "$colours" -gt 2000 ] || fail "$name's screenshot has only $colours colours: not the game's art"
}
