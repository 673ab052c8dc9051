#!/usr/bin/env bash
# Installs what is missing, builds KESTRO and runs the analysis of an example
# project with the command-line runner.
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"

# Run on a copy, so that the example folder stays as it is in the repository.
example=pipe-sand-over-clay-english
work=build/example-run
mkdir -p "$work"
cp "examples/$example.ks6d" "examples/$example.cpt" "$work/"

build/bin/kestro run "$work/$example.ks6d"

report=$(realpath "$work/$example.ks6o")
plot=$(realpath "$work/$example.ks6p")
echo
echo "First lines of the report:"
head -n 40 "$report" | tr -d '\r'
echo
echo "Plot data file: $plot"
echo "Report:         $report"
