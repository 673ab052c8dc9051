// Load-transfer curves and the load-settlement solution.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "curve_shapes.h"
#include "engine_test_support.h"
#include "load_settlement.h"
#include "project_builder.h"
#include "run_status.h"

namespace kestro {
namespace {

using namespace kestro::testing;

TEST(CurveShapes, UsaceSandModulusFollowsTheFrictionAngle) {
  // With a very large peak the hyperbola starts on its initial slope k (psf
  // per inch): t = k·z, shown in psi.
  struct {
    double phi, k;
  } cases[] = {{25, 6000}, {30, 6000 + 1333.3 * 2}, {31.5, 10000}, {33, 11333.3}, {34.5, 14000}, {40, 18000}};
  for (const auto& c : cases) {
    const CurvePoints p = sandTzShape(1e12, c.phi, CurveFamily::Usace, {true, 24});
    EXPECT_NEAR(p.load[1] * 144.0 / 0.01, c.k, 0.01) << c.phi;
  }
}

TEST(CurveShapes, UsaceQwInSandRisesBeyondTheTipResistance) {
  const double diameter = 20;  // in: 5 % is 1 in, 10 % is 2 in
  const CurvePoints p = qwShape(100.0, 1, 30.0, CurveFamily::Usace, {true, diameter});
  EXPECT_DOUBLE_EQ(p.movement[8], 1.0);
  EXPECT_NEAR(p.load[8], 100.0, 1e-4);
  EXPECT_NEAR(p.load[9], 100.0 * std::sqrt(2.0), 1e-4);
  // Clay at the tip never exceeds it.
  const CurvePoints clay = qwShape(100.0, 2, 30.0, CurveFamily::Usace, {true, diameter});
  for (double q : clay.load) EXPECT_LE(q, 100.0);
}

// An SI project and its English twin describe the same pile: the USACE clay
// curve must put its points at the same movements.
TEST(CurveShapes, UsaceClayCurveIsTheSameInBothUnitSystems) {
  const CurvePoints english = clayTzShape(10.0, CurveFamily::Usace, {true, 24});
  const CurvePoints si = clayTzShape(10.0 * 6.894757, CurveFamily::Usace, {false, 0.6096});
  for (size_t j = 0; j < kCurvePoints; ++j) {
    EXPECT_NEAR(si.movement[j] * 39.37, english.movement[j], 1e-6 * (1 + english.movement[j])) << j;
    EXPECT_NEAR(si.load[j] / 6.894757, english.load[j], 1e-6 * (1 + english.load[j])) << j;
  }
  // The sand shape was already converted the same way.
  const CurvePoints sandSi = sandTzShape(68.9, 32, CurveFamily::Usace, {false, 0.6096});
  EXPECT_NEAR(sandSi.movement[9] * 39.37, 10.0, 1e-5);
}

// The USACE sand curve is a hyperbola in psf: in SI the peak in kPa is turned
// into psf with 20.89 and the loads back, the movements from inches with
// 39.37. Peak 50 kPa, φ = 32 (k = 10,000 psf/in), worked by hand:
// t = z/(z/(50·20.89) + 1/10000)/20.89 at z = 0.01, 0.08 and 10 in.
TEST(CurveShapes, UsaceSandCurveInSiConvertsThroughPsf) {
  const CurvePoints p = sandTzShape(50.0, 32, CurveFamily::Usace, {false, 0.6096});
  struct Row {
    size_t point;
    double movementM, loadKpa;
  };
  // clang-format off
  const Row rows[] = {
      {1, 0.01 / 39.37, 4.368720},
      {5, 0.08 / 39.37, 21.686094},
      {9, 10.0 / 39.37, 49.483149},
  };
  // clang-format on
  for (const Row& row : rows) {
    EXPECT_NEAR(p.movement[row.point], row.movementM, 1e-6 * row.movementM) << row.point;
    EXPECT_NEAR(p.load[row.point], row.loadKpa, 1e-6 * row.loadKpa) << row.point;
  }
}

// One curve per depth, each linear up to its peak at 0.1 in.
std::vector<TzCurve> uniformCurves(double totalLength, double peak) {
  std::vector<TzCurve> curves;
  for (double depth = 0; depth <= totalLength; depth += totalLength / 4) {
    TzCurve c;
    c.depth = depth;
    c.kind = CurveKind::Sand;
    c.peak = peak;
    c.points = sandTzShape(peak, 30, CurveFamily::Api, {true, 12});
    curves.push_back(c);
  }
  return curves;
}

TEST(LoadSettlement, ShorteningIsTheSumOfElementShortenings) {
  LoadTransferGeometry g;
  g.english = true;
  g.embeddedLength = 600;  // in
  g.diameter = 12;
  EngineInput in;
  in.unitSystem = UnitSystem::English;
  in.outerDiameter = 12;
  in.innerDiameter = 11;
  in.elasticModulus = 29e6;
  in.totalLength = 50;
  const AxialStiffness stiffness = AxialStiffness::of(in, g);
  const auto curves = uniformCurves(600, 5.0);
  QwCurve tip;
  tip.points = qwShape(100000.0, 1, 30, CurveFamily::Api, g.shapeUnits());
  const int elements = 25;
  const LoadSettlementSolver solver(curves, tip, stiffness, g, elements);
  const double h = 600.0 / elements;
  for (double w : assumedTipMovements(true)) {
    const LoadStepResult s = solver.solve(w);
    double shortening = 0;
    for (const auto& e : s.elements) shortening += h * e.averageLoad / stiffness.at(e.midDepth);
    EXPECT_NEAR(s.topMovement - s.tipMovement, shortening, 1e-9 * (1 + shortening)) << w;
    EXPECT_GT(s.topLoad, s.tipLoad);
    EXPECT_EQ(s.unsettledElements, 0);
  }
}

TEST(LoadSettlement, LoadTransferBetweenCurvesIsLinearInDepth) {
  std::vector<TzCurve> curves(2);
  curves[0].depth = 10;
  curves[1].depth = 20;
  for (size_t j = 0; j < kCurvePoints; ++j) {
    curves[0].points.movement[j] = curves[1].points.movement[j] = static_cast<double>(j);
    curves[0].points.load[j] = 1.0;
    curves[1].points.load[j] = 3.0;
  }
  EXPECT_DOUBLE_EQ(loadTransferAt(curves, 15, 2.5), 2.0);
  EXPECT_DOUBLE_EQ(loadTransferAt(curves, 10, 2.5), 1.0);  // exactly at a curve
  EXPECT_DOUBLE_EQ(loadTransferAt(curves, 5, 2.5), 1.0);   // above the first
  EXPECT_DOUBLE_EQ(loadTransferAt(curves, 25, 2.5), 3.0);  // below the deepest
  EXPECT_DOUBLE_EQ(loadTransferAt({}, 25, 2.5), 0.0);
}

// Two curves of the same movements share the search for the segment of a
// movement; of different movements each has its own. Either way the load
// transfer is each curve's own value, linear in depth between them.
TEST(LoadSettlement, CurvesOfTheSameOrOtherMovementsInterpolateAlike) {
  for (const bool same : {true, false}) {
    std::vector<TzCurve> curves(2);
    curves[0].depth = 10;
    curves[1].depth = 20;
    for (size_t j = 0; j < kCurvePoints; ++j) {
      const double m = static_cast<double>(j * j) / 10.0;
      curves[0].points.movement[j] = m;
      curves[1].points.movement[j] = same ? m : 1.5 * m;
      curves[0].points.load[j] = std::sqrt(m);
      curves[1].points.load[j] = 2.0 + m;
    }
    for (double movement : {-1.0, 0.0, 0.05, 0.1, 0.35, 2.5, 6.4, 8.1, 9.0, 20.0}) {
      const double upper = curves[0].points.at(movement);
      const double lower = curves[1].points.at(movement);
      EXPECT_EQ(loadTransferAt(curves, 12.5, movement), upper + (lower - upper) * 2.5 / 10.0)
          << movement << (same ? " same movements" : " other movements");
    }
  }
}

// The bisection finds the curve the scan from the first curve finds, for
// curves in any order (a curve moved up to the tip, two at one depth) and for
// depths on, between and beyond them.
TEST(LoadSettlement, DeeperCurveSearchFindsWhatTheScanFinds) {
  const std::vector<std::vector<double>> placements = {
      {10, 20, 30}, {10, 10, 20, 20}, {30, 10, 20}, {10, 40, 25, 40, 50}, {5}, {7, 3, 3, 9, 1, 12}};
  for (const auto& depths : placements) {
    std::vector<TzCurve> curves(depths.size());
    for (size_t i = 0; i < depths.size(); ++i) curves[i].depth = depths[i];
    const DeeperCurveSearch search(curves);
    for (double depth = 0.0; depth <= 55.0; depth += 0.5) {
      size_t scan = 0;
      while (scan < curves.size() && !(curves[scan].depth > depth)) ++scan;
      EXPECT_EQ(search.firstDeeperThan(depth), scan) << "at " << depth << " of " << depths.size() << " curves";
    }
  }
}

// --- Whole runs -------------------------------------------------------------

ProjectSpec siSandPile() {
  ProjectSpec p;
  p.unitSystem = 2;
  p.outerDiameter = 610;
  p.innerDiameter = 0;
  p.modulus = 2e8;
  p.totalLength = 12;
  p.increment = 0.5;
  Layer sand = Layer::sand(20, 32, 9.5);
  p.layers = {sand};
  return p;
}

struct RunOutput {
  int status;
  std::string report, plot;
};

RunOutput runProject(const ProjectSpec& description) {
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), description.text(), description.unitSystem == 1 ? " 1 0\r\n" : " 2 0\r\n");
  const int status = runEngine(f.handOff);
  return {status, readFile(f.report), readFile(f.plot)};
}

// Curve lines of the plot data file: number, 10 points, depth.
std::vector<double> curveDepths(const std::vector<std::string>& plot, size_t countLine) {
  std::vector<double> depths;
  const int count = std::stoi(plot[countLine]);
  for (int c = 0; c < count; ++c) {
    std::istringstream s(plot[countLine + 1 + static_cast<size_t>(c) * 11]);
    int number = 0, points = 0;
    double depth = 0;
    s >> number >> points >> depth;
    EXPECT_EQ(number, c + 1);
    EXPECT_EQ(points, 10);
    depths.push_back(depth);
  }
  return depths;
}

TEST(LoadTransferRun, CurvesOfALayerWithAndWithoutStickup) {
  RunOutput plain = runProject(siSandPile());
  ASSERT_EQ(plain.status, kStatusOk);
  auto plot = splitLines(plain.plot);
  const size_t rows = 25;  // 0 .. 12 m by 0.5 m
  auto depths = curveDepths(plot, 1 + rows);
  ASSERT_EQ(depths.size(), 3u);
  EXPECT_NEAR(depths[0], 0.0, 1e-4);
  EXPECT_NEAR(depths[1], 10.0, 1e-3);  // mid-depth of 0..20 m
  EXPECT_NEAR(depths[2], 12.0, 1e-3);  // 19.9 m lies below the tip: moved up to it

  ProjectSpec withStickup = siSandPile();
  withStickup.stickup = 2;
  withStickup.totalLength = 14;
  RunOutput raised = runProject(withStickup);
  ASSERT_EQ(raised.status, kStatusOk);
  auto depths2 = curveDepths(splitLines(raised.plot), 1 + rows);
  // The three curves on the stick-up are neither written nor counted; the
  // first curve in the ground is number 1, at the ground surface.
  ASSERT_EQ(depths2.size(), 3u);
  EXPECT_NEAR(depths2[0], 0.0, 1e-4);
  EXPECT_NE(raised.report.find("            1         10      0.0000E+00\r\n"), std::string::npos);
}

TEST(LoadTransferRun, PrintIntervalSetsTheNumberOfElements) {
  ProjectSpec p = siSandPile();
  for (int every : {1, 2}) {
    p.printEvery = every;
    RunOutput r = runProject(p);
    ASSERT_EQ(r.status, kStatusOk);
    auto plot = splitLines(r.plot);
    const int rows = std::stoi(plot[0].substr(12, 12));
    EXPECT_EQ(rows, every == 1 ? 25 : 13);
    // Header, one method block, the t-z section (count line and 3 curves of
    // 11 lines), 9 load distributions of one line per element, 9 load-settlement lines.
    EXPECT_EQ(plot.size(), static_cast<size_t>(1 + rows + 1 + 33 + 9 * rows + 9)) << every;
  }
}

TEST(LoadTransferRun, ZeroBearingFactorKeepsTheTipForLoadTransfer) {
  ProjectSpec p = siSandPile();
  p.layers[0].lrfdBearing = 0;
  RunOutput r = runProject(p);
  ASSERT_EQ(r.status, kStatusOk);
  // The table reports no end bearing, the load-transfer analysis still has its tip.
  EXPECT_NE(r.report.find("             12.00"), std::string::npos);
  const size_t table = r.report.find("TIP   LOAD        TIP MOVEMENT");
  ASSERT_NE(table, std::string::npos);
  auto tail = splitLines(r.report.substr(table));
  std::istringstream last(tail[12]);  // heading, units, blank, then 10 points
  double qmax = 0;
  last >> qmax;
  EXPECT_GT(qmax, 100.0);
}

TEST(LoadTransferRun, ZeroModulusIsRefusedWithAMessage) {
  ProjectSpec p = siSandPile();
  p.modulus = 0;
  RunOutput r = runProject(p);
  EXPECT_EQ(r.status, kStatusInputError);
  EXPECT_NE(r.report.find(" ERROR - THE AXIAL STIFFNESS AE IS  0.000E+00 AT     0.00 M.  FROM THE PILE HEAD;"),
            std::string::npos)
      << r.report.substr(r.report.size() - 400);
}

TEST(LoadTransferRun, VerificationCurvesValidInvalidAndNone) {
  ProjectSpec p = siSandPile();
  p.printTzCurves = true;
  p.tzDepths = {25, 5, 15};  // beyond the soil, inside, below the tip
  RunOutput r = runProject(p);
  ASSERT_EQ(r.status, kStatusOk);
  auto plot = splitLines(r.plot);
  const size_t extra = plot.size() - 1 - 2 * 11;
  EXPECT_EQ(std::stoi(plot[extra]), 2);
  EXPECT_NE(plot[extra + 1].find("            2         10      0.5000E+01"), std::string::npos) << plot[extra + 1];
  EXPECT_NE(plot[extra + 12].find("            3         10      0.1500E+02"), std::string::npos);
  EXPECT_NE(r.report.find("            1         10      0.2500E+02\r\n"
                          "               CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE\r\n"),
            std::string::npos);
  EXPECT_NE(r.report.find("DEPTH BELOW THE PILE TIP"), std::string::npos);

  p.tzDepths.clear();
  RunOutput none = runProject(p);
  ASSERT_EQ(none.status, kStatusOk);
  auto plotNone = splitLines(none.plot);
  EXPECT_EQ(plotNone.back(), "           0");  // the reader stays in step
  EXPECT_EQ(none.report.find("FOR VERIFICATION"), std::string::npos);
}

// Forty layers need more curves than a fixed list of 90 would hold.
TEST(LoadTransferRun, FortyLayersRunToTheEnd) {
  ProjectSpec p;
  p.totalLength = 150;
  p.increment = 0.5;
  p.printEvery = 5;
  for (int i = 1; i <= 40; ++i)
    p.layers.push_back(i % 2 == 1 ? Layer::sand(4.0 * i, 30 + i % 5, 60) : Layer::clay(4.0 * i, 1000 + 50 * i, 600));
  RunOutput r = runProject(p);
  ASSERT_EQ(r.status, kStatusOk) << r.report.substr(r.report.size() - 500);
  auto plot = splitLines(r.plot);
  const int rows = std::stoi(plot[0].substr(12, 12));
  EXPECT_EQ(std::stoi(plot[1 + static_cast<size_t>(rows)]), 120);  // 3 curves in each of 40 layers
  EXPECT_NE(r.report.find("LOAD VERSUS SETTLEMENT CURVE"), std::string::npos);
}

}  // namespace
}  // namespace kestro
