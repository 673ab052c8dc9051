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
        // By hand: general skin friction at 2 m = 0.75 (tension factor) · Σ f_user at the mid-depths
        // 0.25..1.75 m · π · 0.61 · 0.5 · 0.9 = 0.75 · 147.5 · 0.8623 = 95.4 kN; self weight at 2 m
        // = A·γ·0.1 + A·(γ − 9.8)·1.9 with A = π/4 · 0.61² = 0.2922 m² and γ = 76.97 kN/m³, 39.55 kN,
        // times the bearing factor 0.8: 31.6 kN, in both tables.
        GoldenCase{"closed-tension-user-area-table-si"},
        // Tapered timber pile (0.25°) in sand, clay, sand; FHWA, USACE, Revised Lambda and API; USACE
        // load transfer (its curve family); critical depth by the 3,500 psf stress; sand friction
        // angles from blow counts. By hand: the tip diameter 14/12 − 2·45·tan(0.25·0.01745) ft =
        // 0.774 ft gives the FHWA tip at 40 ft, capped by qmax 80 ksf, 80 · π/4 · 0.774² = 37.6 kips;
        // USACE clay 20..22 ft: α = 1 − 0.5·(cu − 0.5) at cu = 0.99, 1.03, 1.07 ksf, friction
        // 0.748, 0.757, 0.765 ksf on the untapered perimeter 3.665 ft: 5.55 kips (35.4 to 41.0).
        GoldenCase{"three-methods-tapered-timber-english"},
        // Open pipe 508/476 mm in tension (factor 0.8), sand over silt over clay, FHWA, USACE and
        // Revised Lambda, Lambda load transfer with reduced resistance, user critical depth 12 m,
        // LRFD factors. By hand: self weight at 21 m = A·γ·0.1 + A·(γ − 9.8)·20.9 with
        // A = π/4·(508² − 476²) mm² = 0.02473 m²: 34.91 kN, times the bearing factor 0.8: 27.9 kN.
        GoldenCase{"three-methods-tension-si"},
        // Open pipe 1219 mm with a 5 m end section of 1100 mm bore, sand over clay over sand, qc from
        // a 60-point CPT data file, API and the four cone methods, NGI load transfer, drained clay.
        // By hand: UWA unit friction at 6 m (segment 5.5..6 m, qc 7300 kPa at its top, σ'v 57.6 kPa,
        // h/D = 26.7, Ar = 1 − (1.1/1.5)^0.2·(1100/1219)² = 0.2347): σ'rc = 27.46 kPa, Δσ'rd = 2.89
        // kPa, times tan(32.77° − 5°): 15.975 kPa, the plot file's value.
        GoldenCase{"cpt-methods-open-pipe-si"},
        // Open pipe 36/34.5 in in tension, qc from the layer data (psf), the four cone methods with
        // UWA load transfer. By hand: Fugro tension friction at 10 ft = 0.045·qc·(σ'v/pa)^0.15·
        // (h/R*)^−0.85 with qc = 131.8 ksf, σ'v = 0.588 ksf, pa = 2.0885546 ksf, h = 708 in,
        // R* = 18·√(1 − (33/36)²) = 7.19 in: 0.099 ksf; self weight at 10 ft: 2.5 kips.
        GoldenCase{"cpt-methods-layer-qc-tension-english"},
        // Closed pipe 457 mm, 20 m embedded under a 1 m stick-up, two sands, USACE and API with USACE
        // load transfer (its SI curve family), stress-threshold critical depth, every third row printed.
        // By hand: USACE unit friction at 4.5 m = 1.25 · 47.25 kPa · tan(0.75 · 32.354°) = 26.63 kPa
        // (K = 1.25 with API selected); the first soil curve (φ = 32, k = 10,000 psf/in) puts
        // 2.290 kPa at 0.01 in, so Tp = 91.71 psf and at 10 in t = 10/(10/91.71 + 1e-4)/20.89 = 4.386 kPa
        // at 10/39.37 = 0.2540 m; the Q-w curve (φ = 37 at the deepest curve) gives at 0.0001/39.79 m
        // 1644.9 kN · (2.513e-6/(0.05 · 0.457))^0.333 = 79.05 kN.
        GoldenCase{"usace-load-transfer-sand-si"}));

}  // namespace
}  // namespace kestro
