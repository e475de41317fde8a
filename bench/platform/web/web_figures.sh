#!/usr/bin/env bash
# The browser build's figures (download, first frame, frame time, heap):
# builds the site if asked, then runs web_figures.mjs in headless chromium.
# Usage: bench/platform/web/web_figures.sh [SITE-FOLDER [ASSET-FOLDER]] [--quick] [--query '&renderer=software']
set -euo pipefail
cd "$(dirname "$0")/../../.."
site="${1:-build/web/site}"
assets="${2:-build/web/native/assets}"
shift $(( $# < 2 ? $# : 2 ))
[ -f "$site/game.wasm" ] || scripts/web.sh
exec node bench/platform/web/web_figures.mjs "$site" "$assets" "$@"
