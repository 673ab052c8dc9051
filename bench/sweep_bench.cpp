// A design chart of 100 variants: `kestro sweep` on the English example with
// ten outside diameters (12 to 30 in) times ten total lengths (40 to 76 ft),
// from the start of the process to the chart and its CSV in place: the
// variants written by kestro-render, run by kestro's worker processes (-j 1
// and -j 2), their results read and drawn. Every variant goes through (the
// 80 ft profile reaches 73 ft plus two 30 in diameters), so each iteration
// draws 400 curves.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

void BM_Sweep100(benchmark::State& state) {
  const fs::path work = fs::temp_directory_path() / "kestro-sweep-bench";
  fs::remove_all(work);
  fs::create_directories(work);
  for (const char* ext : {".ks6d", ".cpt"})
    fs::copy_file(fs::path(KESTRO_EXAMPLES) / (std::string("pipe-sand-over-clay-english") + ext),
                  work / (std::string("pile") + ext));
  const std::string command = std::string("'") + KESTRO_PROGRAM + "' sweep -q -j " + std::to_string(state.range(0)) +
                              " --od 12:30:2 --length 40:76:4 --chart '" + (work / "chart.png").string() +
                              "' '" + (work / "pile.ks6d").string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("kestro sweep did not take every variant through");
      break;
    }
  }
  if (!fs::exists(work / "chart.csv")) state.SkipWithError("no CSV was written");
  state.counters["variants/s"] = benchmark::Counter(100.0 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
  fs::remove_all(work);
}
BENCHMARK(BM_Sweep100)->Arg(1)->Arg(2)->ArgName("workers")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
