// The FHWA method: Nordlund's sand friction, the adhesion cases of clay, the
// tapered perimeter, the friction limit and the end bearing of sand.
#include "fhwa.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fhwa_charts.h"
#include "interval_walk.h"
#include "soil_column.h"
#include "tip_pipeline.h"

namespace kestro {
namespace {

using namespace kestro::testing;

// The marks of the pipeline run made before the method has friction of its own.
std::vector<int> marksBeforeTheMethod(const SoilColumn& c) {
  const MethodResult none;
  FhwaTipRules rules(c.input, none);
  return runTipPipeline(c.input, c.model, rules).mark;
}

MethodResult runFhwa(SoilColumn& c) {
  MethodResult r;
  computeFhwaShaftFriction(c.input, c.model, r, marksBeforeTheMethod(c));
  return r;
}

// A closed-ended steel pipe, D = 12 in, in sand with φ = 30 (γ' = 100 pcf, so
// σ'v = 1 ksf at 10 ft): V = π/4 = 0.7854 ft², δ/φ = 0.516 + 0.1854/0.2·0.077
// = 0.5874, δ = 17.62°, Kδ = 1.15 − 0.2146/0.9·0.3 = 1.0785, CF = 0.69 +
// 0.1874/0.2·0.13 = 0.8118, f = 1.0785·sin 17.62°·0.8118 = 0.265 ksf.
TEST(FhwaSand, WorkedExampleClosedEndPipe) {
  SoilColumn c(pileInput(20, 30), {SoilLayer::sand(0, 30, 30)});
  const std::vector<int> marks = marksBeforeTheMethod(c);
  ASSERT_EQ(marks[10], kMarkNormal);  // a closed pile is plugged

  const double volume = fhwaDisplacedVolume(c.input, c.model, 11, marks[10]);
  EXPECT_NEAR(volume, 0.7854, 1e-4);
  const double ratio = fhwaDeltaRatio(volume, 1);
  EXPECT_NEAR(ratio, 0.5874, 1e-4);
  EXPECT_NEAR(ratio * 30, 17.62, 1e-2);
  EXPECT_NEAR(fhwaKDelta(30, 0, volume, 40), 1.0785, 1e-4);
  EXPECT_NEAR(fhwaCorrectionFactor(ratio, 30), 0.8118, 1e-4);

  MethodResult r;
  computeFhwaShaftFriction(c.input, c.model, r, marks);
  ASSERT_NEAR(c.model.stressTop(11), 1.0, 1e-12);
  EXPECT_NEAR(r.unitFriction[11].top, 0.26503, 5e-5);
  EXPECT_NEAR(r.unitFriction[11].top, 0.265, 5e-4);
  // Sand friction is proportional to the stress, and the t-z pairs equal it.
  EXPECT_NEAR(r.unitFriction[11].bottom / c.model.stressBottom(11), r.unitFriction[11].top, 1e-9);
  EXPECT_DOUBLE_EQ(r.tzFriction[11].bottom, r.unitFriction[11].bottom);
}

TEST(FhwaSand, DisplacedVolumeBySectionAndPlug) {
  struct Row {
    const char* what;
    double inner, endLength, endInner, ncTipArea, taper;
    int pileType, mark;
    bool english;
    double volumeFt2;
  };
  const double quarterPi = 3.14159 / 4.0;
  const double annulus = quarterPi * (1.0 - 0.75 * 0.75);  // D = 12 in, Di = 9 in
  const Row rows[] = {
      {"open pile, plug slips", 9, 0, 0, 0, 0, 1, kMarkPlugFriction, true, annulus},
      {"open pile, plugged", 9, 0, 0, 0, 0, 1, kMarkNormal, true, quarterPi},
      {"beyond the tip: no mark", 9, 0, 0, 0, 0, 1, 0, true, annulus},
      {"closed end section", 9, 5, 0, 0, 0, 1, kMarkPlugFriction, true, 3.1416 / 4.0},
      // Section at the bottom of segment 11 (11 ft): D = 1 − 22·tan(0.5°).
      {"closed tapered pile", 0, 5, 0, 0, 0.5, 5, kMarkNormal, true,
       quarterPi * std::pow(1.0 - 22.0 * std::tan(0.5 * 0.01745), 2)},
      {"H-pile takes its own section", 0, 0, 0, 0.1, 0, 6, kMarkNormal, true, 0.1},
      {"given tip area, no mark", 9, 0, 0, 0.5, 0, 1, 0, true, 0.5},
      {"given tip area, plug slips", 9, 0, 0, 0.5, 0, 1, kMarkPlugFriction, true, annulus},
      {"SI given tip area, plug slips", 228.6, 0, 0, 0.5, 0, 1, kMarkPlugFriction, false, 0.5 / 0.0929},
      // SI: D = 304.8 mm is 1 ft; m² are turned into ft² by 0.0929.
      {"SI plugged", 228.6, 0, 0, 0, 0, 1, kMarkNormal, false, 3.1416 / 4.0 * 0.3048 * 0.3048 / 0.0929},
      {"SI plug slips", 228.6, 0, 0, 0, 0, 1, kMarkPlugFriction, false,
       quarterPi * (0.3048 * 0.3048 - 0.2286 * 0.2286) / 0.0929},
  };
  for (const Row& row : rows) {
    EngineInput in = pileInput(20, 30);
    if (!row.english) {
      in.unitSystem = UnitSystem::SI;
      in.unitSystemCode = 2;
      in.outerDiameter = 304.8;
    }
    in.innerDiameter = row.inner;
    in.endSectionLength = row.endLength;
    in.endSectionInnerDiameter = row.endInner;
    in.ncTipArea = row.ncTipArea;
    in.taperAngle = row.taper;
    in.pileType = row.pileType;
    SoilColumn c(in, {SoilLayer::sand(0, 30, 30)});
    EXPECT_NEAR(fhwaDisplacedVolume(c.input, c.model, 11, row.mark), row.volumeFt2, 2e-6 * row.volumeFt2 + 1e-7)
        << row.what;
  }
}

// α of the clay segment a row looks at, against the chart of the expected
// case; R stays at 10 or less there, where each chart reads its first curve.
TEST(FhwaClay, AdhesionCaseFromTheSoilAbove) {
  struct Row {
    const char* what;
    std::vector<SoilLayer> layers;
    int segment;
    AdhesionCase expected;
    double cu;
  };
  // clang-format off
  const Row rows[] = {
      {"sand over clay", {SoilLayer::sand(0, 10, 30), SoilLayer::clay(10, 60, 1.0)}, 11, AdhesionCase::SandOverClay, 1.0},
      {"deep in a clay run below sand", {SoilLayer::sand(0, 10, 30), SoilLayer::clay(10, 60, 1.0)}, 25,
       AdhesionCase::SandOverClay, 1.0},
      {"clay at the surface: first segment", {SoilLayer::clay(0, 60, 0.6)}, 1, AdhesionCase::StiffClay, 0.6},
      {"soft clay at the surface: below", {SoilLayer::clay(0, 60, 0.6)}, 2, AdhesionCase::SoftClayOverStiffClay, 0.6},
      {"stiff clay at the surface: below", {SoilLayer::clay(0, 60, 1.0)}, 2, AdhesionCase::StiffClay, 1.0},
      {"the case holds through the clay run", {SoilLayer::clay(0, 10, 0.5), SoilLayer::clay(10, 60, 2.0)}, 15,
       AdhesionCase::SoftClayOverStiffClay, 2.0},
      {"a second run below sand is decided again",
       {SoilLayer::clay(0, 10, 0.5), SoilLayer::sand(10, 20, 30), SoilLayer::clay(20, 60, 2.0)}, 21,
       AdhesionCase::SandOverClay, 2.0},
  };
  // clang-format on
  for (const Row& row : rows) {
    SoilColumn c(pileInput(40, 60), row.layers);
    const MethodResult r = runFhwa(c);
    const double alpha = fhwaAdhesionFactor(row.expected, row.cu, 0);
    EXPECT_NEAR(r.unitFriction[static_cast<size_t>(row.segment)].top, alpha * row.cu, 1e-9) << row.what;
    EXPECT_NEAR(r.unitFriction[static_cast<size_t>(row.segment)].bottom, alpha * row.cu, 1e-9) << row.what;
  }
}

// Clay at the surface takes its adhesion case at the second segment from the
// cu of the first: soft clay over stiff clay below 0.8 ksf (in SI below
// 0.8 ksf = 38.304 kPa, the chart reading cu/47.88), stiff clay from there on.
// Each pair of rows straddles the threshold; α is read at the segment's own cu.
// (The threshold is held in single precision, 0.8000000119: 800 psf exactly
// counts as soft clay.)
TEST(FhwaClay, SoftClayThresholdIsACuOfPointEightKsfAbove) {
  struct Row {
    UnitSystem units;
    double cu;  // ksf or kPa, the whole layer
    AdhesionCase expected;
  };
  // clang-format off
  const Row rows[] = {
      {UnitSystem::English, 0.799, AdhesionCase::SoftClayOverStiffClay},
      {UnitSystem::English, 0.801, AdhesionCase::StiffClay},
      {UnitSystem::SI,      38.30, AdhesionCase::SoftClayOverStiffClay},
      {UnitSystem::SI,      38.31, AdhesionCase::StiffClay},
  };
  // clang-format on
  for (const Row& row : rows) {
    EngineInput in = pileInput(40, 60);
    const bool si = row.units == UnitSystem::SI;
    if (si) useSiUnits(in, 305);
    SoilColumn c(in, {SoilLayer::clay(0, 60, row.cu, si ? 9 : 50)});
    const MethodResult r = runFhwa(c);
    const double cuKsf = si ? row.cu / 47.88 : row.cu;
    EXPECT_NEAR(r.unitFriction[2].top, fhwaAdhesionFactor(row.expected, cuKsf, 0) * row.cu, 1e-6 * row.cu) << row.cu;
  }
}

TEST(FhwaClay, ModelOfTwoSegmentsReadsStiffClay) {
  EngineInput in = pileInput(1, 2);
  SoilColumn c(in, {SoilLayer::sand(0, 1, 30), SoilLayer::clay(1, 2, 0.6)});
  ASSERT_EQ(c.model.segmentCount(), 2);
  const MethodResult r = runFhwa(c);
  EXPECT_NEAR(r.unitFriction[2].top, fhwaAdhesionFactor(AdhesionCase::StiffClay, 0.6, 0) * 0.6, 1e-9);
}

TEST(FhwaClay, ResidualAndPeakForTheTzCurves) {
  SoilLayer clay = SoilLayer::clay(0, 40, 1.0);
  clay.cr = 0.4;
  SoilColumn c(pileInput(20, 40), {clay});
  const MethodResult r = runFhwa(c);
  const double alpha = fhwaAdhesionFactor(AdhesionCase::StiffClay, 1.0, 0);
  EXPECT_NEAR(r.tzFriction[5].top, alpha * 0.4, 1e-9);
  EXPECT_NEAR(r.tzFriction[5].bottom, alpha * 1.0, 1e-9);
}

// Clay 0–20 ft and 20–40 ft, cu = 2 ksf, D = 1 ft: R = S/D stays 0 until a
// segment bottom comes within 0.95 ft of the first layer's bottom (S = 20),
// and reaches 40 at the second layer's bottom. Case 3 throughout.
TEST(FhwaClay, PenetrationRatioCountsLayersWhoseBottomIsReached) {
  SoilColumn c(pileInput(30, 40), {SoilLayer::clay(0, 20, 2.0), SoilLayer::clay(20, 40, 2.0)});
  const MethodResult r = runFhwa(c);
  struct {
    int segment;
    double ratio;
  } rows[] = {{5, 0}, {19, 0}, {20, 20}, {21, 20}, {39, 20}, {40, 40}};
  for (const auto& row : rows)
    EXPECT_NEAR(r.unitFriction[static_cast<size_t>(row.segment)].top,
                fhwaAdhesionFactor(AdhesionCase::StiffClay, 2.0, row.ratio) * 2.0, 1e-9)
        << "segment " << row.segment;
  EXPECT_NEAR(r.unitFriction[20].top, (0.688 + (0.9 - 0.688) / 3.0) * 2.0, 1e-5);
}

// A pile tapered by 0.5° narrows by 2·tan(0.5·0.01745) = 0.01745 ft per ft:
// with α·cu = 0.923 ksf (stiff clay, cu = 1 ksf) the skin friction to 20 ft is
// 0.923·Σ 3.14159·(1 − 0.0174504·k), k = 1..20, = 0.923·51.3192 = 47.368 kips.
// The walk down the segments finds the interval a scan from the first
// interval finds: on and about every boundary (within and beyond the depth
// tolerance), at layers of no thickness, above the first point, below the
// last and after a depth above the one before.
TEST(FhwaClay, IntervalWalkFindsWhatTheScanFinds) {
  const std::vector<double> depths = {0.0, 2.5, 2.5, 4.0, 7.25, 7.25, 7.25, 10.0};
  std::vector<double> queries = {-1.0};
  for (double d : depths)
    for (double offset : {-0.3, -2e-6, -1e-6, -5e-7, 0.0, 5e-7, 1e-6, 2e-6, 0.3}) queries.push_back(d + offset);
  queries.push_back(50.0);
  queries.push_back(3.0);  // above the one before: the walk starts afresh
  queries.push_back(std::nan(""));
  queries.push_back(8.0);
  IntervalWalk walk(depths);
  for (double z : queries) {
    std::optional<size_t> scan;
    for (size_t j = 0; j + 1 < depths.size() && !scan; ++j)
      if (z - depths[j] > kDepthTolerance && z - depths[j + 1] <= kDepthTolerance) scan = j;
    EXPECT_EQ(walk.containing(z), scan) << z;
  }
}

TEST(FhwaTaper, PerimeterShrinksWithDepth) {
  EngineInput in = pileInput(20, 40);
  in.taperAngle = 0.5;
  in.pileType = 5;
  SoilColumn c(in, {SoilLayer::clay(0, 40, 1.0)});
  const MethodResult r = runFhwa(c);
  EXPECT_NEAR(fhwaPerimeterAt(c.input, 10.0), 3.14159 * (1.0 - 20.0 * std::tan(0.5 * 0.01745)), 1e-6);
  EXPECT_NEAR(r.skinFriction[20], 47.3676, 2e-3);

  SoilColumn straight(pileInput(20, 40), {SoilLayer::clay(0, 40, 1.0)});
  const MethodResult s = runFhwa(straight);
  EXPECT_NEAR(s.skinFriction[20], 0.923 * 3.14159 * 20, 2e-3);
}

// fmax = 0.3 ksf in the top 5 ft (segments 1..5), none below; α·cu = 0.923.
// The unit friction is limited before the next increment is formed, so the
// increment into the unlimited layer starts from 0.3: Qs(5) = (4·0.3 +
// (0.3 + 0.923)/2)·π·1 = 1.8115·π.
TEST(FhwaLimit, ActsOnTheUnitFrictionAndOnTheIncrement) {
  SoilLayer limited = SoilLayer::clay(0, 5, 1.0);
  limited.fmax = 0.3;
  SoilColumn c(pileInput(20, 40), {limited, SoilLayer::clay(5, 40, 1.0)});
  const MethodResult r = runFhwa(c);
  const double per = 3.14159;
  const double f = fhwaAdhesionFactor(AdhesionCase::StiffClay, 1.0, 0);
  EXPECT_NEAR(r.reportedUnitFriction[0], 0.3, 1e-6);  // f(0) is limited too
  EXPECT_NEAR(r.reportedUnitFriction[4], 0.3, 1e-6);
  EXPECT_NEAR(r.reportedUnitFriction[5], f, 1e-6);
  EXPECT_NEAR(r.skinFriction[4], 4 * 0.3 * per, 1e-5);
  EXPECT_NEAR(r.skinFriction[5], (4 * 0.3 + (0.3 + f) / 2) * per, 1e-5);
}

TEST(FhwaAccumulation, TensionLrfdAndLoadTransfer) {
  SoilLayer clay = SoilLayer::clay(0, 40, 1.0);
  clay.lrfdFriction = 0.8;
  EngineInput in = pileInput(20, 40);
  SoilColumn compression(in, {clay});
  const MethodResult c = runFhwa(compression);
  in.loadDirection = 1;
  in.tensionFactor = 0.7;
  in.reducedResistance = 1;
  SoilColumn tension(in, {clay});
  const MethodResult t = runFhwa(tension);
  for (size_t k : {1u, 10u, 20u}) {
    EXPECT_NEAR(t.skinFriction[k], 0.7 * c.skinFriction[k], 1e-9);
    EXPECT_NEAR(c.loadTransferFriction[k] * 0.8, c.skinFriction[k], 1e-9);  // unfactored
    EXPECT_DOUBLE_EQ(t.loadTransferFriction[k], t.skinFriction[k]);         // reduced resistance asked
  }
}

// φ = 30, Lemb/D = 20: αt = 0.58, Nq' = 30, limit 2·qL(30) = 13.32 ksf.
TEST(FhwaEndBearing, SandByChartsAndLimits) {
  struct Row {
    bool english;
    double stress, qmax, q;
  };
  // clang-format off
  const Row rows[] = {
      {true, 0.5, kNoLimit, 0.5 * 0.58 * 30},
      {true, 1.0, kNoLimit, 2 * 6.66},
      {true, 1.0, 5.0, 5.0},
      {false, 30.0, kNoLimit, 30.0 * 0.58 * 30},
      {false, 40.0, kNoLimit, 2 * 47.88 * 6.66},  // SI: the ksf chart limit in kPa
  };
  // clang-format on
  for (const Row& row : rows) {
    EngineInput in = pileInput(20, 40);
    if (!row.english) {
      in.unitSystem = UnitSystem::SI;
      in.unitSystemCode = 2;
      in.outerDiameter = 1000;
    }
    SoilLayer sand = SoilLayer::sand(0, 40, 30);
    sand.qmax = row.qmax;
    SoilColumn c(in, {sand});
    EXPECT_NEAR(fhwaSandEndBearing(c.input, c.model.segment(3)).at(row.stress), row.q, 1e-4 * row.q) << row.stress;
  }

  SoilColumn clay(pileInput(20, 40), {SoilLayer::clay(0, 40, 1.5)});
  const MethodResult none;
  FhwaTipRules rules(clay.input, none);
  EXPECT_DOUBLE_EQ(rules.unitEndBearing(clay.model, 4).top, 13.5);
  // Before the method has run the plug carries no friction.
  EXPECT_DOUBLE_EQ(rules.plugFriction(clay.model, 4).bottom, 0.0);
}

}  // namespace
}  // namespace kestro
