// What the cone-based methods share: the cone resistance of a segment, the
// interface friction chart, the clay rule of ICP/MTD, Fugro and UWA and the
// clay end bearing. Expected values were worked out by hand (with a
// calculator) from the rules stated in each case.
#include "cpt_common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
// Cone resistance of a segment.

struct ConeCase {
  const char* name;
  int unitSystem;
  int soilType;
  double layerQc;     // psf or kPa, as the layer data hold it
  double cptQc;       // ksf or kPa in the CPT data file; 0: no file
  bool endBearingPa;  // which atmospheric pressure the asking rule holds
  double expectedQc;  // ksf or kPa
  ConeSource source;
};

void PrintTo(const ConeCase& c, std::ostream* os) { *os << c.name; }

class SegmentCone : public ::testing::TestWithParam<ConeCase> {};

TEST_P(SegmentCone, ComesFromTheRightSourceInWorkingUnits) {
  const ConeCase& c = GetParam();
  ProjectSpec p;
  p.unitSystem = c.unitSystem;
  Layer layer = c.soilType == 2 ? Layer::clay(80, 1500, 750, 110) : Layer::sand(80, 32, 120);
  layer.soilType = c.soilType;
  layer.cu = 1500;  // silt
  layer.qc = c.layerQc;
  layer.blowCount = 30;  // sand: N = 30
  p.layers = {layer};
  ConeFixture f(p, c.cptQc > 0 ? constantCpt(c.cptQc) : CptProfile{});
  const double pa = c.endBearingPa ? endBearingPa(f.input()) : sideFrictionPa(f.input());
  const ConeResistance q = segmentConeResistance(f.input(), f.model().segment(5), f.cpt, pa);
  EXPECT_NEAR(q.qc, c.expectedQc, 1e-6 * c.expectedQc) << c.name;
  EXPECT_EQ(q.source, c.source) << c.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sources, SegmentCone,
    ::testing::Values(
        // The layer data hold psf: 150 000 psf is 150 ksf.
        ConeCase{"english layer", 1, 1, 150000, 0, false, 150.0, ConeSource::Layer},
        // The CPT data file holds ksf: its 120 is taken as it stands.
        ConeCase{"english cpt file", 1, 1, 0, 120, false, 120.0, ConeSource::CptFile},
        ConeCase{"layer before file", 1, 1, 150000, 120, false, 150.0, ConeSource::Layer},
        // 2.8·pa·N: 2.8 × 2.0885546 × 30 = 175.4386 ksf for side friction,
        // 2.8 × 2.1168 × 30 = 177.8112 ksf for end bearing.
        ConeCase{"english blow count", 1, 1, 0, 0, false, 175.43859, ConeSource::BlowCount},
        ConeCase{"english blow count, bearing", 1, 1, 0, 0, true, 177.8112, ConeSource::BlowCount},
        ConeCase{"si blow count", 2, 1, 0, 0, false, 8400.0, ConeSource::BlowCount},
        ConeCase{"si layer", 2, 1, 8000, 0, false, 8000.0, ConeSource::Layer},
        ConeCase{"si cpt file", 2, 2, 0, 900, false, 900.0, ConeSource::CptFile},
        // Silt carries its blow count: 2.8 × 2.0885546 × 30.
        ConeCase{"english silt blow count", 1, 3, 0, 0, false, 175.43859, ConeSource::BlowCount},
        // Clay without either: 15·cu = 15 × 1.5 ksf (cu 1500 psf).
        ConeCase{"english clay from cu", 1, 2, 0, 0, false, 22.5, ConeSource::UndrainedStrength},
        ConeCase{"si clay from cu", 2, 2, 0, 0, true, 22500.0, ConeSource::UndrainedStrength}));
// clang-format on

// ---------------------------------------------------------------------------
// Interface friction angle by plasticity index.

TEST(InterfaceFrictionAngle, FollowsTheChart) {
  // clang-format off
  struct {
    double pi, delta;
  } cases[] = {
      {-5.0, 34.0},   // no data: the first value
      {0.0, 34.0},  {2.5, 33.0},  {10.0, 29.0},  {22.5, 23.5},
      {47.5, 14.95},  // between 15.2 and 14.7
      {62.5, 11.9}, {80.0, 8.5},  {120.0, 8.5},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_NEAR(interfaceFrictionAngle(c.pi), c.delta, 1e-5) << c.pi;
}

// ---------------------------------------------------------------------------
// The clay rule. An English closed pile, D = 24 in (R* = 12 in), 20 ft long,
// in clay of 110 pcf with cu 1000 psf, cr 500 psf, YSR 2, PI 30 (δ = 20°);
// increments of 0.5 ft. Segment 40 spans 19.5 to 20 ft: its top lies 6 in,
// 0.5·R*, above the tip, and σ'v is 2.145 ksf at its top and 2.2 ksf at its
// bottom.

struct ClayCase {
  const char* name;
  int segment;
  double cr, ysr, pi;
  double bottomFriction;  // ksf
  const char* note;       // expected report line, or nullptr for none
};

void PrintTo(const ClayCase& c, std::ostream* os) { *os << c.name; }

class ClayRule : public ::testing::TestWithParam<ClayCase> {};

TEST_P(ClayRule, FrictionAndReportLines) {
  const ClayCase& c = GetParam();
  ProjectSpec p;
  p.outerDiameter = 24;
  p.innerDiameter = 0;
  p.totalLength = 20;
  p.increment = 0.5;
  Layer clay = Layer::clay(30, 1000, c.cr, 110);
  clay.ysr = c.ysr;
  clay.pi = c.pi < 0 ? 0 : c.pi;
  p.layers = {clay};
  ConeFixture f(p);
  // A negative plasticity index is refused when the project is read; the rule
  // still guards against one handed to it directly.
  if (c.pi < 0)
    for (int i = 1; i <= f.model().segmentCount(); ++i) f.model().segment(i)[kPiOrFUser] = c.pi;
  ReportNotes notes;
  const NodePair F = clayRuleFriction(f.input(), f.model(), c.segment, notes);
  EXPECT_NEAR(F.bottom, c.bottomFriction, 1e-5) << c.name;
  if (c.note == nullptr) {
    EXPECT_TRUE(notes.empty()) << c.name << ": " << (notes.empty() ? "" : notes.front());
  } else {
    EXPECT_TRUE(has(notes, c.note)) << c.name;
    EXPECT_EQ(notes.size(), 1u) << c.name;
  }
  // Shared by the methods, the rule answers the same and gives each method the
  // same lines; after a stress changes it answers afresh.
  ClayRuleFrictions shared;
  for (int method = 0; method < 3; ++method) {
    ReportNotes sharedNotes;
    const NodePair S = clayRuleFriction(f.input(), f.model(), c.segment, sharedNotes, &shared);
    EXPECT_EQ(S.top, F.top) << c.name;
    EXPECT_EQ(S.bottom, F.bottom) << c.name;
    EXPECT_EQ(sharedNotes, notes) << c.name;
  }
  f.model().stress(2 * c.segment - 1) *= 2.0;
  ReportNotes afterNotes, freshNotes;
  const NodePair after = clayRuleFriction(f.input(), f.model(), c.segment, afterNotes, &shared);
  const NodePair fresh = clayRuleFriction(f.input(), f.model(), c.segment, freshNotes);
  EXPECT_EQ(after.bottom, fresh.bottom) << c.name;
  EXPECT_EQ(afterNotes, freshNotes) << c.name;
}

// Kc = (2 − 0.625·log10(cu/cr))·YSR^0.42·(h/R*)^−0.2, F = 0.8·σ'v·Kc·tan δ.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ClayRule,
    ::testing::Values(
        // h/R* = 0.5 is held at 8: 0.8 × 2.2 × 1.8119 × 2^0.42 × 8^−0.2 × tan 20° = 1.02451.
        ClayCase{"near the tip", 40, 500, 2, 30, 1.0245112, kShortDistanceMessage},
        // Segment 2 (top at 0.5 ft): h/R* = 19.5 × 12 / 12 = 19.5, σ'v 0.11 ksf:
        // 0.8 × 0.11 × 1.8119 × 1.3379 × 19.5^−0.2 × tan 20° = 0.042865.
        ClayCase{"far from the tip", 2, 500, 2, 30, 0.0428645, nullptr},
        // Segment 45 lies below the tip (h raised to 1e-5 in, held at 8 radii):
        // not on the pile, so nothing is reported; σ'v 2.475 ksf gives 1.15258.
        ClayCase{"below the tip", 45, 500, 2, 30, 1.1525751, nullptr},
        ClayCase{"below the tip, no plasticity index", 45, 500, 2, -1, 1.1525751 * 0.6745082 / 0.3639701, nullptr},
        // No remolded strength: sensitivity taken as 1, the factor 2 in place
        // of 1.8119: segment 2 as above → 0.047315.
        ClayCase{"no remolded strength", 2, 0, 2, 30, 0.0473153, kNoSensitivityNote},
        // Negative PI: reported, and δ takes the chart's first value 34°:
        // segment 2 as above with tan 34° → 0.079436.
        ClayCase{"negative plasticity index", 2, 500, 2, -1, 0.0794364, kNoPlasticIndexMessage},
        // No yield stress ratio: no friction, and a warning.
        ClayCase{"no yield stress ratio", 2, 500, 0, 30, 0.0, kNoYieldStressRatioNote}));
// clang-format on

// Silt data carry no yield stress ratio (the field holds the blow count):
// the rule gives no friction and says so, whatever the blow count.
TEST(ClayRule, SiltHasNoYieldStressRatio) {
  ProjectSpec p;
  p.outerDiameter = 24;
  p.innerDiameter = 0;
  p.totalLength = 20;
  Layer silt = Layer::sand(30, 28, 110);
  silt.soilType = 3;
  silt.cu = 800;
  silt.blowCount = 12;
  p.layers = {silt};
  ConeFixture f(p);
  ReportNotes notes;
  const NodePair F = clayRuleFriction(f.input(), f.model(), 5, notes);
  EXPECT_DOUBLE_EQ(F.top, 0.0);
  EXPECT_DOUBLE_EQ(F.bottom, 0.0);
  EXPECT_EQ(notes, ReportNotes{kNoYieldStressRatioNote});
}

// ---------------------------------------------------------------------------
// Clay end bearing of ICP/MTD, Fugro and UWA from qc = 100 ksf, cu = 1.5 ksf.

struct ClayBearingCase {
  const char* name;
  double innerDiameter;  // in; the end section takes the pile's own
  int plugCondition, clayCondition;
  double q;  // ksf
};

void PrintTo(const ClayBearingCase& c, std::ostream* os) { *os << c.name; }

class ClayConeBearing : public ::testing::TestWithParam<ClayBearingCase> {};

TEST_P(ClayConeBearing, ByPlugAndDrainage) {
  const ClayBearingCase& c = GetParam();
  ProjectSpec p;
  p.innerDiameter = c.innerDiameter;
  p.plugCondition = c.plugCondition;
  p.clayCondition = c.clayCondition;
  p.layers = {Layer::clay(80, 1500, 750, 110)};
  ConeFixture f(p);
  EXPECT_NEAR(clayConeEndBearing(f.input(), f.model().segment(10), 100.0), c.q, 1e-5) << c.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ClayConeBearing,
    ::testing::Values(ClayBearingCase{"closed, undrained", 0, 0, 0, 80.0},
                      ClayBearingCase{"closed, drained", 0, 0, 1, 130.0},
                      ClayBearingCase{"closed, declared unplugged", 0, 2, 0, 80.0},
                      ClayBearingCase{"declared plugged, undrained", 22.5, 1, 0, 40.0},
                      ClayBearingCase{"declared plugged, drained", 0, 1, 1, 65.0},
                      ClayBearingCase{"declared unplugged, undrained", 22.5, 2, 0, 100.0},
                      ClayBearingCase{"declared unplugged, drained", 22.5, 2, 1, 160.0},
                      ClayBearingCase{"open, left to the program: 9 cu", 22.5, 0, 1, 13.5}));
// clang-format on

}  // namespace
}  // namespace kestro
