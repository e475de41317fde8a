#!/usr/bin/env bash
# Installs what the browser build and its tests need and the native build does
# not: Debian's emscripten and chromium, a deb-src entry so apt-get can fetch
# the libraries' source packages, and the npm packages of tests/web.
# Idempotent: apt-get and npm run only when something is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

packages=(emscripten chromium dpkg-dev python3 nodejs npm fonts-dejavu-core fonttools sox)
missing=()
for p in "${packages[@]}"; do
    # nodejs may come from another archive with npm built in
    if [ "$p" = npm ] && command -v npm >/dev/null; then continue; fi
    if [ "$p" = nodejs ] && command -v node >/dev/null; then continue; fi
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# The libraries are built from Debian's source packages: apt needs a deb-src
# entry with the same archive and key as the binary one.
src_list=/etc/apt/sources.list.d/pawpath-deb-src.sources
updated=0
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
    if [ ! -f "$src_list" ]; then
        echo "web-deps: adding $src_list"
        $sudo tee "$src_list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    fi
    $sudo apt-get update -q
    updated=1
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "web-deps: installing ${missing[*]}"
    [ "$updated" -eq 1 ] || $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# puppeteer-core only (it never downloads a browser); exact versions from the lock file.
if [ ! -d tests/web/node_modules/puppeteer-core ] ||
    [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
echo "web-deps: all present"
