// The input echo of the pile section: the enhanced end section is shown only
// for a pipe whose end section differs from its embedded length.
#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "project_builder.h"
#include "run_status.h"

namespace kestro {
namespace {

using namespace kestro::testing;

struct EndSectionCase {
  const char* pile;
  double innerDiameter;  // mm
  double stickup;        // m
  double endSectionLength, endSectionInnerDiameter;
  bool linesShown;
  const char* lengthLine;  // the length line when shown
};

void PrintTo(const EndSectionCase& c, std::ostream* os) { *os << c.pile; }

class EndSectionLines : public ::testing::TestWithParam<EndSectionCase> {};

// A 20 m SI pipe of 610 mm in sand. Without an end section the engine takes
// the whole pile less 1e-7 m as one, which is not an end section.
TEST_P(EndSectionLines, ShowOnlyAnEndSectionThatDiffersFromTheEmbeddedLength) {
  const EndSectionCase& c = GetParam();
  ProjectSpec p;
  p.unitSystem = 2;
  p.outerDiameter = 610;
  p.innerDiameter = c.innerDiameter;
  p.modulus = 200000000;
  p.totalLength = 20;
  p.stickup = c.stickup;
  p.endSectionLength = c.endSectionLength;
  p.endSectionInnerDiameter = c.endSectionInnerDiameter;
  p.increment = 0.5;
  p.layers = {Layer::sand(30, 32, 9.5)};
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), p.text());
  ASSERT_EQ(runEngine(f.handOff), kStatusOk);
  const std::string report = readFile(f.report);
  EXPECT_EQ(report.find("- LENGTH OF ENHANCED ") != std::string::npos, c.linesShown);
  EXPECT_EQ(report.find("- INTERNAL DIAMETER OF ") != std::string::npos, c.linesShown);
  if (c.linesShown) {
    EXPECT_NE(report.find(c.lengthLine), std::string::npos) << c.lengthLine;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Piles, EndSectionLines,
    ::testing::Values(
        //             pile                                           ID   stick-up  end section  shown
        EndSectionCase{"closed pipe, no end section, no stick-up",    0,   0,        0,   0,      false, ""},
        EndSectionCase{"closed pipe with a 3 m end section",          0,   0,        3,   0,      true,
                       "  END SECTION               =      3.00 M. "},
        // The whole pile less 1e-7 m against the embedded length 18 m.
        EndSectionCase{"open pipe with a 2 m stick-up, no end section", 584, 2,      0,   0,      true,
                       "  END SECTION               =     20.00 M. "}));
// clang-format on

}  // namespace
}  // namespace kestro
