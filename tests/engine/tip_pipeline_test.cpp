// The tip pipeline: averaging, plug decision and marks, self weight.
#include "tip_pipeline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "api.h"
#include "model_fixture.h"

namespace kestro {
namespace {

using namespace kestro::testing;

// Constant unit end bearing everywhere, no plug friction.
class ConstantBearing : public TipRules {
 public:
  explicit ConstantBearing(double q) : q_(q) {}
  NodePair unitEndBearing(const DiscreteModel&, int) override { return {q_, q_}; }
  NodePair plugFriction(const DiscreteModel&, int) override { return {}; }

 private:
  double q_;
};

ProjectSpec pipe(double od, double id, double totalLength) {
  ProjectSpec p;
  p.outerDiameter = od;
  p.innerDiameter = id;
  p.totalLength = totalLength;
  p.layers = {Layer::sand(80, 32, 60)};
  return p;
}

TEST(TipPipeline, ClosedPileAveragesTheBearingOverThreeDiameters) {
  ModelFixture f(pipe(24, 0, 50));
  ConstantBearing rules(100.0);
  const TipResult r = runTipPipeline(f.input, f.model, rules);
  const double area = 0.7853975 * 2.0 * 2.0;
  EXPECT_NEAR(r.tip[30], area * 100.0, 1e-3);  // deep: the full force
  // At 1 ft the zone reaches 2 ft above the ground: only 4 of the 6 ft carry.
  EXPECT_NEAR(r.tip[1], area * 100.0 * 4.0 / 6.0, 1e-3);
  EXPECT_NEAR(r.tip[0], area * 100.0 * 3.0 / 6.0, 1e-3);
  for (int mark : r.mark) EXPECT_EQ(mark, kMarkNormal);
}

TEST(TipPipeline, BearingCapLimitsTheAveragedForce) {
  ProjectSpec p = pipe(24, 0, 50);
  p.layers[0].qmax = 50000;  // 50 ksf
  ModelFixture f(p);
  ConstantBearing rules(100.0);
  const TipResult r = runTipPipeline(f.input, f.model, rules);
  EXPECT_NEAR(r.tip[30], 0.7853975 * 4.0 * 50.0, 1e-3);
}

// Open pile: annulus bearing plus the friction of the plug inside the end section.
class PlugRules : public TipRules {
 public:
  NodePair unitEndBearing(const DiscreteModel&, int) override { return {100.0, 100.0}; }
  NodePair plugFriction(const DiscreteModel&, int) override { return {1.0, 1.0}; }
};

struct PlugCase {
  const char* name;
  double endSectionLength;
  int plugCondition;
  int mark;  // at full penetration
  enum { Plugged, AnnulusAndPlug, AnnulusOnly } tip;
};

class PlugDecision : public ::testing::TestWithParam<PlugCase> {};

TEST_P(PlugDecision, ChoosesAndMarks) {
  const PlugCase& c = GetParam();
  ProjectSpec p = pipe(24, 23, 50);
  p.endSectionLength = c.endSectionLength;
  p.endSectionInnerDiameter = 23;
  p.plugCondition = c.plugCondition;
  ModelFixture f(p);
  PlugRules rules;
  const TipResult r = runTipPipeline(f.input, f.model, rules);
  const double plugged = 0.7853975 * 4.0 * 100.0;
  const double annulus = 0.7853975 * (576.0 - 529.0) / 144.0 * 100.0;
  const double plugFriction = c.endSectionLength * 1.0 * 3.14159 * 23.0 / 12.0;
  EXPECT_EQ(r.mark[50], c.mark) << c.name;
  const double expected = c.tip == PlugCase::Plugged          ? plugged
                          : c.tip == PlugCase::AnnulusAndPlug ? annulus + plugFriction
                                                              : annulus;
  EXPECT_NEAR(r.tip[50], expected, 1e-3) << c.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PlugDecision,
    ::testing::Values(
        // Plugged: 314 kips. A 5 ft end section gives 26 kips of annulus and
        // 30 kips of plug friction; a 50 ft one 301 kips of plug friction.
        PlugCase{"short end section: plug friction controls", 5, 0, kMarkPlugFriction, PlugCase::AnnulusAndPlug},
        PlugCase{"long end section: plugged", 50, 0, kMarkNormal, PlugCase::Plugged},
        PlugCase{"forced plugged never marks", 5, 1, kMarkNormal, PlugCase::Plugged},
        PlugCase{"forced unplugged always marks; the plug carries nothing", 50, 2, kMarkPlugFriction,
                 PlugCase::AnnulusOnly}));
// clang-format on

TEST(TipPipeline, TensionReplacesTheTipBySelfWeight) {
  ProjectSpec p = pipe(24, 23, 50);
  p.loadDirection = 1;
  ModelFixture f(p);
  ConstantBearing rules(100.0);
  const TipResult r = runTipPipeline(f.input, f.model, rules);
  const double area = 0.7853975 * (576.0 - 529.0) / 144.0;  // ≈ 0.2563 ft²
  EXPECT_NEAR(r.tip[50], area * (0.49 * 0.1 + (0.49 - 0.0624) * 49.9), 1e-5);
  EXPECT_NEAR(r.tip[50], 5.48, 0.005);
  EXPECT_NEAR(pileSelfWeight(f.input, 0.05), area * 0.49 * 0.05, 1e-6);  // above the water table
}

TEST(TipPipeline, TaperedTipUsesTheTipDiameter) {
  ProjectSpec p = pipe(24, 0, 50);
  p.pileType = 2;
  p.taperAngle = 0.5;
  ModelFixture f(p);
  ConstantBearing rules(100.0);
  const TipResult r = runTipPipeline(f.input, f.model, rules);
  const double tipDiameter = 2.0 - 2.0 * 50.0 * std::tan(0.5 * 0.01745);
  EXPECT_NEAR(r.tip[30], 0.7853975 * tipDiameter * tipDiameter * 100.0, 1e-2);
}

// The zones found once for a model serve a copy of it and every method: the
// pipeline reads the same through them as alone (an open pile with an end
// section, whose plug end, zone top and zone bottom all move through the
// segments, the zone's bottom reaching below the deepest one).
TEST(TipPipeline, ZonesFoundOnceServeEveryMethodAndACopyOfTheModel) {
  ProjectSpec p = pipe(24, 22, 45);
  p.endSectionLength = 6;
  p.endSectionInnerDiameter = 22;
  p.layers[0].bottomDepth = 48;
  ModelFixture f(p);
  const DiscreteModel copy = f.model;
  const TipZones zones(f.input, f.model);
  PlugRules plug;
  ConstantBearing constant(80.0);
  for (TipRules* rules : {static_cast<TipRules*>(&plug), static_cast<TipRules*>(&constant)}) {
    const TipResult alone = runTipPipeline(f.input, f.model, *rules);
    const TipResult shared = runTipPipeline(f.input, copy, *rules, zones);
    ASSERT_EQ(alone.tip.size(), shared.tip.size());
    for (size_t k = 0; k < alone.tip.size(); ++k) {
      EXPECT_EQ(alone.tip[k], shared.tip[k]) << k;
      EXPECT_EQ(alone.mark[k], shared.mark[k]) << k;
    }
  }
}

}  // namespace
}  // namespace kestro
