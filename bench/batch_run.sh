#!/usr/bin/env bash
# Time of a batch of 1,000 projects (500 copies of each example) run by kestro
# with two worker processes, from the first process start to the last file in
# place. Usage: bench/batch_run.sh [BUILD_FOLDER] [COPIES_PER_EXAMPLE] [WORKERS]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
copies=${2:-500}
workers=${3:-2}
kestro="$build/bin/kestro"
[ -x "$kestro" ] || { echo "no $kestro: build the kestro target first" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kestro-batch-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
for example in pipe-sand-over-clay-english pipe-sand-over-clay-si; do
  for i in $(seq 1 "$copies"); do
    cp "examples/$example.ks6d" "$work/$example-$i.ks6d"
    cp "examples/$example.cpt" "$work/$example-$i.cpt"
  done
done
projects=$((2 * copies))

start=$(date +%s%N)
(cd "$work" && "$OLDPWD/$kestro" run -q -j "$workers" ./*.ks6d)
end=$(date +%s%N)

reports=$(find "$work" -name '*.ks6o' | wc -l)
[ "$reports" -eq "$projects" ] || { echo "only $reports of $projects reports were written" >&2; exit 1; }
awk -v ns=$((end - start)) -v n="$projects" -v j="$workers" 'BEGIN {
  printf "%d projects with -j %d: %.2f s in all, %.2f ms per project\n", n, j, ns / 1e9, ns / 1e6 / n }'
