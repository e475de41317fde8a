#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Idempotent: apt-get runs only when something is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev
  nlohmann-json3-dev libpng-dev
  fonts-noto-color-emoji fonts-dejavu-core
  valgrind xvfb xauth xdotool imagemagick x11-apps sox
  help2man desktop-file-utils dpkg-dev file man-db
  clang libclang-rt-14-dev
  lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

# As root (a root shell, a container) apt-get runs directly; otherwise
# through sudo, and without sudo the script says what to do instead.
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: installing ${missing[*]} needs root, and sudo is not installed;" >&2
    echo "install-deps: run this script as root (su -c $0), or install sudo first" >&2
    exit 1
  fi
  sudo=(sudo)
fi
# Another package manager (an update applet, a second shell) may hold the
# lock: wait for it rather than fail at once.
lock_wait=(-o DPkg::Lock::Timeout=600)
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# The package lists' lock is not covered by the timeout: a few tries.
for try in 1 2 3 4 5; do
  if "${sudo[@]}" apt-get "${lock_wait[@]}" update -q; then break; fi
  [ "$try" -lt 5 ] || exit 1
  echo "install-deps: apt-get update failed (another package manager may be busy); trying again in 20 s" >&2
  sleep 20
done
"${sudo[@]}" apt-get "${lock_wait[@]}" install -y -q --no-install-recommends "${missing[@]}"
