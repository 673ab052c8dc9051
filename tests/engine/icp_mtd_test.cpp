// The ICP/MTD method: radial stresses in sand, the shared clay rule near the
// tip, the bound on the shear-modulus correlation, end bearing by diameter.
// Expected values were worked out by hand (with a calculator) from the
// formulas quoted in each case.
#include "icp_mtd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "cone_fixture.h"

namespace kestro {
namespace {

using namespace kestro::testing;

bool has(const ReportNotes& notes, const std::string& line) {
  return std::find(notes.begin(), notes.end(), line) != notes.end();
}

// ---------------------------------------------------------------------------
// Gs = qc/(0.0203 + 0.00125·qn − 1.216e-6·qn²): the denominator vanishes at
// qn ≈ 1044; from 1000 on the correlation is evaluated at 1000.

TEST(IcpMtdShearModulus, BoundedBeyondTheCorrelation) {
  const double infinite = std::numeric_limits<double>::infinity();
  struct {
    double qn, ratio;  // Gs/qc
    bool limited;
  } cases[] = {
      {0.0, 49.26108, false},   {100.0, 7.510891, false},   {500.0, 2.929974, false},
      {999.0, 18.02426, false}, {1000.0, 18.41621, false},  {1044.0, 18.41621, true},
      {5000.0, 18.41621, true}, {infinite, 18.41621, true},  // no stress at all
  };
  for (const auto& c : cases) {
    bool limited = false;
    EXPECT_NEAR(icpMtdShearModulus(10.0, c.qn, limited) / 10.0, c.ratio, 1e-4 * c.ratio) << c.qn;
    EXPECT_EQ(limited, c.limited) << c.qn;
  }
}

// ---------------------------------------------------------------------------
// An English closed pile, D = 24 in (R* = 12 in), 20 ft long, increments of
// 0.5 ft. Segment 40 spans 19.5 to 20 ft: its top is 6 in, 0.5·R*, above
// the tip.

ProjectSpec closedPile(const Layer& soil) {
  ProjectSpec p;
  p.outerDiameter = 24;
  p.innerDiameter = 0;
  p.totalLength = 20;
  p.increment = 0.5;
  p.layers = {soil};
  p.methods = {0, 0, 0, 0, 0, 0, 1, 0, 0};
  return p;
}

Layer denseSand(double qcPsf) {
  Layer sand = Layer::sand(30, 35, 120);
  sand.qc = qcPsf;
  return sand;
}

TEST(IcpMtdNearTheTip, ClayHeldAtEightRadiiWithAWarning) {
  Layer clay = Layer::clay(30, 1000, 500, 110);
  clay.ysr = 2;
  clay.pi = 30;
  clay.qc = 20000;  // psf
  ConeFixture f(closedPile(clay));
  MethodResult r;
  ReportNotes notes;
  computeIcpMtdShaftFriction(f.input(), f.model(), f.cpt, r, notes);
  // 0.8 × 2.2 ksf × (2 − 0.625·log10 2) × 2^0.42 × 8^−0.2 × tan 20°.
  EXPECT_NEAR(r.unitFriction[40].bottom, 1.0245112, 1e-6);
  EXPECT_EQ(notes, ReportNotes{" WARNING - h/R SHOULD BE GREATER THAN 8."});
}

TEST(IcpMtdNearTheTip, SandHeldAtEightRadiiSilently) {
  ConeFixture f(closedPile(denseSand(150000)));
  MethodResult r;
  ReportNotes notes;
  computeIcpMtdShaftFriction(f.input(), f.model(), f.cpt, r, notes);
  // σ'rc = 0.029·150·(σ'v/2.0885546)^0.13·8^−0.38; qn = 150/√(2.4·2.0885546) = 67.0,
  // Gs = 150/(0.0203 + 0.00125·qn − 1.216e-6·qn²), Δσ'rd = 2·Gs·0.000787401572/12;
  // F = (σ'rc + Δσ'rd)·tan 30° with σ'v 2.34 (top) and 2.4 ksf (bottom).
  EXPECT_NEAR(r.unitFriction[40].bottom, 1.2756618, 1e-6);
  EXPECT_NEAR(r.unitFriction[40].top, 1.2718489, 1e-6);
  EXPECT_TRUE(notes.empty());
}

// Segment 1 (σ'v 0 at the top, 0.06 ksf at the bottom, h/R* = 20): qc = 300
// ksf gives qn = 847.5, within the correlation, and the friction of the
// correlation itself; qc = 400 ksf gives qn = 1130, beyond it.
struct ModulusCase {
  const char* name;
  double qcPsf;
  double top, bottom;  // ksf
  bool note;
};

void PrintTo(const ModulusCase& c, std::ostream* os) { *os << c.name; }

class IcpMtdShallowDenseSand : public ::testing::TestWithParam<ModulusCase> {};

TEST_P(IcpMtdShallowDenseSand, FiniteFrictionAndANoteWhenBounded) {
  const ModulusCase& c = GetParam();
  ConeFixture f(closedPile(denseSand(c.qcPsf)));
  MethodResult r;
  ReportNotes notes;
  computeIcpMtdShaftFriction(f.input(), f.model(), f.cpt, r, notes);
  EXPECT_NEAR(r.unitFriction[1].top, c.top, 1e-6) << c.name;
  EXPECT_NEAR(r.unitFriction[1].bottom, c.bottom, 1e-6) << c.name;
  EXPECT_EQ(has(notes, kShearModulusLimitNote), c.note) << c.name;
  for (double q : r.skinFriction) EXPECT_TRUE(std::isfinite(q) && q >= 0.0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, IcpMtdShallowDenseSand,
                         ::testing::Values(ModulusCase{"qn 847: as the correlation gives", 300000, 0.1101797, 1.1244337,
                                                       false},
                                           ModulusCase{"qn 1130: Gs at qn 1000", 400000, 0.5581416, 1.9104803, true}));

// ---------------------------------------------------------------------------
// End bearing of sand, qc = 10 000 kPa, by diameter: referred to the 36 mm cone.

struct BearingCase {
  const char* name;
  double outerDiameter, innerDiameter;  // mm; the end section takes the pile's own
  int plugCondition;
  double qmax;  // kPa; 0: not given
  double q;     // kPa
};

void PrintTo(const BearingCase& c, std::ostream* os) { *os << c.name; }

class IcpMtdBearing : public ::testing::TestWithParam<BearingCase> {};

TEST_P(IcpMtdBearing, ReducedWithDiameter) {
  const BearingCase& c = GetParam();
  ProjectSpec p;
  p.unitSystem = 2;
  p.outerDiameter = c.outerDiameter;
  p.innerDiameter = c.innerDiameter;
  p.totalLength = 5;
  p.increment = 0.5;
  p.plugCondition = c.plugCondition;
  Layer sand = Layer::sand(10, 35, 19);
  sand.qc = 10000;
  sand.qmax = c.qmax;
  p.layers = {sand};
  ConeFixture f(p);
  const NodePair q = icpMtdUnitEndBearing(f.input(), f.model(), f.cpt, 6);
  EXPECT_NEAR(q.top, c.q, 1e-6 * c.q) << c.name;
  EXPECT_NEAR(q.bottom, c.q, 1e-6 * c.q) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IcpMtdBearing,
    ::testing::Values(BearingCase{"36 mm closed: qc", 36, 0, 0, 0, 10000},
                      BearingCase{"36 mm open: 0.5 qc", 36, 30, 0, 0, 5000},
                      BearingCase{"36 mm open, declared unplugged: qc", 36, 30, 2, 0, 10000},
                      BearingCase{"36 mm closed, capped by qmax", 36, 0, 0, 6000, 6000},
                      // 1 − 0.5·log10(360/36) = 0.5; 0.5 − 0.25·1 = 0.25.
                      BearingCase{"360 mm closed", 360, 0, 0, 0, 5000},
                      BearingCase{"360 mm open", 360, 330, 0, 0, 2500},
                      // 914 mm: 1 − 0.5·log10(25.39) = 0.2977 raised to 0.3; open 0.1488 raised to 0.15.
                      BearingCase{"914 mm closed: at least 0.3 qc", 914, 0, 0, 0, 3000},
                      BearingCase{"914 mm open: at least 0.15 qc", 914, 876, 0, 0, 1500}));

}  // namespace
}  // namespace kestro
