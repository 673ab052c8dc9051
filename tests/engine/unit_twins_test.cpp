// Results that must not depend on how a pile is described: an SI project and
// its exact English twin, and one project at finer increments, give the same
// capacities by every method.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "engine_test_support.h"
#include "project_builder.h"
#include "run_status.h"

namespace kestro {
namespace {

using namespace kestro::testing;

// The row of the full embedded length of each method block of a plot data
// file, in block order (general method, FHWA, USACE, Revised Lambda, API, NGI,
// ICP/MTD, Fugro, UWA, as far as selected).
struct TipRow {
  double skinFriction, endBearing, capacity;
};

std::vector<TipRow> tipRows(const std::string& plot) {
  std::istringstream in(plot);
  int methods = 0, rows = 0, units = 0, loadTransfer = 0;
  in >> methods >> rows >> units >> loadTransfer;
  std::vector<TipRow> tips;
  for (int m = 0; m < methods; ++m) {
    double penetration = 0, unitFriction = 0;
    TipRow row{};
    for (int r = 0; r < rows; ++r)
      in >> penetration >> row.skinFriction >> row.endBearing >> row.capacity >> unitFriction;
    tips.push_back(row);
  }
  return tips;
}

std::vector<TipRow> run(const ProjectSpec& project) {
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), project.text());
  EXPECT_EQ(runEngine(f.handOff), kStatusOk) << project.title;
  return tipRows(readFile(f.plot));
}

// English to SI, as the interactive program's unit switch converts.
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kKpaPerPsf = 0.04788026;
constexpr double kKnPerCubicMetrePerPcf = 0.1570874;
constexpr double kKpaPerPsi = 6.894757;
constexpr double kKnPerKip = 4.448222;

LayerValues scaled(const LayerValues& v, double factor) { return {v.top * factor, v.bottom * factor}; }

ProjectSpec siTwin(const ProjectSpec& e) {
  ProjectSpec s = e;
  s.title = e.title + " (SI)";
  s.unitSystem = 2;
  s.outerDiameter = e.outerDiameter * kMillimetresPerInch;
  s.innerDiameter = e.innerDiameter * kMillimetresPerInch;
  s.modulus = e.modulus * kKpaPerPsi;
  s.totalLength = e.totalLength * kMetresPerFoot;
  s.stickup = e.stickup * kMetresPerFoot;
  s.endSectionLength = e.endSectionLength * kMetresPerFoot;
  s.endSectionInnerDiameter = e.endSectionInnerDiameter * kMillimetresPerInch;
  s.zeroFrictionLength = e.zeroFrictionLength * kMetresPerFoot;
  s.increment = e.increment * kMetresPerFoot;
  for (Layer& l : s.layers) {
    l.bottomDepth *= kMetresPerFoot;
    l.fmax *= kKpaPerPsf;
    l.qmax *= kKpaPerPsf;
    l.gamma = scaled(l.gamma, kKnPerCubicMetrePerPcf);
    for (LayerValues* v : {&l.cu, &l.cr, &l.qc, &l.fUser, &l.qUser}) *v = scaled(*v, kKpaPerPsf);
  }
  return s;
}

// A 24 in open pipe, 60 ft embedded, every method selected.
ProjectSpec twinPile(const char* title, std::vector<Layer> layers) {
  ProjectSpec p;
  p.title = title;
  p.outerDiameter = 24;
  p.innerDiameter = 22.5;
  p.totalLength = 60;
  p.methods = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  for (Layer& l : layers) {
    l.fUser = {800, 1200};
    l.qUser = 40000;
    if (l.soilType != 1) {
      l.pi = 25;
      l.ysr = 2;
      l.qc = {20000, 30000};
    } else {
      l.qc = {150000, 250000};
    }
  }
  p.layers = std::move(layers);
  return p;
}

struct TwinCase {
  const char* name;
  ProjectSpec english;
};

void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }

Layer silt(double bottom, LayerValues cu) {
  Layer l = Layer::sand(bottom, 28, 55);
  l.soilType = 3;
  l.cu = cu;
  return l;
}

std::vector<TwinCase> twinCases() {
  ProjectSpec tension =
      twinPile("tension with user values", {Layer::sand(20, 32, 60), Layer::clay(100, {1200, 2400}, {600, 1200})});
  tension.loadDirection = 1;
  tension.tensionFactor = 0.7;
  tension.loadTransferMethod = 5;
  return {
      {"clay over clay", twinPile("clay over clay", {Layer::clay(30, {800, 1200}, {400, 600}),
                                                     Layer::clay(100, {1500, 2500}, {800, 1200})})},
      {"silt over clay",
       twinPile("silt over clay", {silt(25, {600, 900}), Layer::clay(100, {1500, 2500}, {800, 1200})})},
      {"sand over clay",
       twinPile("sand over clay", {Layer::sand(25, 33, 62), Layer::clay(100, {1500, 2500}, {800, 1200})})},
      {"tension with user values", tension},
  };
}

class UnitSystemTwins : public ::testing::TestWithParam<TwinCase> {};

// Each method's skin friction, end bearing (or self weight) and capacity at
// the tip agree within 1 %. The end bearing of the cone methods may differ by
// 1.5 %: their atmospheric pressure is 2.1168 ksf in English units and 100 kPa
// in SI, as the methods state it.
TEST_P(UnitSystemTwins, EveryMethodAgreesWithItsTwin) {
  const TwinCase& c = GetParam();
  const std::vector<TipRow> english = run(c.english);
  const std::vector<TipRow> si = run(siTwin(c.english));
  ASSERT_EQ(english.size(), si.size());
  static const char* const kNames[] = {"general", "FHWA", "USACE", "Lambda", "API", "NGI", "ICP/MTD", "Fugro", "UWA"};
  const size_t first = english.size() == 9 ? 0 : 1;  // the general method has a block only with user values
  for (size_t m = 0; m < english.size(); ++m) {
    const char* name = kNames[m + first];
    const bool cone = m + first >= 5;
    auto agree = [&](double e, double s, double tolerance, const char* what) {
      EXPECT_NEAR(s / kKnPerKip, e, tolerance * std::fabs(e) + 0.05) << name << " " << what;
    };
    agree(english[m].skinFriction, si[m].skinFriction, 0.01, "skin friction");
    agree(english[m].endBearing, si[m].endBearing, cone ? 0.015 : 0.01, "end bearing");
    agree(english[m].capacity, si[m].capacity, cone ? 0.015 : 0.01, "capacity");
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, UnitSystemTwins, ::testing::ValuesIn(twinCases()));

// A 24 in pipe 80 ft into clay over clay: the FHWA capacity at the tip does
// not depend on the increment (each clay layer enters the penetration ratio
// once). Before, it rose from 395 to 491 kips between 1 and 0.5 ft.
TEST(IncrementIndependence, FhwaCapacityWithinOnePercent) {
  ProjectSpec p;
  p.outerDiameter = 24;
  p.innerDiameter = 22.5;
  p.totalLength = 80;
  p.methods = {1, 0, 0, 0, 0, 0, 0, 0, 0};
  p.layers = {Layer::clay(40, {1000, 1500}, {500, 700}), Layer::clay(100, {2000, 2500}, {1000, 1200})};
  std::vector<double> capacities;
  for (double increment : {1.0, 0.5, 0.25}) {
    p.increment = increment;
    capacities.push_back(run(p).front().capacity);
  }
  for (double c : capacities) EXPECT_NEAR(c, capacities.front(), 0.01 * capacities.front()) << c;
}

}  // namespace
}  // namespace kestro
