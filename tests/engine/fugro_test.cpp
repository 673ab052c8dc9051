// The Fugro method: sand friction decaying with the distance from the tip,
// reduced within four radii; end bearing from √qc. Expected values were
// worked out by hand (with a calculator) from the formulas quoted in each case.
#include "fugro.h"

#include <gtest/gtest.h>

#include <ostream>

#include "cone_fixture.h"

namespace kestro {
namespace {

using namespace kestro::testing;

// qc = 100 ksf, σ'v = 1 ksf, pa = 2.0885546 ksf, R* = 12 in; x = h/R*.
struct FrictionCase {
  const char* name;
  double x;
  bool tension;
  double f;  // ksf
};

void PrintTo(const FrictionCase& c, std::ostream* os) { *os << c.name; }

class FugroSand : public ::testing::TestWithParam<FrictionCase> {};

TEST_P(FugroSand, ByDistanceFromTheTip) {
  const FrictionCase& c = GetParam();
  EXPECT_NEAR(fugroSandFriction(100.0, 1.0, 2.0885546, c.x * 12.0, 12.0, c.tension), c.f, 1e-6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FugroSand,
                         ::testing::Values(
                             // 0.08·qc·(σ'v/pa)^0.05·2^−0.9·0.5 (h/(4·R*) = 0.5).
                             FrictionCase{"compression at h/R* = 2", 2, false, 2.0660494},
                             // At four radii the reduction is 1: 0.08·qc·(σ'v/pa)^0.05·4^−0.9.
                             FrictionCase{"compression at h/R* = 4", 4, false, 2.2143369},
                             FrictionCase{"compression at h/R* = 10", 10, false, 0.9707283},
                             // 0.045·qc·(σ'v/pa)^0.15·max(x, 4)^−0.85.
                             FrictionCase{"tension at h/R* = 2", 2, true, 1.2401798},
                             FrictionCase{"tension at h/R* = 10", 10, true, 0.5691617}));

TEST(FugroRadius, SameRadiusAsTheAnnulusArea) {
  ProjectSpec p;
  p.unitSystem = 2;
  p.outerDiameter = 914;
  p.innerDiameter = 850;
  p.totalLength = 20;
  p.layers = {Layer::sand(30, 35, 19)};
  ConeFixture f(p);
  // (D/2)·√(1 − (Denh/D)²) = √((914² − 850²)/4) = 168 mm.
  EXPECT_NEAR(fugroEquivalentRadius(f.input()), 168.0, 1e-9);
}

struct BearingCase {
  const char* name;
  int unitSystem;
  double outerDiameter, innerDiameter;
  double qc;  // psf or kPa, in the layer data
  double q;   // ksf or kPa
};

void PrintTo(const BearingCase& c, std::ostream* os) { *os << c.name; }

class FugroBearing : public ::testing::TestWithParam<BearingCase> {};

TEST_P(FugroBearing, FromTheRootOfTheConeResistance) {
  const BearingCase& c = GetParam();
  ProjectSpec p;
  p.unitSystem = c.unitSystem;
  p.outerDiameter = c.outerDiameter;
  p.innerDiameter = c.innerDiameter;
  p.totalLength = 20;
  Layer sand = Layer::sand(40, 35, c.unitSystem == 1 ? 120 : 19);
  sand.qc = c.qc;
  p.layers = {sand};
  ConeFixture f(p);
  const NodePair q = fugroUnitEndBearing(f.input(), f.model(), f.cpt, 10);
  EXPECT_NEAR(q.top, c.q, 1e-6 * c.q) << c.name;
  EXPECT_NEAR(q.bottom, c.q, 1e-6 * c.q) << c.name;
}

// 8.5·pa·√(qc/pa)·(1 − (Denh/D)²)^0.25 with pa = 2.1168 ksf or 100 kPa.
INSTANTIATE_TEST_SUITE_P(Cases, FugroBearing,
                         ::testing::Values(BearingCase{"english closed", 1, 24, 0, 150000, 151.46227},
                                           BearingCase{"si closed", 2, 914, 0, 10000, 8500.0},
                                           BearingCase{"si open, (1 − 0.8649)^0.25", 2, 914, 850, 10000, 5153.6565}));

}  // namespace
}  // namespace kestro
