// The UWA method: the effective area ratio of an open pile, sand friction
// from the stationary radial stress and the dilation, end bearing. Expected
// values were worked out by hand (with a calculator) from the formulas quoted
// in each case.
#include "uwa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "cone_fixture.h"

namespace kestro {
namespace {

using namespace kestro::testing;

// An English pile, D = 24 in, 20 ft long, increments of 0.5 ft, in sand of
// 120 pcf, φ = 35°, qc = 150 ksf. Segment 20 spans 9.5 to 10 ft: h/D =
// 126/24 = 5.25, σ'v 1.14 ksf at its top and 1.2 ksf at its bottom.
ProjectSpec sandProject(double innerDiameter, int loadDirection = 0) {
  ProjectSpec p;
  p.outerDiameter = 24;
  p.innerDiameter = innerDiameter;
  p.totalLength = 20;
  p.increment = 0.5;
  p.loadDirection = loadDirection;
  Layer sand = Layer::sand(30, 35, 120);
  sand.qc = 150000;
  p.layers = {sand};
  return p;
}

TEST(UwaClosedPile, FullAreaRatio) {
  ConeFixture f(sandProject(0));
  EXPECT_DOUBLE_EQ(uwaEffectiveAreaRatio(f.input()), 1.0);
  // σ'rc = 0.03·qc·x^−0.5 with Ar = 1 (0.03 held in single precision).
  EXPECT_NEAR(uwaStationaryRadialStress(150.0, 1.0, 5.25), 0.03 * 150.0 / std::sqrt(5.25), 1e-6);
  // End bearing (0.15 + 0.45)·qc = 0.6 × 150 ksf.
  const NodePair q = uwaUnitEndBearing(f.input(), f.model(), f.cpt, 20);
  EXPECT_NEAR(q.top, 90.0, 1e-6);
  EXPECT_NEAR(q.bottom, 90.0, 1e-6);
}

struct FrictionCase {
  const char* name;
  int loadDirection;
  double top, bottom;  // ksf at segment 20
};

void PrintTo(const FrictionCase& c, std::ostream* os) { *os << c.name; }

class UwaSand : public ::testing::TestWithParam<FrictionCase> {};

// (σ'rc + Δσ'rd)·tan 30° with σ'rc = 0.03·150/√5.25 = 1.963961 and
// Δσ'rd = 4·Gs·0.000787401572/24, Gs = 185·qc/qc1n^0.75,
// qc1n = (150/2.0885546)/√(σ'v/2.0885546), at each node's stress.
TEST_P(UwaSand, RadialStressAndDilation) {
  const FrictionCase& c = GetParam();
  ConeFixture f(sandProject(0, c.loadDirection));
  MethodResult r;
  ReportNotes notes;
  computeUwaShaftFriction(f.input(), f.model(), f.cpt, r, notes);
  EXPECT_NEAR(r.unitFriction[20].top, c.top, 1e-6) << c.name;
  EXPECT_NEAR(r.unitFriction[20].bottom, c.bottom, 1e-6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, UwaSand,
                         ::testing::Values(FrictionCase{"compression", 0, 1.2018071, 1.2031260},
                                           FrictionCase{"tension: times 0.75", 1, 0.9013553, 0.9023445}));

TEST(UwaSand, NoConeResistanceNoFriction) {
  ProjectSpec p = sandProject(0);
  p.layers[0].qc = 0;  // no qc, no CPT data, no blow count
  ConeFixture f(p);
  MethodResult r;
  ReportNotes notes;
  computeUwaShaftFriction(f.input(), f.model(), f.cpt, r, notes);
  for (const NodePair& F : r.unitFriction) {
    EXPECT_DOUBLE_EQ(F.top, 0.0);
    EXPECT_DOUBLE_EQ(F.bottom, 0.0);
  }
}

// Open SI pile 914 mm with an 850 mm end section: IFR = (0.85/1.5)^0.2 =
// 0.892618, Ar = 1 − IFR·(850/914)² = 0.228011, q = (0.15 + 0.45·Ar)·qc =
// 0.252605·qc, at least 0.15·qc, or 0.3·qc when declared plugged.
struct BearingCase {
  const char* name;
  int plugCondition;
  double share;  // of qc
};

void PrintTo(const BearingCase& c, std::ostream* os) { *os << c.name; }

class UwaOpenPile : public ::testing::TestWithParam<BearingCase> {};

TEST_P(UwaOpenPile, BearingByAreaRatio) {
  const BearingCase& c = GetParam();
  ProjectSpec p;
  p.unitSystem = 2;
  p.outerDiameter = 914;
  p.innerDiameter = 850;
  p.totalLength = 20;
  p.plugCondition = c.plugCondition;
  Layer sand = Layer::sand(30, 35, 19);
  sand.qc = 10000;
  p.layers = {sand};
  ConeFixture f(p);
  EXPECT_NEAR(uwaEffectiveAreaRatio(f.input()), 0.2280112, 1e-6);
  const NodePair q = uwaUnitEndBearing(f.input(), f.model(), f.cpt, 10);
  EXPECT_NEAR(q.bottom, c.share * 10000.0, 1e-3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, UwaOpenPile,
                         ::testing::Values(BearingCase{"left to the program", 0, 0.2526050},
                                           BearingCase{"declared plugged: at least 0.3", 1, 0.3}));

}  // namespace
}  // namespace kestro
