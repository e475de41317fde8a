#!/usr/bin/env bash
# Fresh Debian 12 machine to a full test run: installs what is missing, builds
# the debug configuration with warnings as errors, and runs every test; then
# builds the browser build and runs its tests in headless chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset debug -DPAWPATH_WERROR=ON >/dev/null
cmake --build --preset debug -j"$(nproc)"
ctest --preset debug -j"$(nproc)" --timeout 600
# The browser build packs the art the debug build's generator just wrote.
scripts/web.sh --test --assets build/debug/assets
