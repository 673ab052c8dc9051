// The engine's heaviest complete run: forty layers cut into 500 segments, all
// nine methods, every row printed, the load-transfer analysis, 100 t-z print
// depths and a CPT data file of 1,000 points (about 7,300 report lines and
// 11,000 plot lines).
//
//   heavy_run_bench             Google Benchmark: time per run, in-process
//   heavy_run_bench --once      one run and nothing else, for an instruction
//                               count under callgrind (tools/count-instructions.sh)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "scratch_run.h"

namespace fs = std::filesystem;

namespace {

const fs::path kHeavyProject = fs::path(KESTRO_BENCH_DATA) / "forty-layers-heavy.ks6d";
constexpr const char* kFolder = "kestro-heavy-run-bench";

void BM_HeavyRun(benchmark::State& state) {
  const kestro::bench::ScratchRun scratch(kHeavyProject, kFolder);
  if (scratch.run() != 0) {
    state.SkipWithError("the heavy project does not run");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    scratch.removeOutputs();
    state.ResumeTiming();
    benchmark::DoNotOptimize(scratch.run());
  }
}
BENCHMARK(BM_HeavyRun)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--once") == 0) {
    const kestro::bench::ScratchRun scratch(kHeavyProject, kFolder);
    const int status = scratch.run();
    if (status != 0) std::fprintf(stderr, "the heavy project ended with status %d\n", status);
    return status;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
