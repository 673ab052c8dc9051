// Loading the results of a heavy run and drawing all ten result graphs:
// the forty-layer project with every method selected, load transfer and
// verification curves is run once by the engine library (bound as the
// program binds it; the program's code and the engine's share a namespace,
// so the engine is never linked here) into a scratch folder; each iteration
// then reads its plot data file into the project's graphs and draws the ten
// graphs offscreen into images of a graph window's size (560 x 440 at
// 96 ppi), as the windows would show them.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>

#include "GraphPainter.h"
#include "Project.h"
#include "ResultsLoader.h"
#include "runner/engine_binder.h"
#include "runner/engine_call.h"
#include "runner/hand_off_file.h"

namespace fs = std::filesystem;

namespace {

const QSize kWindow(560, 440);
constexpr int kPpi = 96;

// The project and its results in a scratch folder.
class ScratchResults {
 public:
  ScratchResults() {
    dir_ = fs::temp_directory_path() / "kestro-graph-bench";
    fs::create_directories(dir_);
    const fs::path data(KESTRO_TEST_DATA);
    fs::copy_file(data / "forty-layers-all-methods.ks6d", dir_ / "p.ks6d", fs::copy_options::overwrite_existing);
    fs::copy_file(data / "forty-layers-all-methods.cpt", dir_ / "p.cpt", fs::copy_options::overwrite_existing);
    namespace runner = kestro::runner;
    runner::writeHandOffFile(dir_ / runner::kHandOffFileName, {(dir_ / "p.ks6d").string(), (dir_ / "p.ks6o").string(),
                                                               (dir_ / "p.ks6p").string(), (dir_ / "p.cpt").string()});
    runner::EngineBinder engine;
    if (engine.open(KESTRO_ENGINE_LIBRARY) != runner::BindError::None) return;
    const runner::EngineCall call = runner::callEngineFrom(engine, dir_);
    status_ = call.called ? call.status : -1;
  }
  ~ScratchResults() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  bool Ran() const { return status_ == 0; }
  QString File(const char* name) const { return QString::fromStdString((dir_ / name).string()); }

 private:
  fs::path dir_;
  int status_ = -1;
};

// Draws the ten result graphs as their windows would, each at its full ranges.
void DrawTenGraphs(kestro::TProject& project, QImage& image) {
  for (kestro::TGraphPlot* graph : project.Graphs().Results()) {
    QPainter painter(&image);
    kestro::PaintGraph(painter, image.rect(), kPpi, *graph, kestro::TGraphView(*graph), kestro::GraphMedium::Screen);
  }
  benchmark::DoNotOptimize(image.constBits());
}

// Loading the results, drawing the graphs, or both, in every iteration.
void BM_TenGraphs(benchmark::State& state, bool load, bool draw) {
  ScratchResults scratch;
  kestro::TProject project;
  if (!scratch.Ran() || !project.LoadFromFile(scratch.File("p.ks6d"), kestro::ProjectLayout::Current) ||
      !kestro::LoadResults(project, scratch.File("p.ks6p"), false)) {
    state.SkipWithError("the project does not run or its results do not load");
    return;
  }
  QImage image(kWindow, QImage::Format_RGB32);
  for (auto _ : state) {
    if (load && !kestro::LoadResults(project, scratch.File("p.ks6p"), false)) {
      state.SkipWithError("the results do not load");
      return;
    }
    if (draw) DrawTenGraphs(project, image);
  }
}
BENCHMARK_CAPTURE(BM_TenGraphs, LoadAndDraw, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TenGraphs, LoadOnly, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TenGraphs, DrawOnly, false, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
