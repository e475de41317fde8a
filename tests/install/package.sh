# The Debian package, made by CPack from the build tree the tests run in:
# its control fields and file list, then the package unpacked into a
# temporary root and the game run from there with the build tree out of reach.
source "$(dirname "$0")/../app/lib.sh"
source "$(dirname "$0")/lib.sh"

for tool in cpack dpkg-deb dpkg; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/pkg" > "$WORK/cpack.txt" 2>&1 || fail "cpack: $(cat "$WORK/cpack.txt")"
deb="$(ls "$WORK"/pkg/pawpath_*.deb 2>/dev/null | head -n1)"
[ -n "$deb" ] || fail "cpack made no package: $(cat "$WORK/cpack.txt")"

# Debian's own checker, at its most demanding, finds no missing hardening.
# Checked libc calls exist only where the compiler optimises, so an
# unoptimised tree is let off that one tag.
command -v lintian >/dev/null || fail "lintian is missing (scripts/install-deps.sh installs it)"
lintian --pedantic --display-info --tag-display-limit 0 "$deb" > "$WORK/lintian.txt" 2>&1 || true
build_type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD/CMakeCache.txt")"
hardening="$(grep -E ': hardening-' "$WORK/lintian.txt" || true)"
case "$build_type" in
    Release|RelWithDebInfo|MinSizeRel) ;;
    *) hardening="$(grep -v 'hardening-no-fortify-functions' <<< "$hardening" || true)" ;;
esac
[ -z "$hardening" ] || fail "lintian finds hardening missing from the $build_type package: $hardening"

dpkg-deb -I "$deb" > "$WORK/info.txt" || fail "dpkg-deb -I cannot read $deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pawpath ] || fail "the package is not named pawpath"
[ "$(field Section)" = games ] || fail "the package is not in section games"
field Maintainer | grep -Eq '^[^<]+ <[^@> ]+@[^> ]+>$' || fail "the Maintainer field is not 'name <address>': $(field Maintainer)"
description="$(field Description)"
[ "$(head -n1 <<< "$description")" = "tile-matching puzzle with animal tiles" ] || fail "the short description is wrong"
[ "$(wc -l <<< "$description")" -ge 4 ] || fail "the long description is missing"
depends="$(field Depends)"
for need in libsdl2-2.0-0 libpng16-16 libsdl2-ttf-2.0-0 fonts-dejavu-core libc6; do
    grep -Eq "(^|, )$need( |,|$)" <<< "$depends" || fail "Depends lacks $need: $depends"
done
# The game mixes its sounds on SDL's own audio: the mixer library and the
# codecs it drags in stay off the player's machine.
! grep -Eq "(^|, )libsdl2-mixer" <<< "$depends" || fail "Depends still names the mixer library: $depends"
# A misspelt or invented package name would make the package uninstallable;
# this machine has every one the game needs.
for dep in $(tr ',' '\n' <<< "$depends" | sed -E 's/^ *([^ ]+).*/\1/'); do
    dpkg-query -W -f='${Status}' "$dep" 2>/dev/null | grep -q "install ok installed" || fail "Depends names $dep, which is not an installed package here"
done

dpkg-deb -c "$deb" > "$WORK/contents.txt" || fail "dpkg-deb -c cannot list $deb"
for path in ./usr/games/pawpath ./usr/share/pawpath/tiles.png ./usr/share/pawpath/tiles.json \
            ./usr/share/pawpath/ui@2x.png ./usr/share/pawpath/match.wav \
            ./usr/share/applications/pawpath.desktop ./usr/share/man/man6/pawpath.6.gz \
            ./usr/share/icons/hicolor/48x48/apps/pawpath.png ./usr/share/icons/hicolor/128x128/apps/pawpath.png \
            ./usr/share/icons/hicolor/256x256/apps/pawpath.png \
            ./usr/share/doc/pawpath/copyright ./usr/share/doc/pawpath/CREDITS.md ./usr/share/doc/pawpath/changelog.gz; do
    grep -Eq " $path( |$)" "$WORK/contents.txt" || fail "the package lacks $path"
done
for font in DejaVuSans.ttf DejaVuSans-Bold.ttf; do
    grep -qF "./usr/share/pawpath/$font -> ../fonts/truetype/dejavu/$font" "$WORK/contents.txt" ||
        fail "the package does not link $font to the system's copy"
done
! grep -q '/usr/local' "$WORK/contents.txt" || fail "the package installs into /usr/local"
# Everything a plain install puts down is in the package too: the program
# where Debian keeps games, the font copies as the links above.
cmake --install "$BUILD" --prefix "$STAGE/plain" > "$WORK/install.txt" 2>&1 || fail "cmake --install: $(cat "$WORK/install.txt")"
(cd "$STAGE/plain" && find . -type f | grep -v '\.ttf$' | sed -e 's|^\./|./usr/|' -e 's|^\./usr/bin/|./usr/games/|' | sort) > "$WORK/plain.txt"
sed -nE 's|^-[^ ]+ +[^ ]+ +[0-9]+ +[^ ]+ +[^ ]+ +(\./[^ ]+)$|\1|p' "$WORK/contents.txt" | sort > "$WORK/packed.txt"
missing="$(comm -23 "$WORK/plain.txt" "$WORK/packed.txt")"
[ -z "$missing" ] || fail "installed but not packed: $missing"

ROOT="$STAGE/root"
dpkg -x "$deb" "$ROOT" || fail "dpkg -x cannot unpack $deb"
run_installed "$ROOT/usr/games/pawpath" package

echo "package: $(stat -c %s "$deb") bytes ($(basename "$deb")); installed size: $(field Installed-Size) KiB"
echo "ok"
