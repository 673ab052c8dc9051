// The NGI method: clay by the strength ratio ψ = cu/σ'v, sand by the relative
// density from qc, end bearing from qc. Expected values were worked out by
// hand (with a calculator) from the formulas quoted in each case.
#include "ngi.h"

#include <gtest/gtest.h>

#include <ostream>

#include "cone_fixture.h"

namespace kestro {
namespace {

using namespace kestro::testing;

// ---------------------------------------------------------------------------
// Clay: σ'v = 1 throughout, so ψ = cu.

struct ClayCase {
  const char* name;
  double cu, cr, pi;
  bool enhancedEnd;
  double peak, residual;
};

void PrintTo(const ClayCase& c, std::ostream* os) { *os << c.name; }

class NgiClay : public ::testing::TestWithParam<ClayCase> {};

TEST_P(NgiClay, PeakAndResidual) {
  const ClayCase& c = GetParam();
  const NgiClayFriction f = ngiClayFriction(c.cu, c.cr, 1.0, c.pi, c.enhancedEnd);
  EXPECT_NEAR(f.peak, c.peak, 1e-6) << c.name;
  EXPECT_NEAR(f.residual, c.residual, 1e-6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Ranges, NgiClay,
                         ::testing::Values(
                             // ψ = 0.2: peak 0.08·(15 − 10)^0.3 = 0.129653; residual the remolded
                             // share 0.8 of it, 0.103722, above the lower bound 0.06·3^0.33 = 0.086219.
                             ClayCase{"soft, residual by cr/cu", 0.2, 0.16, 15, false, 0.1296525, 0.1037220},
                             // cr/cu = 0.5 would give 0.064826: the lower bound holds.
                             ClayCase{"soft, residual at the lower bound", 0.2, 0.1, 15, false, 0.1296525, 0.0862187},
                             // No strength at all (ψ raised to 1e-10): no sensitivity, residual = peak 0.08·20^0.3.
                             ClayCase{"no strength", 0.0, 0.0, 30, false, 0.1965165, 0.1965165},
                             // ψ = 0.5: α = 0.78609 + 0.25·(0.5/0.5^0.3 − 0.78609)/0.75 = 0.72923.
                             ClayCase{"middle", 0.5, 0.25, 30, false, 0.3646173, 0.1823087},
                             // PI 5 is raised to 12.000001: αNC = 0.32·2.000001^0.3.
                             ClayCase{"middle, low plasticity", 0.5, 0.25, 5, false, 0.2339175, 0.1169587},
                             // ψ = 2: α = 0.5/2^0.3 = 0.406126.
                             ClayCase{"overconsolidated", 2.0, 1.0, 30, false, 0.8122524, 0.4061262},
                             // With an enhanced end section Ft = 0.8 + 0.2·√2 = 1.082843.
                             ClayCase{"overconsolidated, enhanced end", 2.0, 1.0, 30, true, 0.8795416, 0.4397708}));

// ---------------------------------------------------------------------------
// Sand. An English closed pile, D = 24 in, 20 ft long, in sand of 120 pcf,
// φ = 35°, qc = 150 ksf; increments of 1 ft.

ProjectSpec sandProject() {
  ProjectSpec p;
  p.outerDiameter = 24;
  p.innerDiameter = 0;
  p.totalLength = 20;
  Layer sand = Layer::sand(30, 35, 120);
  sand.qc = 150000;  // psf
  p.layers = {sand};
  p.methods = {0, 0, 0, 0, 0, 1, 0, 0, 0};
  return p;
}

TEST(NgiSand, GrowsFromNothingAtTheSurface) {
  ConeFixture f(sandProject());
  MethodResult r;
  ReportNotes notes;
  computeNgiShaftFriction(f.input(), f.model(), f.cpt, r, notes);
  // Segment 1 begins at the surface: z_top/Lemb = 0 at both nodes.
  EXPECT_DOUBLE_EQ(r.unitFriction[1].top, 0.0);
  EXPECT_DOUBLE_EQ(r.unitFriction[1].bottom, 0.0);
  // Segment 2 takes z_top = 1 ft: (1/20)·pa·2.1·(Dr − 0.1)^1.7·(σ'v/pa)^0.25·1.6·1.3
  // with Dr = 0.4·ln(150/(22·√(σ'v·2.0885546))): Dr = 0.90597 at the bottom
  // (0.24 ksf) and 1.04460 at the top (0.12 ksf).
  EXPECT_NEAR(r.unitFriction[2].bottom, 0.1840468, 1e-6);
  EXPECT_NEAR(r.unitFriction[2].top, 0.2026984, 1e-6);
  EXPECT_NEAR(r.tzFriction[2].bottom, r.unitFriction[2].bottom, 1e-12);
  EXPECT_TRUE(notes.empty());
  // f(1) at 1 ft is the bottom of segment 1: nothing over the first foot;
  // over the second the mean of 0 and f(2) = 0.1840468 on a 3.14159 × 2 ft perimeter.
  EXPECT_DOUBLE_EQ(r.skinFriction[1], 0.0);
  EXPECT_NEAR(r.skinFriction[2], 0.1840468 / 2.0 * 3.14159 * 2.0, 1e-5);
}

struct BearingCase {
  const char* name;
  double innerDiameter;  // in; the end section takes the pile's own
  double top, bottom;    // ksf at segment 10 (σ'v 1.08 and 1.2 ksf)
};

void PrintTo(const BearingCase& c, std::ostream* os) { *os << c.name; }

class NgiBearing : public ::testing::TestWithParam<BearingCase> {};

// Dr = 0.4·ln(150/(22·√(σ'v·2.1168))): 0.602464 at the top, 0.581392 at the bottom.
TEST_P(NgiBearing, FromRelativeDensity) {
  const BearingCase& c = GetParam();
  ProjectSpec p = sandProject();
  p.innerDiameter = c.innerDiameter;
  ConeFixture f(p);
  const NodePair q = ngiUnitEndBearing(f.input(), f.model(), f.cpt, 10);
  EXPECT_NEAR(q.top, c.top, 1e-4) << c.name;
  EXPECT_NEAR(q.bottom, c.bottom, 1e-4) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NgiBearing,
                         ::testing::Values(BearingCase{"closed: 0.8·qc/(1 + Dr²)", 0, 88.04350, 89.68500},
                                           BearingCase{"open: 0.7·qc/(1 + 3·Dr²)", 22.5, 50.26598, 52.13379}));

TEST(NgiBearing, ClayBearsNineTimesItsStrength) {
  ProjectSpec p = sandProject();
  p.layers = {Layer::clay(30, 1500, 750, 110)};
  ConeFixture f(p);
  const NodePair q = ngiUnitEndBearing(f.input(), f.model(), f.cpt, 10);
  EXPECT_NEAR(q.top, 13.5, 1e-9);
  EXPECT_NEAR(q.bottom, 13.5, 1e-9);
}

}  // namespace
}  // namespace kestro
