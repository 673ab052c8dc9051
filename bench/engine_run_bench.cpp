// Time of one complete engine run on sample projects.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "scratch_run.h"

namespace fs = std::filesystem;

namespace {

void runProject(benchmark::State& state, const fs::path& project) {
  const kestro::bench::ScratchRun scratch(project, "kestro-bench-" + project.stem().string());
  if (scratch.run() != 0) {
    state.SkipWithError("the project does not run");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    scratch.removeOutputs();
    state.ResumeTiming();
    benchmark::DoNotOptimize(scratch.run());
  }
}

void BM_ExampleEnglish(benchmark::State& state) {
  runProject(state, fs::path(KESTRO_EXAMPLES) / "pipe-sand-over-clay-english.ks6d");
}
BENCHMARK(BM_ExampleEnglish)->Unit(benchmark::kMillisecond);

// Forty layers, 500 segments, all nine methods and the load-transfer analysis.
void BM_FortyLayersAllMethods(benchmark::State& state) {
  runProject(state, fs::path(KESTRO_TEST_DATA) / "forty-layers-all-methods.ks6d");
}
BENCHMARK(BM_FortyLayersAllMethods)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
