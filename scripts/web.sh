#!/usr/bin/env bash
# The browser build: installs what is missing (emscripten, chromium, the
# source packages, the npm packages), builds the C libraries for WebAssembly
# once into a cache, builds the game, and writes build/web/site/ (page,
# script, module, data, manifest, icons, service worker).
#   scripts/web.sh                 build the site
#   scripts/web.sh --serve [PORT]  build, then serve it on 127.0.0.1 (default 8021)
#   scripts/web.sh --test          build, then run the browser tests (tests/web)
#   --assets DIR                   take the generated art from DIR (a native
#                                  build's asset folder) instead of building it
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

mode=build
port=8021
assets=""
while [ $# -gt 0 ]; do
    case "$1" in
    --serve) mode=serve; if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+$ ]]; then port="$2"; shift; fi ;;
    --test) mode=test ;;
    --assets) assets="$(cd "$2" && pwd)"; shift ;;
    *) echo "web.sh: unknown option $1 (see the top of scripts/web.sh)" >&2; exit 2 ;;
    esac
    shift
done

jobs="${PAWPATH_JOBS:-$(nproc)}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
unset EM_CACHE

scripts/install-deps.sh
scripts/web-deps.sh
prefix="$(scripts/web-libs.sh "$jobs" | tail -1)"

# The art, sounds and fonts come from the native build's generator.
if [ -z "$assets" ]; then
    cmake -S . -B build/web/native -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAWPATH_BUILD_BENCH=OFF >/dev/null
    cmake --build build/web/native --target pawpath_assets -j"$jobs"
    assets="$root/build/web/native/assets"
fi

# What the page downloads is counted: the sounds at half the rate (the
# mixer plays them at its own), and DejaVu Sans cut to the scripts the game
# writes (Latin with Vietnamese, punctuation, arrows and symbols).
pack=build/web/pack
rm -rf "$pack"
mkdir -p "$pack"
for f in "$assets"/*; do
    name="$(basename "$f")"
    case "$name" in
    icon-*) ;;
    *.wav) sox "$f" -r 22050 "$pack/$name" ;;
    DejaVuSans*.ttf)
        pyftsubset "$f" --output-file="$pack/$name" --layout-features='*' --notdef-outline --name-IDs='*' \
            --name-languages='*' --unicodes='U+0020-007E,U+00A0-024F,U+0300-036F,U+1E00-1EFF,U+2000-20CF,U+2190-22FF,U+25A0-27BF,U+FFFD'
        ;;
    *) cp "$f" "$pack/" ;;
    esac
done

emcmake cmake -S . -B build/web/wasm -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DPAWPATH_WEB_PREFIX="$prefix" -DPAWPATH_WEB_ASSETS="$root/$pack" >/dev/null
cmake --build build/web/wasm -j"$jobs"

# The site: the page's own files, the module, the icons, and a service worker
# whose version is the hash of everything it keeps.
site=build/web/site
rm -rf "$site.new"
mkdir -p "$site.new/icons"
cp web/index.html web/page.js web/page.css web/manifest.webmanifest "$site.new/"
cp build/web/wasm/module/game.js build/web/wasm/module/game.wasm build/web/wasm/module/game.data "$site.new/"
for size in 48 128 192 256 512; do cp "$assets/icon-$size.png" "$site.new/icons/"; done
files="$(cd "$site.new" && find . -type f | sed 's|^\./||' | sort)"
version="$(cd "$site.new" && echo "$files" | xargs sha256sum | sha256sum | cut -c1-16)"
list="$(echo "$files" | sed 's/.*/"&"/' | paste -sd, -)"
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|[\"./\", $list]|" web/sw.js >"$site.new/sw.js"
rm -rf "$site"
mv "$site.new" "$site"
echo "web: site written to $site (version $version)"

case "$mode" in
serve)
    echo "web: serving $site at http://127.0.0.1:$port/"
    exec node tests/web/server.mjs "$site" "$port"
    ;;
test)
    exec node tests/web/run.mjs "$site"
    ;;
esac
