# `cmake --install` into a temporary prefix: every file in its place, the
# menu entry valid, the icons at their sizes, the manual page in step with
# --help, and the installed program run with the build tree out of its reach.
source "$(dirname "$0")/../app/lib.sh"
source "$(dirname "$0")/lib.sh"

PREFIX="$STAGE/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" > "$WORK/install.txt" 2>&1 || fail "cmake --install: $(cat "$WORK/install.txt")"

[ -x "$PREFIX/bin/pawpath" ] || fail "no program in bin/"
share="$PREFIX/share/pawpath"
for f in tiles.png tiles.json tiles@2x.png tiles@2x.json ui.png ui-1.png ui.json ui@2x.png ui@2x-1.png ui@2x.json ad_animal_0.png ad_animals.json \
         backdrop.png backdrop_portrait.png match.wav win.wav DejaVuSans.ttf DejaVuSans-Bold.ttf; do
    [ -f "$share/$f" ] && [ ! -L "$share/$f" ] || fail "share/pawpath/$f is missing or not a file of its own"
done
for f in "$share"/icon-* "$share"/LICENSE-*; do
    [ ! -e "$f" ] || fail "$(basename "$f") belongs elsewhere than share/pawpath"
done
for f in CREDITS.md copyright; do
    [ -s "$PREFIX/share/doc/pawpath/$f" ] || fail "share/doc/pawpath/$f is missing"
done
grep -q "DejaVu" "$PREFIX/share/doc/pawpath/copyright" || fail "the fonts' notice is not in the copyright file"

entry="$PREFIX/share/applications/pawpath.desktop"
[ -f "$entry" ] || fail "no desktop entry"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (Debian package desktop-file-utils)"
desktop-file-validate "$entry" > "$WORK/validate.txt" 2>&1 || fail "desktop-file-validate: $(cat "$WORK/validate.txt")"
# The validator accepts an entry without these; the menus need them.
for line in 'Type=Application' 'Exec=pawpath' 'Icon=pawpath' 'Categories=Game;LogicGame;'; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done
for key in 'Name' 'Name\[vi\]' 'Comment' 'Comment\[vi\]'; do
    grep -Eq "^$key=.+" "$entry" || fail "the desktop entry lacks $key"
done

for size in 48 128 256; do
    icon="$PREFIX/share/icons/hicolor/${size}x${size}/apps/pawpath.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    got="$("$IDENTIFY" -format '%wx%h' "$icon")"
    [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done

# Every option --help lists, and the version, are in the installed manual.
manual="$PREFIX/share/man/man6/pawpath.6.gz"
[ -f "$manual" ] || fail "no manual page in share/man/man6"
MANWIDTH=120 man -E ascii --warnings -l "$manual" > "$WORK/manual.txt" 2> "$WORK/manual-warnings.txt" || fail "man cannot show the page"
[ ! -s "$WORK/manual-warnings.txt" ] || fail "the manual page has faults: $(cat "$WORK/manual-warnings.txt")"
"$PREFIX/bin/pawpath" --help > "$WORK/help.txt" || fail "the installed program's --help failed"
options="$(grep -oE '^ +--[a-z-]+' "$WORK/help.txt" | tr -d ' ')"
[ -n "$options" ] || fail "no options found in --help"
for option in $options; do
    grep -qF -- "$option" "$WORK/manual.txt" || fail "the manual page does not mention $option"
done
version="$("$PREFIX/bin/pawpath" --version)"
grep -qF "$version" "$WORK/manual.txt" || fail "the manual page is not for $version"
grep -q '^PAWPATH(6)' "$WORK/manual.txt" || fail "the manual page is not in section 6"

run_installed "$PREFIX/bin/pawpath" installed
echo "ok: installed into $PREFIX and ran from there"
