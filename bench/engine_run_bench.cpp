// Time of one complete engine run on sample projects.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "run.h"
#include "runner/hand_off_file.h"
#include "runner/run_codes.h"

namespace fs = std::filesystem;

namespace {

// Copies the project into a scratch folder with its hand-off file; runs there.
class ScratchRun {
 public:
  explicit ScratchRun(const fs::path& project) {
    dir_ = fs::temp_directory_path() / ("kestro-bench-" + project.stem().string());
    fs::create_directories(dir_);
    fs::copy_file(project, dir_ / "p.ks6d", fs::copy_options::overwrite_existing);
    fs::path cpt = project;
    cpt.replace_extension(".cpt");
    if (fs::exists(cpt))
      fs::copy_file(cpt, dir_ / "p.cpt", fs::copy_options::overwrite_existing);
    else
      std::ofstream(dir_ / "p.cpt") << " 1 0\r\n";
    kestro::runner::writeHandOffFile(dir_ / kestro::runner::kHandOffFileName,
                                     {(dir_ / "p.ks6d").string(), (dir_ / "p.ks6o").string(),
                                      (dir_ / "p.ks6p").string(), (dir_ / "p.cpt").string()});
  }
  ~ScratchRun() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  int run() {
    kestro::RunEnvironment env;
    env.handOffPath = (dir_ / kestro::runner::kHandOffFileName).string();
    env.consoleOut = nullptr;
    return kestro::runAnalysis(kestro::runner::kRequestRun, env);
  }

 private:
  fs::path dir_;
};

void runProject(benchmark::State& state, const fs::path& project) {
  ScratchRun scratch(project);
  if (scratch.run() != 0) {
    state.SkipWithError("the project does not run");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(scratch.run());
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
