# A routine made and never started is a build error: the snippet builds when
# the routine is kept and fails, naming the attribute, when it is dropped.
set -euo pipefail
CXX="$1"
SRC="$2"
SNIPPET="$(dirname "$0")/DiscardedRoutine.cpp"
"$CXX" -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I "$SRC" "$SNIPPET" \
    || { echo "FAIL: the snippet does not build even with the routine kept"; exit 1; }
if out="$("$CXX" -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I "$SRC" -DDROP_IT "$SNIPPET" 2>&1)"; then
    echo "FAIL: a dropped routine built without complaint"
    exit 1
fi
grep -q "nodiscard" <<<"$out" || { echo "FAIL: the build failed for another reason: $out"; exit 1; }
echo "ok"
