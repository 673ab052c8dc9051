#!/usr/bin/env bash
# Prints the number of instructions one complete engine run of the heavy
# benchmark project executes (bench/data/forty-layers-heavy.ks6d), counted by
# valgrind's callgrind inside the run alone (the set-up of the scratch folder
# is not counted). Instruction counts repeat from run to run, unlike times.
#
#   tools/count-instructions.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
bench="$build/bin/heavy_run_bench"
if [ ! -x "$bench" ]; then
  echo "build $bench first: cmake --build $build --target heavy_run_bench" >&2
  exit 2
fi
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }

out=$(mktemp)
trap 'rm -f "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out" \
  --toggle-collect='kestro::runAnalysis*' "$bench" --once 2>/dev/null
instructions=$(sed -n 's/^summary: *//p' "$out")
printf 'instructions in one heavy run: %s (%s M)\n' "$instructions" "$((instructions / 1000000))"
