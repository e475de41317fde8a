#!/usr/bin/env bash
# Lists every include from one game folder into another and fails on one
# that runs upward. The folders form layers, each including only those below
# it; docs/ENGINE.md draws them. The order here is the one the CMake
# libraries link in, so a build would refuse the same include; this check
# names it in words before the compiler does.
#
#   tools/include_layers.sh [ROOT]          upward includes only; exit 1 on any
#   tools/include_layers.sh --list [ROOT]   every include between folders, then
#                                           the arrows between folders with counts
set -euo pipefail

list=0
if [ "${1:-}" = "--list" ]; then
    list=1
    shift
fi
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# Lowest first. The engine (platform) and the authoring tools' library sit
# under every game folder; app is the program on top.
layers="platform authoring persistence services board effects rules flow keyboard scene app"

# The folder a file belongs to: its first directory under src/, or
# "authoring" for the tools' library.
files=$( { find src -name '*.h' -o -name '*.cpp'; find tools/authoring -name '*.h' -o -name '*.cpp'; } 2>/dev/null | sort)

# shellcheck disable=SC2086
printf '%s\n' $files | xargs grep -H -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null |
awk -v layers="$layers" -v list="$list" '
BEGIN {
    n = split(layers, names, " ")
    for (i = 1; i <= n; ++i) rank[names[i]] = i
}
{
    file = $0
    sub(/:.*/, "", file)
    line = $0
    sub(/^[^:]*:[^:]*:/, "", line)
    match(line, /"[^"]+"/)
    inc = substr(line, RSTART + 1, RLENGTH - 2)
    if (file ~ /^tools\/authoring\//) from = "authoring"
    else {
        split(file, parts, "/")
        from = parts[2]
    }
    split(inc, ip, "/")
    to = ip[1]
    # Includes beside the file (no folder), or of anything that is not a
    # layer (a system or library header in quotes), are not arrows.
    if (!(to in rank) || !(from in rank) || to == from) next
    arrow = from " -> " to
    up = rank[to] > rank[from]
    count[arrow]++
    if (up) upward[arrow] = 1
    if (list || up) printf "%s%-22s %s: %s\n", (up ? "UPWARD " : "       "), arrow, file, inc
    if (up) ++bad
}
END {
    if (list) {
        print ""
        print "arrows between folders (includes):"
        for (a in count) printf "  %-24s %3d%s\n", a, count[a], (a in upward ? "  UPWARD" : "") | "sort"
        close("sort")
    }
    arrows = 0
    for (a in upward) ++arrows
    printf "%d upward include(s) in %d upward arrow(s); layers, lowest first: %s\n", bad + 0, arrows, layers
    exit bad > 0 ? 1 : 0
}'
