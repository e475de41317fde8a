#!/usr/bin/env bash
# Builds the fuzz targets in build/fuzz (clang, libFuzzer, address and
# undefined-behaviour sanitizers) and runs each for the given seconds, with a
# time limit per input. Exits non-zero on a crash, a leak or a hang; the input
# that caused it is kept in build/fuzz/artifacts/<Name>/.
# Usage: scripts/fuzz.sh [seconds-per-target (default 60)] [Name ...]
#   Name is a target without its "Fuzz" ending, as in fuzz/corpus/<Name>/.
#   PAWPATH_FUZZ_RUNS=N ends each target after N inputs, if that comes first.
# Inputs found on the way collect in build/fuzz/corpus/<Name>/; the corpus in
# the repository is only the seeds and stays small.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
build=build/fuzz
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

cmake -S . -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DPAWPATH_FUZZ=ON -DPAWPATH_BUILD_SDL=OFF -DPAWPATH_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_targets -j"$jobs"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for source in fuzz/*Fuzz.cpp; do
    base=$(basename "$source" .cpp)
    names+=("${base%Fuzz}")
  done
fi

# The targets write their files in a folder of their own; memory-backed
# storage keeps a million loads and saves from wearing out the disk.
tmp=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && tmp=/dev/shm
export PAWPATH_TEST_TMP="$tmp"

failed=0
for name in "${names[@]}"; do
  program="$build/fuzz/${name}Fuzz"
  found="$build/corpus/$name"
  artifacts="$build/artifacts/$name/"
  output="$build/$name.log"
  mkdir -p "$found" "$artifacts"
  corpora=("$found")
  [ -d "fuzz/corpus/$name" ] && corpora+=("fuzz/corpus/$name")
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384
           -print_final_stats=1 -artifact_prefix="$artifacts")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  [ -n "${PAWPATH_FUZZ_RUNS:-}" ] && options+=(-runs="$PAWPATH_FUZZ_RUNS")

  echo "== fuzz $name for ${seconds} s"
  if "$program" "${options[@]}" "${corpora[@]}" >"$output" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$output" | tail -n 1)
    echo "$name: ${runs:-?} inputs, no crash, leak or hang"
  else
    failed=1
    echo "$name: FAILED (a crash, leak or hang); the end of $output:"
    tail -n 40 "$output"
    echo "inputs that fail are in $artifacts"
  fi
done
exit "$failed"
