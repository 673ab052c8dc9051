// The capacity passes as a whole: which tables and plot blocks a run writes,
// the segment limit, and a project at the engine's limits.
#include <gtest/gtest.h>

#include <sstream>

#include "engine_test_support.h"
#include "project_builder.h"
#include "run_status.h"

namespace kestro {
namespace {

using namespace kestro::testing;

struct Output {
  int status;
  std::string report, plot, console;
};

// Writes the project and CPT text into a fresh temporary directory, runs the engine from the
// hand-off file, and reads back the report and plot while the directory still exists. A test that
// gives no CPT text gets the default record.
Output runText(const std::string& project, const std::string& cpt = " 1 0\r\n") {
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), project, cpt);
  Output o;
  o.status = runEngine(f.handOff, &o.console);
  o.report = readFile(f.report);
  o.plot = readFile(f.plot);
  return o;
}

// Reads whitespace-separated integers from the start of the plot text and keeps the last one read.
// Index 0 is the first number, which the tests compare with the count of method blocks written.
int headerValue(const std::string& plot, int index) {
  std::istringstream s(plot);
  int v = 0;
  for (int i = 0; i <= index; ++i) s >> v;
  return v;
}

// The next search starts one character past the last match, so overlapping matches count too: "aa"
// in "aaa" gives 2.
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A two-layer profile that the tests copy and then change: sand to 15 ft over clay to 60 ft, under
// a 40 ft pile.
ProjectSpec sandOverClay() {
  ProjectSpec p;
  p.totalLength = 40;
  p.layers = {Layer::sand(15, 32, 60), Layer::clay(60, {1000, 2000}, {600, 1100})};
  return p;
}

TEST(CapacityRun, OnlyApiSelectedWritesOneBlock) {
  const Output o = runText(sandOverClay().text());
  ASSERT_EQ(o.status, kStatusOk);
  EXPECT_EQ(headerValue(o.plot, 0), 1);
  EXPECT_EQ(count(o.report, "*  API RP-2A (1994)  *"), 1u);
  EXPECT_EQ(count(o.report, "ARMY CORPS METHOD"), 0u);
}

TEST(CapacityRun, GeneralMethodWithoutUserValuesHasNoBlock) {
  ProjectSpec p = sandOverClay();
  // Nine flags, one per method, in the order the blocks appear in the report.
  p.methods = {1, 0, 0, 1, 1, 0, 0, 0, 0};
  const Output o = runText(p.text());
  ASSERT_EQ(o.status, kStatusOk);
  EXPECT_EQ(headerValue(o.plot, 0), 2);  // FHWA and API: the header counts the blocks written
  EXPECT_EQ(count(o.report, "GENERAL METHOD"), 0u);
  // Blocks in the order general, FHWA, ..., API: FHWA comes first.
  EXPECT_LT(o.report.find("FED. HWY. METHOD"), o.report.find("API RP-2A (1994)"));
}

TEST(CapacityRun, TensionHeadingsExceptForTheGeneralMethod) {
  ProjectSpec p = sandOverClay();
  p.methods = {0, 0, 0, 1, 1, 0, 0, 0, 0};
  // A user unit friction in the sand gives the general method values, so here its block is
  // written, unlike in the test above.
  p.layers[0].fUser = 500;
  p.loadDirection = 1;
  p.tensionFactor = 0.7;
  const Output o = runText(p.text());
  ASSERT_EQ(o.status, kStatusOk);
  EXPECT_EQ(headerValue(o.plot, 0), 2);
  const size_t general = o.report.find("* GENERAL METHOD *");
  const size_t api = o.report.find("*  API RP-2A (1994)  *");
  ASSERT_NE(general, std::string::npos);
  ASSERT_NE(api, std::string::npos);
  EXPECT_NE(o.report.find("TOTAL SKIN       END       ULTIMATE", general), std::string::npos);
  EXPECT_LT(o.report.find("TOTAL SKIN       END       ULTIMATE", general), api);
  EXPECT_NE(o.report.find("TOTAL SKIN       SELF      ULTIMATE", api), std::string::npos);
  EXPECT_NE(o.report.find("REDUCTION FACTOR FOR TENSION LOADING =      0.70"), std::string::npos);
}

struct SegmentCase {
  double soilDepth;
  int status;
};

TEST(CapacityRun, FiveHundredSegmentsRunAndFiveHundredOneStop) {
  // At 0.1 increments, 50.00000005 must still count as 500 segments, despite the tiny excess. 50.1
  // gives 501 segments and stops the run before any plot is written.
  const SegmentCase cases[] = {{50.00000005, kStatusOk}, {50.1, kStatusInputStop}};  // 500.0000005 and 501 increments
  for (const auto& c : cases) {
    ProjectSpec p = sandOverClay();
    p.increment = 0.1;
    // The clay is deepened so the layers reach both soil depths.
    p.layers[1].bottomDepth = 50.1;
    p.soilDepth = c.soilDepth;
    const Output o = runText(p.text());
    EXPECT_EQ(o.status, c.status) << c.soilDepth;
    if (c.status == kStatusInputStop) {
      const std::string message =
          "\r\n\r\n YOUR NUMBERS OF SEGMENT  501 IS LARGER THAN\r\n"
          " DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF \r\n"
          " SEGMENT OR CONSULT OXBRIN, INC. FOR CHANGING THE DEFAULT VALUE\r\n";
      // Keeps substr from throwing on a report shorter than the message.
      ASSERT_GE(o.report.size(), message.size());
      // The message must be the very last text in the report: nothing is written after the stop.
      EXPECT_EQ(o.report.substr(o.report.size() - message.size()), message);
      EXPECT_EQ(o.plot, "");
      EXPECT_NE(o.console.find("YOUR NUMBERS OF SEGMENT  501 IS LARGER THAN"), std::string::npos);
    }
  }
}

// Forty layers of sand, clay and silt, 500 segments and every method.
TEST(CapacityRun, AllNineMethodsAtTheEngineLimits) {
  const fs::path data = KESTRO_TEST_DATA;
  const Output o =
      runText(readFile(data / "forty-layers-all-methods.ks6d"), readFile(data / "forty-layers-all-methods.cpt"));
  // On failure, prints the last 800 characters of the report, or the whole report if it is
  // shorter.
  ASSERT_EQ(o.status, kStatusOk) << o.report.substr(o.report.size() > 800 ? o.report.size() - 800 : 0);
  // All nine methods are selected, so the header's first value is 9.
  EXPECT_EQ(headerValue(o.plot, 0), 9);
  for (const char* title :
       {"GENERAL METHOD", "FED. HWY. METHOD", "ARMY CORPS METHOD", "LAMBDA 2 METHOD", "API RP-2A (1994)",
        "(NGI) METHOD", "IMPERIAL COLLEGE (MTD) METHOD", "FUGRO 2004 (FUGRO) METHOD", "(UWA) METHOD",
        "LOAD VERSUS SETTLEMENT CURVE", "FOR VERIFICATION"})
    EXPECT_EQ(count(o.report, title), 1u) << title;
  // The search looks for a run of asterisks followed by spaces, which is what the report prints in
  // place of a number too wide for its field.
  EXPECT_EQ(o.report.find("****  "), std::string::npos) << "a number overflowed its field";
}

}  // namespace
}  // namespace kestro
