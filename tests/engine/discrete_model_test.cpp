// The discretised soil profile: snapping, segments, stresses, friction angle
// from blow counts, critical depth.
#include "discrete_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "blow_count_friction.h"
#include "model_fixture.h"
#include "soil_column.h"

namespace kestro {
namespace {

using namespace kestro::testing;

std::vector<ProfilePoint> profileAt(const std::vector<double>& depths) {
  std::vector<ProfilePoint> p(depths.size());
  for (size_t i = 0; i < depths.size(); ++i) p[i][kDepth] = depths[i];
  return p;
}

struct SnapCase {
  const char* name;
  std::vector<double> depths;
  std::vector<double> expected;
};

class Snapping : public ::testing::TestWithParam<SnapCase> {};

TEST_P(Snapping, MovesOnlyTheThinLayerBoundary) {
  const SnapCase& c = GetParam();
  auto profile = profileAt(c.depths);
  snapThinLayers(profile, 1.0);
  for (size_t i = 0; i < c.expected.size(); ++i)
    EXPECT_DOUBLE_EQ(profile[i].depth(), c.expected[i]) << c.name << " point " << i;
  snapThinLayers(profile, 1.0);  // a second pass changes nothing
  for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_DOUBLE_EQ(profile[i].depth(), c.expected[i]) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Snapping,
    ::testing::Values(
        SnapCase{"thick layers stay", {0, 10, 10, 20, 20, 30}, {0, 10, 10, 20, 20, 30}},
        SnapCase{"0.4 dz layer merges", {0, 10, 10, 10.4, 10.4, 30}, {0, 10, 10, 10, 10, 30}},
        SnapCase{"0.7 dz layer widens to dz", {0, 10, 10, 10.7, 10.7, 30}, {0, 10, 10, 11, 11, 30}},
        SnapCase{"deeper boundary stays", {0, 10, 10, 10.7, 10.7, 20, 20, 30}, {0, 10, 10, 11, 11, 20, 20, 30}}));

ProjectSpec twoLayerProject() {
  ProjectSpec p;
  p.totalLength = 20;
  p.layers = {Layer::sand(10, 30, 60), Layer::clay(40, {1000, 1600}, {600, 900})};
  return p;
}

TEST(DiscreteModel, SegmentOnABoundaryTakesTheLayerBelow) {
  ModelFixture f(twoLayerProject());
  ASSERT_EQ(f.model.segmentCount(), 40);
  EXPECT_EQ(f.model.segment(10).soilType, 1.0);  // 9..10 ft: sand
  EXPECT_EQ(f.model.segment(11).soilType, 2.0);  // top exactly on the boundary: clay
  // Clay values at the mid-depth 10.5 ft: 1.0 + 0.6·0.5/30 ksf.
  EXPECT_NEAR(f.model.segment(11)[kCu], 1.0 + 0.6 * 0.5 / 30.0, 1e-12);
}

TEST(DiscreteModel, SegmentStraddlingABoundaryTakesTheLayerAbove) {
  ProjectSpec p = twoLayerProject();
  p.increment = 0.75;  // 13th segment spans 9.0 .. 9.75, 14th 9.75 .. 10.5
  ModelFixture f(p);
  EXPECT_EQ(f.model.segment(14).soilType, 1.0);
  // Extrapolated past the sand layer's bottom: φ stays 30 (uniform), γ' too.
  EXPECT_DOUBLE_EQ(f.model.segment(14)[kPhi], 30.0);
}

TEST(DiscreteModel, StressesAccumulateAtTheNodes) {
  ModelFixture f(twoLayerProject());
  EXPECT_DOUBLE_EQ(f.model.stress(0), 0.0);
  EXPECT_NEAR(f.model.stressBottom(1), 0.060, 1e-12);  // 60 pcf over 1 ft
  EXPECT_NEAR(f.model.stressBottom(10), 0.600, 1e-12);
  EXPECT_NEAR(f.model.stressTop(11), 0.600, 1e-12);
  EXPECT_NEAR(f.model.stressBottom(11), 0.650, 1e-12);
}

struct PhiCase {
  double n, p, phi;
};

TEST(FrictionAngleFromBlowCount, ChartValues) {
  // clang-format off
  const PhiCase cases[] = {
      //  N     p psi  φ
      {8, 30, 31},             // 20 < p < 40, 6 < N < 10
      {4, 0, 34},              // curve at p = 0
      {4, 20, 30},             // N < 6 at 20 psi
      {15, 10, 38},            // halfway between 42 (p = 0) and 34 (p = 20)
      {30, 20, 39},            // curve at 20 psi
      {30, 30, 37.5},          // halfway between 39 and 36
      {30, 40, 36},            // curve at 40 psi
      {3, 30, 30},             // loose soil at middle stress
      {95, 30, 50},            // very dense
      {12, 50, 31.4},          // 40 psi curve between 10 and 15
      {8, 50, 30.5},           // chosen: 30° at N = 6 rising to the chart's 31° at N = 10
      {95, 50, 44},            // chosen: the chart's last value
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_NEAR(frictionAngleFromBlowCount(c.n, c.p), c.phi, 1e-9) << "N " << c.n << " p " << c.p;
}

TEST(DiscreteModel, MissingFrictionAngleComesFromTheBlowCount) {
  ProjectSpec p = twoLayerProject();
  p.layers[0].phi = 0;
  p.layers[0].blowCount = 8;
  ModelFixture f(p);
  const double psi = f.model.stressBottom(3) * 1000.0 / 144.0;
  EXPECT_NEAR(f.model.segment(3)[kPhi], frictionAngleFromBlowCount(8, psi), 1e-12);
  EXPECT_GT(f.model.segment(3)[kPhi], 30.0);
}

TEST(DiscreteModel, UndrainedStrengthFromConeResistanceInKsf) {
  ProjectSpec p = twoLayerProject();
  p.layers[1].cu = 0;
  p.layers[1].qc = 30000;  // psf
  ModelFixture f(p);
  EXPECT_NEAR(f.model.segment(15)[kCu], 30.0 / 15.0, 1e-12);  // 30 ksf / 15 = 2 ksf
}

TEST(DiscreteModel, UserCriticalDepthHoldsTheStress) {
  ProjectSpec p = twoLayerProject();
  p.criticalDepthOption = 2;
  p.criticalDepth = 5.5;
  ModelFixture f(p);
  // Above 5.5 ft the limited stress is the stress; at and below, the stress
  // at 5.5 ft extrapolated from the top of the segment above the one holding it.
  EXPECT_DOUBLE_EQ(f.model.limitedStress(2 * 5 - 1), f.model.stressBottom(5));
  const double atCritical = f.model.stressTop(5) + (5.5 - 4.0) * 0.060;
  for (int i : {6, 10, 20, 40}) EXPECT_NEAR(f.model.limitedStress(2 * i - 1), atCritical, 1e-12) << i;
}

TEST(DiscreteModel, StressThresholdNeverReachedSetsNoLimit) {
  ProjectSpec p = twoLayerProject();
  p.criticalDepthOption = 1;  // 3.5 ksf is never reached in 40 ft of this soil
  ModelFixture f(p);
  for (int i : {2, 20, 40}) EXPECT_DOUBLE_EQ(f.model.limitedStress(2 * i - 1), f.model.stressBottom(i));
}

// Option 1 fixes the critical depth at the bottom of the first segment whose
// stress exceeds 3.5 ksf, in SI 167.58 kPa (the USACE end bearing uses 168).
// γ' = 125 pcf on 1 ft segments gives 3.5 ksf exactly at 28 ft: the critical
// depth is 29 ft and the stress held below it 3.375 + 2·0.125 = 3.625 ksf
// (extrapolated from the top of the segment above). γ' = 10.5 kN/m³ on 0.5 m
// segments gives 162.75 kPa at 15.5 m and 168 kPa at 16 m: the critical depth
// is 16 m and the stress held 157.5 + 1.0·10.5 = 168 kPa.
TEST(DiscreteModel, StressThresholdOfTheLimitedStress) {
  struct Row {
    UnitSystem units;
    double gamma, increment;
    double heldStress;
  };
  // clang-format off
  const Row rows[] = {
      {UnitSystem::English, 125,  1.0, 3.625},
      {UnitSystem::SI,      10.5, 0.5, 168.0},
  };
  // clang-format on
  for (const Row& row : rows) {
    EngineInput in = pileInput(30, 45);
    if (row.units == UnitSystem::SI) useSiUnits(in, 305);
    in.incrementLength = row.increment;
    in.criticalDepthOption = 1;
    const SoilColumn c(in, {SoilLayer::sand(0, 45, 34, row.gamma)});
    const int deep = c.model.segmentCount() - 1;
    EXPECT_NEAR(c.model.limitedStress(2 * deep - 1), row.heldStress, 1e-9 * row.heldStress) << row.gamma;
  }
}

// The user's unit values of a segment are reduced by the tension factor under
// tension, in either unit system, and never under compression (even when the
// file carries a factor): 2000 psf is 2 ksf, 100 kPa stays 100 kPa.
TEST(DiscreteModel, UserUnitValuesTakeTheTensionFactorOnlyUnderTension) {
  struct Row {
    int unitSystem;
    int loadDirection;
    double userValue;  // psf or kPa, both unit values
    double expected;   // ksf or kPa
  };
  // clang-format off
  const Row rows[] = {
      {1, 1, 2000, 1.4},  // English, tension
      {1, 0, 2000, 2.0},  // English, compression with a factor of 0.7 in the file
      {2, 1, 100,  70.0}, // SI, tension
      {2, 0, 100,  100.0},
  };
  // clang-format on
  for (const Row& row : rows) {
    ProjectSpec p;
    p.unitSystem = row.unitSystem;
    p.loadDirection = row.loadDirection;
    p.tensionFactor = 0.7;
    p.methods = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    p.loadTransferMethod = 5;
    Layer sand = Layer::sand(80, 32, row.unitSystem == 1 ? 60 : 9.5);
    sand.fUser = row.userValue;
    sand.qUser = row.userValue;
    p.layers = {sand};
    const ModelFixture f(p);
    EXPECT_NEAR(f.model.segment(10)[kFUser], row.expected, 1e-12 * row.expected) << row.unitSystem << row.loadDirection;
    EXPECT_NEAR(f.model.segment(10)[kQUser], row.expected, 1e-12 * row.expected) << row.unitSystem << row.loadDirection;
  }
}

TEST(DiscreteModel, DensityCriticalDepthFromTheSand) {
  ProjectSpec p = twoLayerProject();
  p.criticalDepthOption = 0;
  p.layers[0].bottomDepth = 30;
  p.layers[1].bottomDepth = 40;
  p.layers[0].phi = 34;  // 15 diameters: 15 · 2 ft = 30 ft
  ModelFixture f(p);
  EXPECT_DOUBLE_EQ(f.model.limitedStress(2 * 29 - 1), f.model.stressBottom(29));
  EXPECT_LT(f.model.limitedStress(2 * 35 - 1), f.model.stressBottom(35));
}

TEST(DiscreteModel, PenetrationGridAndSegmentWalk) {
  ModelFixture f(twoLayerProject());
  EXPECT_EQ(f.model.lastStep(), 20);
  EXPECT_DOUBLE_EQ(f.model.penetration(20), 20.0);
  EXPECT_EQ(f.model.segmentAt(0.0), 1);
  EXPECT_EQ(f.model.segmentAt(1.0), 1);        // a boundary belongs to the segment above
  EXPECT_EQ(f.model.segmentAt(1.0000001), 1);  // within the tolerance
  EXPECT_EQ(f.model.segmentAt(1.5), 2);
  EXPECT_EQ(f.model.soilTypeAtStep(10), 1.0);
  EXPECT_EQ(f.model.soilTypeAtStep(11), 2.0);
  EXPECT_EQ(f.model.segmentAt(1000.0), 40);  // never beyond the profile
}

// The walker finds what segmentAt finds, on and about every boundary (within
// and beyond the tolerance), on an increment whose summed bottoms drift off
// the grid, and after a depth above the one before.
TEST(DiscreteModel, SegmentWalkerFindsWhatSegmentAtFinds) {
  ProjectSpec p = twoLayerProject();
  p.increment = 0.3;
  ModelFixture f(p);
  std::vector<double> depths = {-1.0, 0.0};
  for (int i = 1; i <= f.model.segmentCount(); ++i) {
    const double bottom = f.model.segment(i).zBot;
    for (double offset : {-0.15, -2e-6, -1e-6, -5e-7, 0.0, 5e-7, 1e-6, 2e-6}) depths.push_back(bottom + offset);
  }
  depths.push_back(1000.0);
  depths.push_back(5.0);  // above the one before: the search starts afresh
  depths.push_back(5.0);
  depths.push_back(std::nan(""));
  depths.push_back(7.0);
  DiscreteModel::SegmentWalker walker(f.model);
  for (double depth : depths) EXPECT_EQ(walker.at(depth), f.model.segmentAt(depth)) << depth;
}

}  // namespace
}  // namespace kestro
