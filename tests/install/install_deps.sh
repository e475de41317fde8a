# The set-up script with stand-ins for the package tools: as root apt-get runs
# directly, otherwise through sudo, without sudo the script says what to do;
# every apt-get call waits for another package manager's lock.
# Usage: install_deps.sh SCRIPT WORK
set -euo pipefail
SCRIPT="$1"
WORK="$2"
rm -rf "$WORK"
mkdir -p "$WORK"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# stand_ins UID WITH_SUDO: a PATH of its own with grep and the stand-ins;
# dpkg-query finds nothing installed, apt-get and sudo write down their calls.
stand_ins() {
    local bin="$WORK/bin-$1-$2"
    rm -rf "$bin"
    mkdir -p "$bin"
    ln -s "$(command -v grep)" "$bin/grep"
    printf '#!/bin/bash\nexit 1\n' > "$bin/dpkg-query"
    printf '#!/bin/bash\necho %s\n' "$1" > "$bin/id"
    printf '#!/bin/bash\necho "apt-get $*" >> "%s/calls"\n' "$WORK" > "$bin/apt-get"
    if [ "$2" = yes ]; then
        printf '#!/bin/bash\necho "sudo $1" >> "%s/calls"\nexec "$@"\n' "$WORK" > "$bin/sudo"
    fi
    chmod +x "$bin"/*
    echo "$bin"
}

run() {
    rm -f "$WORK/calls"
    local status=0
    PATH="$(stand_ins "$1" "$2")" /bin/bash "$SCRIPT" > "$WORK/out.txt" 2>&1 || status=$?
    return "$status"
}

run 0 no || fail "as root: exit status $?: $(cat "$WORK/out.txt")"
! grep -q '^sudo' "$WORK/calls" || fail "as root the script called sudo"
[ "$(grep -c '^apt-get -o DPkg::Lock::Timeout=[0-9]* ' "$WORK/calls")" -eq 2 ] ||
    fail "as root, not two apt-get calls that wait for the lock: $(cat "$WORK/calls")"
grep -q '^apt-get .* install -y .* lintian' "$WORK/calls" || fail "nothing installed: $(cat "$WORK/calls")"

run 1000 yes || fail "as a user with sudo: exit status $?: $(cat "$WORK/out.txt")"
[ "$(grep -c '^sudo apt-get' "$WORK/calls")" -eq 2 ] || fail "as a user, apt-get not through sudo: $(cat "$WORK/calls")"
[ "$(grep -c '^apt-get -o DPkg::Lock::Timeout=' "$WORK/calls")" -eq 2 ] || fail "through sudo, no lock wait"

status=0
run 1000 no || status=$?
[ "$status" -eq 1 ] || fail "as a user without sudo: exit status $status, not 1"
[ ! -e "$WORK/calls" ] || fail "as a user without sudo, apt-get was called"
grep -q "run this script as root" "$WORK/out.txt" || fail "no advice without sudo: $(cat "$WORK/out.txt")"
echo "ok"
