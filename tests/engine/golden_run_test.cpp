// Complete runs compared byte for byte with reports and plot data files kept
// in tests/data/golden (the folder line of the report reads "./" and the date
// is fixed at January 01, 2000).
//
// To accept deliberate output changes, run this test with
// KESTRO_UPDATE_GOLDEN=1 and review the differences before committing them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine_test_support.h"
#include "run_status.h"

namespace kestro {
namespace {

using namespace kestro::testing;

const fs::path kGolden = fs::path(KESTRO_TEST_DATA) / "golden";

struct GoldenCase {
  const char* project;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.project; }

class GoldenRun : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, ReportAndPlotFileAreUnchanged) {
  const GoldenCase& c = GetParam();
  TempDir dir;
  const RunFiles f = copyProject(dir.path(), kGolden / (std::string(c.project) + ".ks6d"));
  ASSERT_EQ(runEngine(f.handOff), kStatusOk);
  const std::string report = maskFolderLine(readFile(f.report));
  const std::string plot = readFile(f.plot);
  const fs::path expectedReport = kGolden / (std::string(c.project) + ".ks6o");
  const fs::path expectedPlot = kGolden / (std::string(c.project) + ".ks6p");
  if (std::getenv("KESTRO_UPDATE_GOLDEN") != nullptr) {
    writeFile(expectedReport, report);
    writeFile(expectedPlot, plot);
    GTEST_SKIP() << "golden files written";
  }
  EXPECT_EQ(report, readFile(expectedReport)) << c.project << ": the report changed";
  EXPECT_EQ(plot, readFile(expectedPlot)) << c.project << ": the plot data file changed";
}

// What each project covers, and the numbers worked out by hand from the unit
// rules (a short script beside the rules, not the engine) before its golden
// files were accepted.
INSTANTIATE_TEST_SUITE_P(
    Projects, GoldenRun,
    ::testing::Values(
        // Open pipe 30/28.5 in, 8 ft end section of 27 in bore, stick-up 5 ft, API only with API
        // load transfer, t-z print depths inside the soil, below the tip and below the soil.
        // By hand: at 10 ft the skin friction Σ (f(k−1) + f(k))/2 · π · 2.5 ft = 8.956 kips (printed
        // 9.0) with f(10) = 0.8 · σ'v · tan(φ − 5°) = 0.234 ksf; the plugged tip averaged over
        // 10 ± 3.75 ft is 58.3 kips, the annulus (σ'v · 20 on π/4 · (30² − 27²) in²) plus 8 ft of plug
        // friction 18.84 kips, so the tip is 18.8 with the plug-friction asterisk.
        GoldenCase{"api-open-pipe-end-section-english"},
        // Closed pipe 610 mm in tension (factor 0.75), API and the general method, user values for
        // load transfer, reduced resistance, cross-section areas along the pile.
        // By hand: general skin friction at 2 m = Σ f_user at the mid-depths 0.25..1.75 m
        // · π · 0.61 · 0.5 · 0.9 = 147.5 · 0.8623 = 127.2 kN; self weight at 2 m
        // = A·γ·0.1 + A·(γ − 9.8)·1.9 with A = π/4 · 0.61² = 0.2922 m² and γ = 76.97 kN/m³, 39.55 kN,
        // times the bearing factor 0.8: 31.6 kN, in both tables.
        GoldenCase{"closed-tension-user-area-table-si"}));

}  // namespace
}  // namespace kestro
