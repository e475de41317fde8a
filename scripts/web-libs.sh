#!/usr/bin/env bash
# Builds the C libraries the browser build links (zlib, libpng, freetype,
# SDL2, SDL2_ttf) for WebAssembly from Debian's own
# source packages, once, into a prefix kept outside the clone and keyed by the
# library versions, this script and the compiler, so a fresh clone reuses it.
# Prints the prefix on its last line. Usage: scripts/web-libs.sh [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${1:-6}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
unset EM_CACHE # Debian's emcc refuses any cache but its own frozen one

sources=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf)

# The key: the source versions apt would fetch, the compiler, and this file.
versions=""
for s in "${sources[@]}"; do
    versions+="$s=$(apt-cache showsrc "$s" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1);"
done
key="$( { echo "$versions"; emcc --version | head -1; cat "$0"; } | sha256sum | cut -c1-16)"

cache_root="${PAWPATH_WEB_CACHE:-/var/cache/pawpath-web}"
if ! mkdir -p "$cache_root" 2>/dev/null || [ ! -w "$cache_root" ]; then
    cache_root="$PWD/build/web-cache" # no shared cache here: a cold build in the tree
    mkdir -p "$cache_root"
fi
prefix="$cache_root/libs-$key"
if [ -f "$prefix/.complete" ]; then
    echo "web-libs: cached in $prefix" >&2
    echo "$prefix"
    exit 0
fi

work="$cache_root/work-$key.$$"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
trap 'rm -rf "$work"' EXIT
cd "$work"

echo "web-libs: fetching sources ($versions)" >&2
apt-get source --download-only "${sources[@]}" >/dev/null 2>&1 || apt-get source --download-only "${sources[@]}" >&2
for t in *.orig.tar.*; do
    case "$t" in *.asc) continue ;; esac
    tar xf "$t"
done

dir_of() { find . -maxdepth 1 -type d -iname "$1" | head -1; }
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
export CFLAGS="-O2"

# zlib's CMake build fails on Debian's tarball; its configure script works.
(cd "$(dir_of 'zlib-*')" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make -j"$jobs" libz.a >/dev/null && emmake make install >/dev/null)
echo "web-libs: zlib done" >&2

build() { # build SOURCE-DIR-GLOB extra cmake flags...
    local src
    src="$(dir_of "$1")"
    shift
    emcmake cmake -S "$src" -B "$src/out" "${common[@]}" "$@" >"$src.log" 2>&1 ||
        { tail -40 "$src.log" >&2; return 1; }
    cmake --build "$src/out" -j"$jobs" >>"$src.log" 2>&1 || { tail -40 "$src.log" >&2; return 1; }
    cmake --install "$src/out" >>"$src.log" 2>&1
    echo "web-libs: $src done" >&2
}

# SDL2's configure step is most of the time; the others wait for zlib only.
build 'SDL2-2*' -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF &
sdl=$!
build 'libpng-*' -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
build 'freetype-*' -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
wait "$sdl"
build 'SDL2_ttf-*' -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF

for lib in libz libpng16 libfreetype libSDL2 libSDL2_ttf; do
    [ -f "$prefix/lib/$lib.a" ] || { echo "web-libs: $lib.a missing after the build" >&2; exit 1; }
done
echo "$versions" >"$prefix/.complete"
echo "web-libs: built into $prefix" >&2
echo "$prefix"
