#!/usr/bin/env bash
# Fresh Debian 12 machine to a running game: installs what is missing,
# builds the release configuration and starts the game in a window.
# Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/release/pawpath "$@"
