// The four cone-based methods together: qc from the CPT data file in English
// units, the node stresses NGI leaves for the methods after it, the report
// lines the methods write, the end bearing of clay without a cone record.
#include "cpt_methods.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "cone_fixture.h"
#include "engine_test_support.h"
#include "run_status.h"

namespace kestro {
namespace {

using namespace kestro::testing;

using Routine = void (*)(const EngineInput&, DiscreteModel&, CptLookup&, MethodResult&, ReportNotes&);

struct NamedRoutine {
  const char* name;
  Routine routine;
  MethodIndex index;
};

const NamedRoutine kRoutines[] = {{"NGI", computeNgiShaftFriction, MethodIndex::Ngi},
                                  {"ICP/MTD", computeIcpMtdShaftFriction, MethodIndex::IcpMtd},
                                  {"Fugro", computeFugroShaftFriction, MethodIndex::Fugro},
                                  {"UWA", computeUwaShaftFriction, MethodIndex::Uwa}};

// ---------------------------------------------------------------------------
// qc from the CPT data file in English units. The layer data hold qc in psf,
// the CPT data file in ksf: a project whose layers give 200 000 psf and its
// twin whose CPT data file gives 200 ksf must get the same results.
//
// English open pipe 24/22.5 in (its bore is the end section, so the annulus
// bears qc itself), 40 ft, sand over clay over sand.

ProjectSpec englishOpenPipe(double layerQcPsf) {
  ProjectSpec p;
  p.outerDiameter = 24;
  p.innerDiameter = 22.5;
  p.totalLength = 40;
  p.methods = {0, 0, 0, 0, 0, 1, 1, 1, 1};
  p.loadTransferMethod = 7;
  Layer upper = Layer::sand(15, 32, 115);
  Layer clay = Layer::clay(25, LayerValues(1200, 1600), 600, 110);
  clay.ysr = 1.5;
  clay.pi = 25;
  Layer lower = Layer::sand(60, 36, 125);
  for (Layer* l : {&upper, &clay, &lower}) l->qc = layerQcPsf;
  p.layers = {upper, clay, lower};
  return p;
}

const char* const kCptFile200Ksf = " 1 2\r\n  0.00E+00  2.00E+02\r\n  1.00E+02  2.00E+02\r\n";

TEST(EnglishCptFile, SameFrictionAsTheLayerData) {
  ConeFixture fromLayers(englishOpenPipe(200000));
  ConeFixture fromFile(englishOpenPipe(0), constantCpt(200.0));
  for (const NamedRoutine& m : kRoutines) {
    MethodResult a, b;
    ReportNotes notesA, notesB;
    m.routine(fromLayers.input(), fromLayers.model(), fromLayers.cpt, a, notesA);
    m.routine(fromFile.input(), fromFile.model(), fromFile.cpt, b, notesB);
    for (size_t i = 1; i < a.unitFriction.size(); ++i) {
      EXPECT_NEAR(b.unitFriction[i].top, a.unitFriction[i].top, 1e-9 + 1e-12 * a.unitFriction[i].top) << m.name << i;
      EXPECT_NEAR(b.unitFriction[i].bottom, a.unitFriction[i].bottom, 1e-9 + 1e-12 * a.unitFriction[i].bottom)
          << m.name << i;
    }
    // And not a thousandth of it: over 40 ft of a 6.28 ft perimeter every
    // method gathers well over 100 kips from qc = 200 ksf (0.2 ksf would give
    // less than one).
    EXPECT_GT(b.skinFriction.back(), 100.0) << m.name;
  }
}

TEST(EnglishCptFile, AnnulusBearsTheFileValue) {
  ConeFixture f(englishOpenPipe(0), constantCpt(200.0));
  for (const NamedRoutine& m : kRoutines) {
    MethodResult r;
    ReportNotes notes;
    m.routine(f.input(), f.model(), f.cpt, r, notes);
    CptTipRules rules(m.index, f.input(), f.cpt, r);
    for (int i : {5, 20, 35}) {  // sand, clay, sand
      const NodePair q = rules.annulusBearing(f.model(), i, rules.unitEndBearing(f.model(), i));
      EXPECT_DOUBLE_EQ(q.top, 200.0) << m.name << " segment " << i;
      EXPECT_DOUBLE_EQ(q.bottom, 200.0) << m.name << " segment " << i;
    }
  }
}

std::string fromResults(const std::string& text) {
  const size_t at = text.find("COMPUTATION RESULT");
  return at == std::string::npos ? std::string() : text.substr(at);
}

TEST(EnglishCptFile, WholeRunMatchesTheLayerData) {
  TempDir dirLayers, dirFile;
  const RunFiles layers = prepareRun(dirLayers.path(), englishOpenPipe(200000).text());
  const RunFiles file = prepareRun(dirFile.path(), englishOpenPipe(0).text(), kCptFile200Ksf);
  ASSERT_EQ(runEngine(layers.handOff), kStatusOk);
  ASSERT_EQ(runEngine(file.handOff), kStatusOk);
  const std::string expected = fromResults(readFile(layers.report));
  ASSERT_NE(expected.find("FUGRO 2004 (FUGRO) METHOD"), std::string::npos);
  EXPECT_EQ(fromResults(readFile(file.report)), expected);
  EXPECT_EQ(readFile(file.plot), readFile(layers.plot));
}

// ---------------------------------------------------------------------------
// NGI raises the node stresses it cannot work with, and the methods after it
// in the pass see them. English closed pile, D = 24 in, 20 ft, sand of
// 120 pcf, φ = 35°, qc 150 ksf.

TEST(NgiStressChanges, SeenByTheMethodsAfterIt) {
  ProjectSpec p;
  p.outerDiameter = 24;
  p.innerDiameter = 0;
  p.totalLength = 20;
  Layer sand = Layer::sand(30, 35, 120);
  sand.qc = 150000;
  p.layers = {sand};
  ConeFixture fresh(p);
  ConeFixture afterNgi(p);
  MethodResult ngi, icpFresh, icpAfter;
  ReportNotes notes;
  computeNgiShaftFriction(afterNgi.input(), afterNgi.model(), afterNgi.cpt, ngi, notes);
  EXPECT_DOUBLE_EQ(afterNgi.model().stress(0), 1e-8);
  computeIcpMtdShaftFriction(fresh.input(), fresh.model(), fresh.cpt, icpFresh, notes);
  computeIcpMtdShaftFriction(afterNgi.input(), afterNgi.model(), afterNgi.cpt, icpAfter, notes);
  // At the surface ICP/MTD now finds σ'rc = 0.029·150·(1e-8/2.0885546)^0.13·20^−0.38,
  // times tan 30°, instead of nothing: 0.066674 ksf more.
  EXPECT_NEAR(icpAfter.unitFriction[1].top - icpFresh.unitFriction[1].top, 0.0666741, 1e-6);
  EXPECT_DOUBLE_EQ(icpAfter.unitFriction[1].bottom, icpFresh.unitFriction[1].bottom);
}

TEST(NgiStressChanges, WeightlessClayGetsAStress) {
  ProjectSpec p;
  p.outerDiameter = 24;
  p.innerDiameter = 0;
  p.totalLength = 20;
  p.layers = {Layer::clay(30, 1000, 500, 0)};  // no unit weight: no stress anywhere
  ConeFixture f(p);
  MethodResult r;
  ReportNotes notes;
  computeNgiShaftFriction(f.input(), f.model(), f.cpt, r, notes);
  for (int i = 1; i <= f.model().segmentCount(); ++i) EXPECT_DOUBLE_EQ(f.model().stressBottom(i), 1e-10) << i;
}

// ---------------------------------------------------------------------------
// Report lines: written once per method, and only by a method whose results
// are used (selected, or chosen for load transfer). English closed pile,
// D = 24 in, 20 ft, in clay with YSR 2 and PI 30: the segments within 8
// radii (8 ft) of the tip are warned about.

ProjectSpec clayToTheTip(double qcPsf) {
  ProjectSpec p;
  p.outerDiameter = 24;
  p.innerDiameter = 0;
  p.totalLength = 20;
  Layer clay = Layer::clay(30, 1000, 500, 110);
  clay.ysr = 2;
  clay.pi = 30;
  clay.qc = qcPsf;
  p.layers = {clay};
  return p;
}

struct GatingCase {
  const char* name;
  std::array<int, 9> methods;
  int loadTransferMethod;
  bool written;
};

void PrintTo(const GatingCase& c, std::ostream* os) { *os << c.name; }

class ReportLines : public ::testing::TestWithParam<GatingCase> {};

TEST_P(ReportLines, OnlyFromAMethodInUse) {
  const GatingCase& c = GetParam();
  ProjectSpec p = clayToTheTip(20000);
  p.methods = c.methods;
  p.loadTransferMethod = c.loadTransferMethod;
  ConeFixture f(p);
  MethodResult r;
  ReportNotes notes;
  computeIcpMtdShaftFriction(f.input(), f.model(), f.cpt, r, notes);
  EXPECT_EQ(notes.size(), c.written ? 1u : 0u) << c.name;
  EXPECT_TRUE(r.computed) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportLines,
                         ::testing::Values(GatingCase{"selected", {0, 0, 0, 1, 0, 0, 1, 0, 0}, 4, true},
                                           GatingCase{"load transfer only", {0, 0, 0, 1, 0, 0, 0, 0, 0}, 7, true},
                                           GatingCase{"neither", {0, 0, 0, 1, 0, 1, 0, 1, 1}, 4, false}));

TEST(ReportLines, WarningStandsBeforeTheMethodTable) {
  ProjectSpec p = clayToTheTip(20000);
  p.methods = {0, 0, 0, 0, 0, 0, 1, 1, 0};
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), p.text());
  ASSERT_EQ(runEngine(f.handOff), kStatusOk);
  const std::string report = readFile(f.report);
  const std::string warning = "\r\n WARNING - h/R SHOULD BE GREATER THAN 8.\r\n";
  const size_t first = report.find(warning);
  ASSERT_NE(first, std::string::npos);
  const size_t second = report.find(warning, first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(report.find(warning, second + 1), std::string::npos);  // once per method, two methods
  EXPECT_LT(first, report.find("IMPERIAL COLLEGE (MTD) METHOD"));
  EXPECT_GT(second, report.find("IMPERIAL COLLEGE (MTD) METHOD"));
  EXPECT_LT(second, report.find("FUGRO 2004 (FUGRO) METHOD"));
}

// ---------------------------------------------------------------------------
// Clay without a cone resistance and without CPT data: qc = 15·cu, so a closed
// pile in undrained clay bears 0.8·15·cu = 12·cu by ICP/MTD, Fugro and UWA;
// NGI bears 9·cu and needs no qc at a closed pile.

TEST(ClayWithoutCone, BearsFromItsStrength) {
  ProjectSpec p = clayToTheTip(0);
  p.methods = {0, 0, 0, 0, 0, 1, 1, 1, 1};
  ConeFixture f(p);
  for (const NamedRoutine& m : kRoutines) {
    MethodResult r;
    ReportNotes notes;
    m.routine(f.input(), f.model(), f.cpt, r, notes);
    CptTipRules rules(m.index, f.input(), f.cpt, r);
    const NodePair q = rules.unitEndBearing(f.model(), 10);
    const bool ngi = m.index == MethodIndex::Ngi;
    EXPECT_NEAR(q.bottom, ngi ? 9.0 : 12.0, 1e-6) << m.name;  // cu = 1 ksf; 0.8 in single precision
    bool noted = false;
    for (const auto& line : notes) noted = noted || line == kClayConeFromStrengthNote;
    EXPECT_EQ(noted, !ngi) << m.name;
  }
}

}  // namespace
}  // namespace kestro
