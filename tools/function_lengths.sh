#!/usr/bin/env bash
# The longest functions of the given source folders, longest first: the
# lines from a function's signature to its closing brace. Reads the house
# style's layout (bodies open at the left margin inside a namespace), so it
# is a measure, not a parser: a brace inside a string or a comment is
# skipped, a raw string is not.
#
#   tools/function_lengths.sh [-n COUNT] [-max LINES] DIR...
#     -n COUNT   how many to list (default 10)
#     -max LINES exit 1 when a function is longer (default: no limit)
set -euo pipefail

count=10
max=0
while [ $# -gt 0 ]; do
    case "$1" in
        -n) count="$2"; shift 2 ;;
        -max) max="$2"; shift 2 ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: $0 [-n COUNT] [-max LINES] DIR..." >&2; exit 2; }

find "$@" -name '*.cpp' | sort | xargs awk '
FNR == 1 { depth = 0; start = 0; sig = ""; incomment = 0 }
{
    line = $0
    # Comments and literals carry no braces that count.
    if (incomment) {
        if (index(line, "*/") == 0) next
        line = substr(line, index(line, "*/") + 2)
        incomment = 0
    }
    gsub(/\\./, "", line)
    gsub(/"[^"]*"/, "\"\"", line)
    gsub(/\047[^\047]*\047/, "0", line)
    sub(/\/\/.*/, "", line)
    while (match(line, /\/\*/)) {
        rest = substr(line, RSTART + 2)
        if (index(rest, "*/") == 0) { line = substr(line, 1, RSTART - 1); incomment = 1; break }
        line = substr(line, 1, RSTART - 1) substr(rest, index(rest, "*/") + 2)
    }
    # Namespaces open and close at the margin and hold no code of their own.
    if (line ~ /^namespace[^;]*\{/ || line ~ /^\}[[:space:]]*$/ && depth == 0) { start = 0; next }
    if (depth == 0) {
        if (line ~ /^[[:space:]]*$/ || line ~ /^[[:space:]]*#/ || line ~ /;[[:space:]]*$/) { start = 0; next }
        if (start == 0) { start = FNR; sig = $0 }
    }
    opens = gsub(/\{/, "{", line)
    closes = gsub(/\}/, "}", line)
    before = depth
    depth += opens - closes
    if (before > 0 && depth == 0 && start > 0) {
        printf "%d %s:%d %s\n", FNR - start + 1, FILENAME, start, sig
        start = 0
    } else if (before == 0 && depth == 0 && opens > 0 && start > 0) {
        printf "%d %s:%d %s\n", FNR - start + 1, FILENAME, start, sig
        start = 0
    }
}' | sort -k1,1nr > "${TMPDIR:-/tmp}/function_lengths.$$"

head -n "$count" "${TMPDIR:-/tmp}/function_lengths.$$"
longest=$(head -n 1 "${TMPDIR:-/tmp}/function_lengths.$$" | cut -d' ' -f1)
rm -f "${TMPDIR:-/tmp}/function_lengths.$$"
if [ "$max" -gt 0 ] && [ "${longest:-0}" -gt "$max" ]; then
    echo "longest function: $longest lines, over $max" >&2
    exit 1
fi
