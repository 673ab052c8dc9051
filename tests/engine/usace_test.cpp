// The USACE method: δ, K and α, the friction along the pile, and the end
// bearing held at the stress of the critical depth of each density class.
#include "usace.h"

#include <gtest/gtest.h>

#include <cmath>

#include "soil_column.h"
#include "tip_pipeline.h"
#include "usace_charts.h"

namespace kestro {
namespace {

using namespace kestro::testing;

const double kDegree = 1.0 / 57.2958;

TEST(UsaceWallFriction, FractionOfPhiByPileType) {
  struct {
    int pileType;
    double delta;
  } rows[] = {{1, 24.0}, {2, 28.8}, {3, 30.4}, {4, 24.0}, {5, 24.0}, {6, 28.0}, {7, 24.0}};
  for (const auto& row : rows) EXPECT_NEAR(usaceWallFrictionAngle(32, row.pileType), row.delta, 1e-5) << row.pileType;
}

TEST(UsaceEarthPressure, GivenOrDefault) {
  struct {
    double k;
    bool tension, apiSelected;
    double expected;
  } rows[] = {
      {0.0, false, false, 1.25}, {0.0, true, false, 0.6}, {0.8, false, false, 0.8},
      {0.8, false, true, 1.25},  {0.8, true, true, 0.6},
  };
  for (const auto& row : rows) {
    EngineInput in = pileInput(20, 40);
    in.loadDirection = row.tension ? 1 : 0;
    in.capacityMethods[4] = row.apiSelected ? 1 : 0;
    Segment s;
    s[kK] = row.k;
    EXPECT_NEAR(usaceEarthPressureCoefficient(in, s), row.expected, 1e-7) << row.k << row.tension << row.apiSelected;
  }
}

TEST(UsaceAdhesion, FallsFromOneToHalf) {
  struct {
    double cu;
    bool english;
    double alpha;
  } rows[] = {
      {0.4, true, 1.0}, {0.5, true, 1.0},  {1.0, true, 0.75}, {1.5, true, 0.5},  {2.0, true, 0.5},
      {24, false, 1.0}, {48, false, 0.75}, {72, false, 0.5},  {100, false, 0.5},
  };
  for (const auto& row : rows) EXPECT_DOUBLE_EQ(usaceAdhesionFactor(row.cu, row.english), row.alpha) << row.cu;
}

TEST(UsaceBearingFactorChart, EndsPointsAndBetween) {
  struct {
    double phi, nq;
  } rows[] = {{-5, 1.0},  {0, 1.0},       {2.5, 1.3},  {25, 15.2}, {34, 43.0},
              {36, 56.0}, {47.5, 307.55}, {50, 415.1}, {60, 415.1}};
  for (const auto& row : rows) EXPECT_NEAR(usaceBearingFactor(row.phi), row.nq, 1e-4) << row.phi;
}

MethodResult runUsace(SoilColumn& c, UsaceCriticalDepth& depth) {
  MethodResult r;
  computeUsaceShaftFriction(c.input, c.model, r, depth);
  return r;
}

MethodResult runUsace(SoilColumn& c) {
  UsaceCriticalDepth depth;
  return runUsace(c, depth);
}

// Steel pipe in sand with φ = 32: δ = 24°; the stress is held below the
// critical depth (10 ft here).
TEST(UsaceSand, FrictionFromTheLimitedStress) {
  struct Row {
    double k;
    bool apiSelected;
    double expectedK;
  };
  const Row rows[] = {{0.0, false, 1.25}, {0.8, false, 0.8}, {0.8, true, 1.25}};
  for (const Row& row : rows) {
    EngineInput in = pileInput(20, 40);
    in.criticalDepth = 10;
    in.capacityMethods[4] = row.apiSelected ? 1 : 0;
    SoilLayer sand = SoilLayer::sand(0, 40, 32);
    sand.k = row.k;
    SoilColumn c(in, {sand});
    const MethodResult r = runUsace(c);
    const double factor = row.expectedK * std::tan(24 * kDegree);
    EXPECT_NEAR(r.unitFriction[5].top, factor * 0.4, 1e-6) << row.k;
    EXPECT_NEAR(r.unitFriction[5].bottom, factor * 0.5, 1e-6) << row.k;
    EXPECT_NEAR(r.unitFriction[15].top, factor * 1.0, 1e-6) << row.k;  // held at σ'v(10 ft)
    EXPECT_NEAR(r.unitFriction[15].bottom, factor * 1.0, 1e-6) << row.k;
    EXPECT_DOUBLE_EQ(r.tzFriction[15].bottom, r.unitFriction[15].bottom);
  }
}

TEST(UsaceClayAndSilt, AdhesionAndTheSumForSilt) {
  SoilLayer silt = SoilLayer::sand(20, 40, 30);
  silt.soilType = 3;
  silt.k = 0.5;
  silt.cu = 1.0;
  SoilLayer clay = SoilLayer::clay(0, 10, 1.0);
  clay.cr = 0.4;
  SoilColumn c(pileInput(30, 40), {clay, SoilLayer::clay(10, 20, 2.0), silt});
  const MethodResult r = runUsace(c);
  EXPECT_NEAR(r.unitFriction[5].top, 0.75, 1e-9);
  EXPECT_NEAR(r.unitFriction[5].bottom, 0.75, 1e-9);
  EXPECT_NEAR(r.tzFriction[5].top, 0.75 * 0.4, 1e-9);  // residual from the remolded strength
  EXPECT_NEAR(r.tzFriction[5].bottom, 0.75, 1e-9);
  EXPECT_NEAR(r.unitFriction[15].top, 1.0, 1e-9);
  // Silt at 24–25 ft: 0.5·σ'v·tan(0.75·30°) + 0.75·1.0.
  const double tanDelta = std::tan(22.5 * kDegree);
  EXPECT_NEAR(r.unitFriction[25].top, 0.5 * 2.4 * tanDelta + 0.75, 1e-6);
  EXPECT_NEAR(r.unitFriction[25].bottom, 0.5 * 2.5 * tanDelta + 0.75, 1e-6);
}

// In SI the unit friction of a step is the bottom-node value of the segment
// containing it; at the ground surface that is the bottom of segment 1.
TEST(UsaceAlongThePile, SiTakesTheBottomNodeValue) {
  for (bool english : {true, false}) {
    EngineInput in = pileInput(10, 20);
    if (!english) {
      in.unitSystem = UnitSystem::SI;
      in.unitSystemCode = 2;
      in.outerDiameter = 300;
    }
    SoilColumn c(in, {SoilLayer::sand(0, 20, 30, 10)});
    const MethodResult r = runUsace(c);
    const double expected = english ? 0.0 : r.unitFriction[1].bottom;
    EXPECT_GT(r.unitFriction[1].bottom, 0.0);
    EXPECT_DOUBLE_EQ(r.reportedUnitFriction[0], expected) << english;
    EXPECT_DOUBLE_EQ(r.reportedUnitFriction[5], r.unitFriction[5].bottom) << english;
  }
}

TEST(UsaceAccumulation, TensionUsesItsOwnKAndTheReductionFactor) {
  EngineInput in = pileInput(20, 40);
  SoilColumn compression(in, {SoilLayer::sand(0, 40, 32)});
  const MethodResult c = runUsace(compression);
  in.loadDirection = 1;
  in.tensionFactor = 0.7;
  SoilColumn tension(in, {SoilLayer::sand(0, 40, 32)});
  const MethodResult t = runUsace(tension);
  for (size_t k : {1u, 10u, 20u})
    EXPECT_NEAR(t.skinFriction[k], 0.7 * 0.6 / 1.25 * c.skinFriction[k], 1e-6 * c.skinFriction[k]) << k;
  // D = 1 ft, K = 1.25, σ'v = 0.1 ksf per ft: Qs(20) = 1.25·tan 24°·0.1·20²/2·π.
  EXPECT_NEAR(c.skinFriction[20], 1.25 * std::tan(24 * kDegree) * 0.1 * 200 * 3.14159, 1e-4);
}

// Tip of a sand segment by the pipeline's rules, segment after segment from
// the top as the pipeline asks for them.
std::vector<NodePair> endBearing(const SoilColumn& c, const MethodResult& r, const UsaceCriticalDepth& depth) {
  UsaceTipRules rules(c.input, r, depth);
  std::vector<NodePair> q(static_cast<size_t>(c.model.segmentCount()) + 1);
  for (int i = 1; i <= c.model.segmentCount(); ++i) q[static_cast<size_t>(i)] = rules.unitEndBearing(c.model, i);
  return q;
}

// φ = 34 (class 2), D = 1 ft: zc = 15·D + 1 = 16 ft. The first segment whose
// top is at 16 ft stores the limited stress at its bottom, here 1.5 ksf (the
// model holds the stress below 15·D = 15 ft): every deeper segment bears
// σc·Nq(34) = 1.5·43 = 64.5 ksf.
TEST(UsaceEndBearing, HeldAtTheCriticalStressOfTheClass) {
  EngineInput in = pileInput(30, 40);
  in.criticalDepthOption = 0;
  SoilColumn c(in, {SoilLayer::sand(0, 40, 34)});
  UsaceCriticalDepth depth;
  const MethodResult r = runUsace(c, depth);
  const std::vector<NodePair> q = endBearing(c, r, depth);
  EXPECT_NEAR(q[10].top, 0.9 * 43, 1e-4);
  EXPECT_NEAR(q[16].top, 1.5 * 43, 1e-4);  // top at 15 ft: not yet below zc
  EXPECT_NEAR(q[16].bottom, 1.6 * 43, 1e-4);
  for (size_t i : {17u, 25u, 40u}) {
    EXPECT_NEAR(q[i].top, 64.5, 1e-4) << i;
    EXPECT_NEAR(q[i].bottom, 64.5, 1e-4) << i;
  }
}

// γ' = 125 pcf: σ'v reaches 3.5 ksf at 28 ft exactly and exceeds it at the
// bottom of segment 29, so the stress-threshold critical depth is 29 ft.
TEST(UsaceEndBearing, StressThresholdDepthFoundByTheSideFriction) {
  EngineInput in = pileInput(35, 45);
  in.criticalDepthOption = 1;
  SoilColumn c(in, {SoilLayer::sand(0, 45, 34, 125)});
  UsaceCriticalDepth depth;
  const MethodResult r = runUsace(c, depth);
  EXPECT_DOUBLE_EQ(depth.stressThresholdDepth, 29.0);
  const std::vector<NodePair> q = endBearing(c, r, depth);
  EXPECT_NEAR(q[29].bottom, 3.625 * 43, 1e-4);
  EXPECT_NEAR(q[30].top, 3.625 * 43, 1e-4);
  EXPECT_NEAR(q[40].bottom, 3.625 * 43, 1e-4);

  // A threshold never reached sets no critical depth and no cap.
  const UsaceCriticalDepth none;
  const std::vector<NodePair> free = endBearing(c, r, none);
  EXPECT_NEAR(free[40].bottom, 40 * 0.125 * 43, 1e-4);
}

// The USACE critical depth of option 1 is the bottom of the first sand
// segment whose stress exceeds 3.5 ksf, or in SI 168 kPa: a stress of exactly
// that value does not. γ' = 125 pcf on 1 ft segments reaches 3.5 ksf at 28 ft;
// γ' = 10.5 kN/m³ on 0.5 m segments reaches 168 kPa at 16 m (both exact in
// binary), so the critical depth is one segment deeper.
TEST(UsaceEndBearing, StressThresholdIsExceededNotReached) {
  struct Row {
    UnitSystem units;
    double gamma, increment;
    double criticalDepth;
  };
  // clang-format off
  const Row rows[] = {
      {UnitSystem::English, 125,  1.0, 29.0},
      {UnitSystem::SI,      10.5, 0.5, 16.5},
  };
  // clang-format on
  for (const Row& row : rows) {
    EngineInput in = pileInput(30, 45);
    if (row.units == UnitSystem::SI) useSiUnits(in, 305);
    in.incrementLength = row.increment;
    in.criticalDepthOption = 1;
    SoilColumn c(in, {SoilLayer::sand(0, 45, 34, row.gamma)});
    UsaceCriticalDepth depth;
    runUsace(c, depth);
    EXPECT_DOUBLE_EQ(depth.stressThresholdDepth, row.criticalDepth) << row.gamma;
  }
}

// The critical stresses belong to one pipeline run: a run made before the
// method found its critical depth leaves nothing behind.
TEST(UsaceEndBearing, EachPipelineRunFindsItsOwnCriticalStresses) {
  EngineInput in = pileInput(35, 45);
  in.criticalDepthOption = 1;
  SoilColumn c(in, {SoilLayer::sand(0, 45, 34, 125)});
  const MethodResult before;
  const UsaceCriticalDepth notYetFound;
  UsaceTipRules early(c.input, before, notYetFound);
  runTipPipeline(c.input, c.model, early);

  UsaceCriticalDepth depth;
  const MethodResult r = runUsace(c, depth);
  UsaceTipRules rules(c.input, r, depth);
  const TipResult tip = runTipPipeline(c.input, c.model, rules);
  const double area = 0.7853975;  // ft², closed pile of 1 ft
  EXPECT_NEAR(tip.tip[35], area * 3.625 * 43, 1e-3);
}

TEST(UsaceEndBearing, ClayAndGivenLimit) {
  SoilLayer sand = SoilLayer::sand(10, 40, 34);
  sand.qmax = 20;
  SoilColumn c(pileInput(30, 40), {SoilLayer::clay(0, 10, 1.5), sand});
  UsaceCriticalDepth depth;
  const MethodResult r = runUsace(c, depth);
  const std::vector<NodePair> q = endBearing(c, r, depth);
  EXPECT_DOUBLE_EQ(q[5].top, 13.5);
  EXPECT_DOUBLE_EQ(q[20].bottom, 20.0);

  UsaceTipRules rules(c.input, r, depth);
  EXPECT_DOUBLE_EQ(rules.plugFriction(c.model, 20).bottom, r.unitFriction[20].bottom);
  const MethodResult before;
  UsaceTipRules early(c.input, before, depth);
  EXPECT_DOUBLE_EQ(early.plugFriction(c.model, 20).bottom, 0.0);
}

}  // namespace
}  // namespace kestro
