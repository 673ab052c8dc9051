// Reading the project data file and the CPT data file.
#include "project_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "input_error.h"

namespace kestro {
namespace {

// A small English project: sand over clay, one line per entry.
std::vector<std::string> baseProject() {
  return {
      "Title line",                                    // 0
      "Designer",                                      // 1
      "Job",                                           // 2
      "1 1 4",                                         // 3  units, print every, points
      "0 0 24 22.5 29000000 63 3",                     // 4  section and lengths
      "0 0",                                           // 5  end section
      "0 1 1 0 4 1 0",                                 // 6
      "0 0 0 1 0 0 0 0 0 ",                            // 7  methods
      "85 0",                                          // 8
      "0.0 1 0.8 55 30 20 ",                           // 9  sand top, line A
      "0 0 0.0 14 0.0 0.0 120 0 0 1 1 ",               // 10 line B (blow count 14, qc 120)
      "20 1 0.8 58 31 20 ",                            // 11
      "500 0 0.0 16 0.0 0.0 0 0 0 1 1 ",               // 12
      "20 2 0.0 50 0.0 0.0 ",                          // 13 clay top
      "0 0 1000 600 1.5 25 0 0 0 1 1 ",                // 14
      "85 2 0.0 50 0.0 0.0 ",                          // 15
      "0 0 1800 1000 1.2 25 0 0 0 1 1 ",               // 16
      "0",                                             // 17 t-z print flag
      "0 1",                                           // 18 load direction, tension factor
      "0 0",                                           // 19 clay, plug
      "2 0",                                           // 20 area rows, mode
      "0 0",                                           // 21
      "0 0",                                           // 22
      "0 0",                                           // 23 critical depth
  };
}

std::string join(const std::vector<std::string>& lines) {
  std::ostringstream s;
  for (const auto& l : lines) s << l << "\r\n";
  return s.str();
}

EngineInput read(const std::vector<std::string>& lines) { return readProjectData(join(lines), "p.ks6d"); }

TEST(ProjectReader, ReadsAndAdjustsTheSoilPoints) {
  const EngineInput in = read(baseProject());
  ASSERT_EQ(in.points.size(), 4u);
  const ProfilePoint& sand = in.points[0];
  EXPECT_DOUBLE_EQ(sand[kNOrYsr], 14.0);  // blow count moved to its own field
  EXPECT_DOUBLE_EQ(sand[kCr], 0.0);
  EXPECT_DOUBLE_EQ(sand[kFmax], kNoLimit);  // a zero limit means none
  EXPECT_TRUE(sand.fmaxUnlimited);
  EXPECT_DOUBLE_EQ(sand[kQcOrQUser], 120.0);  // qc kept as read (psf) for the cone methods
  EXPECT_DOUBLE_EQ(in.points[1][kFmax], 0.5);  // psf to ksf
  EXPECT_FALSE(in.points[1].fmaxUnlimited);
  const ProfilePoint& clay = in.points[2];
  EXPECT_DOUBLE_EQ(clay[kCu], 1.0);
  EXPECT_DOUBLE_EQ(clay[kCr], 0.6);
  EXPECT_DOUBLE_EQ(clay[kNOrYsr], 1.5);  // yield stress ratio stays
  EXPECT_DOUBLE_EQ(clay[kPiOrFUser], 25.0);
}

TEST(ProjectReader, SiltBlowCountReachesTheBlowCountField) {
  auto lines = baseProject();
  lines[13] = "20 3 0.9 50 0 0.0 ";
  lines[14] = "0 0 1000 9 0.0 0.0 0 0 0 1 1 ";
  const EngineInput in = read(lines);
  EXPECT_DOUBLE_EQ(in.points[2][kNOrYsr], 9.0);
  EXPECT_DOUBLE_EQ(in.points[2][kCr], 0.0);
  EXPECT_DOUBLE_EQ(in.points[2][kCu], 1.0);
}

TEST(ProjectReader, UserUnitValuesWithoutOffshoreMethods) {
  auto lines = baseProject();
  lines[6] = "0 1 1 0 5 0 0";  // offshore methods off
  lines[10] = "0 0 0.0 14 0.0 0.0 120 800 40000 1 1 ";
  const EngineInput in = read(lines);
  EXPECT_DOUBLE_EQ(in.points[0][kPiOrFUser], 0.8);   // f_user in ksf
  EXPECT_DOUBLE_EQ(in.points[0][kQcOrQUser], 40.0);  // q_user in ksf
  EXPECT_DOUBLE_EQ(in.points[0][kFUser], 800.0);     // as read
}

TEST(ProjectReader, NoncircularSectionActsAsTheCircleOfItsPerimeter) {
  auto lines = baseProject();
  lines[4] = "10 144 24 22.5 29000000 63 3";
  const EngineInput in = read(lines);
  EXPECT_NEAR(in.outerDiameter, 3.1831, 5e-5);
  EXPECT_DOUBLE_EQ(in.innerDiameter, 0.0);
  EXPECT_DOUBLE_EQ(in.ncTipArea, 1.0);  // in² to ft²
}

TEST(ProjectReader, MissingEndSectionSpansThePile) {
  const EngineInput in = read(baseProject());
  EXPECT_DOUBLE_EQ(in.endSectionLength, 63.0 - 1e-7);
  EXPECT_DOUBLE_EQ(in.endSectionInnerDiameter, 22.5);
}

TEST(ProjectReader, AreaRowsAreReadWhateverTheAreaMode) {
  auto lines = baseProject();
  lines[20] = "3 1";
  lines[21] = "0 10";
  lines[22] = "30 12";
  lines[23] = "60 14";
  lines.push_back("2 25.5");
  const EngineInput in = read(lines);
  EXPECT_EQ(in.areaMode, 1);
  ASSERT_EQ(in.areaRows.size(), 3u);
  EXPECT_DOUBLE_EQ(in.areaRows[2].area, 14.0);
  EXPECT_EQ(in.criticalDepthOption, 2);
  EXPECT_DOUBLE_EQ(in.criticalDepth, 25.5);
}

TEST(ProjectReader, TitleKeepsSeventyTwoCharacters) {
  auto lines = baseProject();
  lines[0] = std::string(70, 'a') + "bcdef";
  const EngineInput in = read(lines);
  EXPECT_EQ(in.title, std::string(70, 'a') + "bc");
}

TEST(ProjectReader, TzPrintDepthsOneGroupEach) {
  auto lines = baseProject();
  lines[17] = "1\r\n3\r\n10 \r\n30 \r\n90 ";
  const EngineInput in = read(lines);
  ASSERT_EQ(in.tzPrintDepths.size(), 3u);
  EXPECT_DOUBLE_EQ(in.tzPrintDepths[2], 90.0);
  EXPECT_EQ(in.loadDirection, 0);
}

struct BadInput {
  const char* name;
  int line;
  const char* text;
  const char* expected;  // part of the message
};

class RefusedProject : public ::testing::TestWithParam<BadInput> {};

TEST_P(RefusedProject, WithAClearMessage) {
  const BadInput& c = GetParam();
  auto lines = baseProject();
  lines[static_cast<size_t>(c.line)] = c.text;
  try {
    read(lines);
    FAIL() << c.name << " was accepted";
  } catch (const InputError& e) {
    std::string all;
    for (const auto& l : e.lines()) all += l + "\n";
    EXPECT_NE(all.find(c.expected), std::string::npos) << c.name << ":\n" << all;
    EXPECT_NE(all.find("p.ks6d"), std::string::npos) << "the message names the file";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedProject,
    ::testing::Values(
        BadInput{"word for a number", 4, "0 0 24 abc 29000000 63 3", "AT LINE 5: EXPECTED A NUMBER FOR INTERNAL DIAMETER, FOUND \"abc\""},
        BadInput{"integer with a point", 6, "0 1 1.0 0 4 1 0", "EXPECTED AN INTEGER FOR PILE TYPE, FOUND \"1.0\""},
        BadInput{"too many points", 3, "1 1 82", "THE NUMBER OF SOIL POINTS IS 82"},
        BadInput{"no points", 3, "1 1 0", "THE NUMBER OF SOIL POINTS IS 0"},
        BadInput{"zero increment", 6, "0 0 1 0 4 1 0", "THE INCREMENT OF PILE LENGTH MUST BE GREATER THAN ZERO"},
        BadInput{"negative increment", 6, "0 -1 1 0 4 1 0", "THE INCREMENT OF PILE LENGTH MUST BE GREATER THAN ZERO"},
        BadInput{"zero diameter", 4, "0 0 0 0 29000000 63 3", "THE OUTSIDE DIAMETER OF THE PILE MUST BE GREATER THAN ZERO"},
        BadInput{"bore wider than pile", 4, "0 0 24 25 29000000 63 3", "THE INTERNAL DIAMETER (25.0000) MUST LIE BETWEEN"},
        BadInput{"no embedment", 4, "0 0 24 22.5 29000000 3 3", "THE EMBEDDED LENGTH"},
        BadInput{"print interval 0", 3, "1 0 4", "THE PRINT INTERVAL MUST BE AT LEAST 1"},
        BadInput{"load-transfer method 10", 6, "0 1 1 0 10 1 0", "THE LOAD-TRANSFER METHOD IS 10"},
        BadInput{"pile type 8", 6, "0 1 8 0 4 1 0", "THE PILE TYPE IS 8"},
        BadInput{"soil type 4", 13, "20 4 0.0 50 0.0 0.0 ", "SOIL POINT 3 HAS SOIL TYPE 4.0000"},
        BadInput{"depths decreasing", 11, "90 1 0.8 58 31 20 ", "SOIL POINT 3 LIES ABOVE THE POINT BEFORE IT"},
        BadInput{"too many t-z depths", 17, "1\r\n101", "THE NUMBER OF T-Z PRINT DEPTHS IS 101"},
        BadInput{"too many area rows", 20, "101 2", "THE NUMBER OF AREA ROWS IS 101"},
        BadInput{"missing last record", 23, "", "UNEXPECTED END OF FILE, EXPECTED CRITICAL DEPTH OPTION"}));

TEST(CptReader, ReadsPointsAndRefusesTooMany) {
  const CptProfile cpt = readCptData(" 2 2\r\n  5.00E-01  3.38E+03\r\n  1.00E+00  3.75E+03\r\n", "p.cpt");
  ASSERT_EQ(cpt.depth.size(), 2u);
  EXPECT_DOUBLE_EQ(cpt.depth[1], 1.0);
  EXPECT_DOUBLE_EQ(cpt.qc[0], 3380.0);
  EXPECT_TRUE(readCptData(" 1 -3\r\n", "p.cpt").depth.empty());
  EXPECT_THROW(readCptData(" 1 1001\r\n", "p.cpt"), InputError);
  EXPECT_THROW(readCptData(" 1 2\r\n 1 2\r\n", "p.cpt"), InputError);
}

}  // namespace
}  // namespace kestro
