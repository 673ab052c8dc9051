// The engine's heaviest complete run: forty layers cut into 500 segments, all
// nine methods, every row printed, the load-transfer analysis, 100 t-z print
// depths and a CPT data file of 1,000 points (about 6,800 report lines and
// 10,500 plot lines).
//
//   heavy_run_bench             Google Benchmark: time per run, in-process
//   heavy_run_bench --once      one run and nothing else, for an instruction
//                               count under callgrind (tools/count-instructions.sh)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "run.h"

namespace fs = std::filesystem;

namespace {

const fs::path kHeavyProject = fs::path(KESTRO_BENCH_DATA) / "forty-layers-heavy.ks6d";

// The project and its CPT data file in a scratch folder, with the hand-off
// file that names them.
class HeavyRunFolder {
 public:
  HeavyRunFolder() {
    dir_ = fs::temp_directory_path() / "kestro-heavy-run-bench";
    fs::create_directories(dir_);
    fs::copy_file(kHeavyProject, dir_ / "p.ks6d", fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(kHeavyProject).replace_extension(".cpt"), dir_ / "p.cpt",
                  fs::copy_options::overwrite_existing);
    std::ofstream names(dir_ / "names.dat", std::ios::binary);
    names << "2014.6.8\r\n\r\n\r\n0\r\n";
    for (const char* name : {"p.ks6d", "p.ks6o", "p.ks6p", "p.cpt"}) names << (dir_ / name).string() << "\r\n";
  }
  ~HeavyRunFolder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  HeavyRunFolder(const HeavyRunFolder&) = delete;
  HeavyRunFolder& operator=(const HeavyRunFolder&) = delete;

  // The runs write new files, as in the runner's private folder: replacing a
  // file the file system has not yet written out makes it flush on close.
  void removeOutputs() const {
    std::error_code ec;
    fs::remove(dir_ / "p.ks6o", ec);
    fs::remove(dir_ / "p.ks6p", ec);
  }

  int run() const {
    kestro::RunEnvironment env;
    env.handOffPath = (dir_ / "names.dat").string();
    env.consoleOut = nullptr;
    return kestro::runAnalysis(8, env);
  }

 private:
  fs::path dir_;
};

void BM_HeavyRun(benchmark::State& state) {
  const HeavyRunFolder folder;
  if (folder.run() != 0) {
    state.SkipWithError("the heavy project does not run");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    folder.removeOutputs();
    state.ResumeTiming();
    benchmark::DoNotOptimize(folder.run());
  }
}
BENCHMARK(BM_HeavyRun)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--once") == 0) {
    const HeavyRunFolder folder;
    const int status = folder.run();
    if (status != 0) std::fprintf(stderr, "the heavy project ended with status %d\n", status);
    return status;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
