#!/usr/bin/env bash
# The long fuzz run: every fuzz target (fuzz/) under libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer, a million executions each
# unless told otherwise. Installs clang and its runtime libraries when they
# are missing, builds in build-fuzz/ and leaves per target its corpus, its
# log and any finding in build-fuzz/fuzz-long/<target>/; the figures of the
# run (executions, time, coverage) go to build-fuzz/fuzz-long/summary.md.
#
#   tools/fuzz-long.sh                      every target, 1,000,000 executions each
#   RUNS=50000 tools/fuzz-long.sh evaluator word_reader
#   MAX_TIME=3600 tools/fuzz-long.sh project_load   at most an hour, however many runs that is
#   NO_BUILD=1 tools/fuzz-long.sh ...       runs what build-fuzz/ holds (two runs side by side)
#   FUZZ_FLAGS=-detect_leaks=0 tools/fuzz-long.sh project_load   more libFuzzer flags
#
# -detect_leaks=0 leaves the search for leaks to the end of the run. The
# targets that load a project keep one project for the program's life, so an
# input's allocations and frees seldom pair up, and libFuzzer then scans the
# whole heap (about 500 MB with Qt) after that input: most of their time.
#
# Allocations are recorded without their call stacks (malloc_context_size=0):
# it doubles the speed of the targets that allocate a lot; run a finding
# again with build-fuzz/bin/<target>_libfuzzer FILE for the full report.
#
# Exits 1 when a target found something: its crash, leak or timeout file is
# named in the summary (run it again with build-fuzz/bin/<target>_libfuzzer
# FILE, or with the mutation driver build/bin/fuzz_<target> FILE).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-1000000}
all_targets=(engine_run project_load results_load cpt_source column_stream evaluator word_reader)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

if [ -z "${NO_BUILD:-}" ]; then
  ./tools/install-deps.sh clang libclang-rt-14-dev

  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESTRO_FUZZ=ON -DKESTRO_BUILD_TESTS=OFF -DKESTRO_BUILD_BENCH=OFF ${KESTRO_FUZZ_CMAKE_ARGS:-}
  build_targets=()
  for t in "${targets[@]}"; do build_targets+=("${t}_libfuzzer" "fuzz_${t}"); done
  cmake --build build-fuzz -j "$(nproc)" --target "${build_targets[@]}"
fi

out=build-fuzz/fuzz-long
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen LC_ALL=C
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:malloc_context_size=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

time_limit=()
[ -z "${MAX_TIME:-}" ] || time_limit=(-max_total_time="$MAX_TIME")

failed=0
for t in "${targets[@]}"; do
  dir="$out/$t"
  mkdir -p "$dir/corpus" "$dir/findings"
  # The seeds join the corpus kept from earlier runs.
  build-fuzz/bin/fuzz_"$t" --write-seeds "$dir/corpus" > /dev/null
  build-fuzz/bin/fuzz_"$t" --write-dictionary "$dir/dictionary" > /dev/null
  echo "== $t: $runs executions"
  start=$(date +%s)
  status=0
  # shellcheck disable=SC2086 # FUZZ_FLAGS holds separate flags
  build-fuzz/bin/"$t"_libfuzzer "$dir/corpus" -dict="$dir/dictionary" -runs="$runs" "${time_limit[@]}" -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$dir/findings/" ${FUZZ_FLAGS:-} > "$dir/log" 2>&1 || status=$?
  seconds=$(( $(date +%s) - start ))
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/log" | tail -1)
  last=$(grep -E '^#[0-9]+.*cov: ' "$dir/log" | tail -1 || true)
  cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<< "$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<< "$last")
  corpus=$(find "$dir/corpus" -type f | wc -l)
  findings=$(find "$dir/findings" -type f | sed "s|^|\`|; s|$|\`|" | paste -sd ' ' -)
  if [ "$status" -ne 0 ]; then
    failed=1
    [ -n "$findings" ] || findings="exit status $status, see $dir/log"
  fi
  echo "| $t | ${executions:-?} | $seconds | ${rate:-?} | ${cov:-?} | ${ft:-?} | $corpus | ${findings:-none} |" > "$dir/summary-row"
  tail -n 3 "$dir/log"
done

# The summary holds the last run of every target, also those of other runs.
summary="$out/summary.md"
{
  echo "| Target | Executions | Time (s) | Executions/s | Coverage (edges) | Features | Corpus | Findings |"
  echo "|---|---|---|---|---|---|---|---|"
  for t in "${all_targets[@]}"; do [ ! -f "$out/$t/summary-row" ] || cat "$out/$t/summary-row"; done
} > "$summary"
echo
cat "$summary"
exit "$failed"
