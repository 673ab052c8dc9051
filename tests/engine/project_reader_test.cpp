// Reading the project data file and the CPT data file.
#include "project_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "engine_test_support.h"
#include "input_error.h"
#include "run_status.h"

namespace kestro {
namespace {

// A small English project: sand over clay, one line per entry.
// clang-format off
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
// clang-format on

std::string join(const std::vector<std::string>& lines) {
  // Every line, the last included, ends in CRLF, so a replacement text holding CRLFs becomes
  // several lines and pushes the later records down.
  std::ostringstream s;
  for (const auto& l : lines) s << l << "\r\n";
  return s.str();
}

EngineInput read(const std::vector<std::string>& lines) { return readProjectData(join(lines), "p.ks6d"); }

// Line B's fourth value is the blow count in sand and silt but cr in clay, and its fifth is the
// yield stress ratio in clay. The reader sorts these into kNOrYsr and kCr by soil type and turns
// psf into ksf for strengths and limits, though not for qc.
TEST(ProjectReader, ReadsAndAdjustsTheSoilPoints) {
  // The unchanged base file parses, which the refusal cases below rely on as their valid starting
  // point.
  const EngineInput in = read(baseProject());
  ASSERT_EQ(in.points.size(), 4u);
  const ProfilePoint& sand = in.points[0];
  EXPECT_DOUBLE_EQ(sand[kNOrYsr], 14.0);  // blow count moved to its own field
  // The 14 left the column it shares with cr, so kCr reads 0.
  EXPECT_DOUBLE_EQ(sand[kCr], 0.0);
  EXPECT_DOUBLE_EQ(sand[kFmax], kNoLimit);  // a zero limit means none
  EXPECT_TRUE(sand.fmaxUnlimited);
  EXPECT_DOUBLE_EQ(sand[kQcOrQUser], 120.0);   // qc kept as read (psf) for the cone methods
  EXPECT_DOUBLE_EQ(in.points[1][kFmax], 0.5);  // psf to ksf
  EXPECT_FALSE(in.points[1].fmaxUnlimited);
  const ProfilePoint& clay = in.points[2];
  // Clay strengths of 1000 and 600 psf come out as 1.0 and 0.6 ksf.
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

// The base file's end-section record is 0 0. The reader turns it into a section 1e-7 shorter than
// the 63 ft total length, with the pile's own 22.5 in. bore.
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
  // The mode is kept as read, though it does not decide whether the rows are read.
  EXPECT_EQ(in.areaMode, 1);
  ASSERT_EQ(in.areaRows.size(), 3u);
  EXPECT_DOUBLE_EQ(in.areaRows[2].area, 14.0);
  EXPECT_EQ(in.criticalDepthOption, 2);
  EXPECT_DOUBLE_EQ(in.criticalDepth, 25.5);
}

// 75 characters go in and 72 come out, so the last three, d, e and f, are dropped.
TEST(ProjectReader, TitleKeepsSeventyTwoCharacters) {
  auto lines = baseProject();
  lines[0] = std::string(70, 'a') + "bcdef";
  const EngineInput in = read(lines);
  EXPECT_EQ(in.title, std::string(70, 'a') + "bc");
}

// Flag 1 is followed by the count 3 and one depth per line, five lines in all. Load direction 0
// still reads from the base file's next record, so the reader takes exactly the declared depths.
TEST(ProjectReader, TzPrintDepthsOneGroupEach) {
  auto lines = baseProject();
  lines[17] = "1\r\n3\r\n10 \r\n30 \r\n90 ";
  const EngineInput in = read(lines);
  // Checking the third depth, 90, confirms that all three depth lines were read.
  ASSERT_EQ(in.tzPrintDepths.size(), 3u);
  EXPECT_DOUBLE_EQ(in.tzPrintDepths[2], 90.0);
  EXPECT_EQ(in.loadDirection, 0);
}

// Each rule of the reader refuses its input with status 2, and the report and
// the console name the file, the line, the item and the value.
struct BadInput {
  const char* name;
  int line;              // 0-based line of the base project to replace
  std::string text;      // its replacement (may hold several lines)
  const char* expected;  // part of the message
};

// Lets gtest name each parameterised case by its name field when it prints the parameter.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

// Holds the status, the report text and the console text of one complete engine run.
struct RunOutput {
  int status;
  std::string report, console;
};

// The default CPT text declares zero points in its second value, so the CPT file passes unless a
// test supplies its own. The run's files are prepared in a temporary directory under the base name
// p.
RunOutput runProject(const std::string& project, const std::string& cpt = " 1 0\r\n") {
  testing::TempDir dir;
  const testing::RunFiles f = testing::prepareRun(dir.path(), project, cpt, "p");
  RunOutput o;
  // The console text is filled through the pointer, and the report is then read back from the file
  // the run wrote.
  o.status = testing::runEngine(f.handOff, &o.console);
  o.report = testing::readFile(f.report);
  return o;
}

class RefusedProject : public ::testing::TestWithParam<BadInput> {};

// The message must reach both the report and the console, and the report must carry the ERROR IN
// INPUT FILE header. A failed report check shows the report from its last ERROR onwards.
TEST_P(RefusedProject, WithStatusTwoAndAClearMessage) {
  const BadInput& c = GetParam();
  auto lines = baseProject();
  lines[static_cast<size_t>(c.line)] = c.text;
  const RunOutput o = runProject(join(lines));
  EXPECT_EQ(o.status, kStatusInputError) << c.name;
  EXPECT_NE(o.report.find(c.expected), std::string::npos) << c.name << ":\n"
                                                          << o.report.substr(o.report.rfind("ERROR"));
  EXPECT_NE(o.console.find(c.expected), std::string::npos) << c.name;
  EXPECT_NE(o.report.find("ERROR IN INPUT FILE "), std::string::npos) << "the message names the file";
}

const std::string kTwelveInchTimber = "0 0 12 0 1600000 53 3";  // embedded 50 ft

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedProject,
    ::testing::Values(
        // Words and layout.
        BadInput{"word for a number",        4,  "0 0 24 abc 29000000 63 3",               "AT LINE 5: EXPECTED A NUMBER FOR INTERNAL DIAMETER, FOUND \"abc\""},
        BadInput{"integer with a point",     6,  "0 1 1.0 0 4 1 0",                        "AT LINE 7: EXPECTED AN INTEGER FOR PILE TYPE, FOUND \"1.0\""},
        BadInput{"control characters",       6,  "0 1 \x01\x1b 0 4 1 0",                     "FOUND \"\\x01\\x1B\""},
        BadInput{"value missing from a line",10, "0 0 0.0 14 0.0 0.0 120 0 0 1 ",           "AT LINE 11: LRFD FACTOR ON BEARING OF SOIL POINT 1 IS MISSING: THE LINE ENDS AFTER 10 VALUES"},
        BadInput{"point count too small",    3,  "1 1 2",                                   "AT LINE 14: \"2\" FOLLOWS T-Z PRINT FLAG ON ITS LINE"},
        BadInput{"missing last record",      23, "",                                        "UNEXPECTED END OF FILE, EXPECTED CRITICAL DEPTH OPTION"},
        // Counts.
        BadInput{"too many points",          3,  "1 1 82",                                  "AT LINE 4: THE NUMBER OF SOIL POINTS IS 82"},
        BadInput{"no points",                3,  "1 1 0",                                   "AT LINE 4: THE NUMBER OF SOIL POINTS IS 0"},
        BadInput{"too many t-z depths",      17, "1\r\n101",                               "AT LINE 19: THE NUMBER OF T-Z PRINT DEPTHS IS 101"},
        BadInput{"too many area rows",       20, "101 2",                                   "AT LINE 21: THE NUMBER OF AREA ROWS IS 101"},
        // Codes out of their lists.
        BadInput{"unit system 0",            3,  "0 1 4",                                   "AT LINE 4: THE UNIT SYSTEM IS 0; IT MUST BE 1 (ENGLISH) OR 2 (SI)"},
        BadInput{"unit system 3",            3,  "3 1 4",                                   "AT LINE 4: THE UNIT SYSTEM IS 3; IT MUST BE 1 (ENGLISH) OR 2 (SI)"},
        BadInput{"print interval 0",         3,  "1 0 4",                                   "AT LINE 4: THE PRINT INTERVAL MUST BE AT LEAST 1"},
        BadInput{"pile type 8",              6,  "0 1 8 0 4 1 0",                           "AT LINE 7: THE PILE TYPE IS 8; IT MUST LIE FROM 1 TO 7"},
        BadInput{"load-transfer method 10",  6,  "0 1 1 0 10 1 0",                          "AT LINE 7: THE LOAD-TRANSFER METHOD IS 10"},
        BadInput{"offshore flag 2",          6,  "0 1 1 0 4 2 0",                           "AT LINE 7: THE OFFSHORE METHODS FLAG IS 2; IT MUST BE 0 OR 1"},
        BadInput{"reduced resistance 2",     6,  "0 1 1 0 4 1 2",                           "AT LINE 7: THE REDUCED RESISTANCE FLAG IS 2; IT MUST BE 0 (UNFACTORED) OR 1 (REDUCED)"},
        BadInput{"capacity method flag 2",   7,  "0 0 0 2 0 0 0 0 0 ",                      "AT LINE 8: THE FLAG OF CAPACITY METHOD 4 IS 2; IT MUST BE 0 OR 1"},
        BadInput{"no capacity method",       7,  "0 0 0 0 0 0 0 0 0 ",                      "AT LINE 8: NO CAPACITY METHOD IS SELECTED"},
        BadInput{"soil type 4",              13, "20 4 0.0 50 0.0 0.0 ",                    "AT LINE 14: SOIL POINT 3 HAS SOIL TYPE 4.0000"},
        BadInput{"t-z print flag 2",         17, "2",                                       "AT LINE 18: THE T-Z PRINT FLAG IS 2; IT MUST BE 0 OR 1"},
        BadInput{"load direction 2",         18, "2 1",                                     "AT LINE 19: THE LOAD DIRECTION IS 2; IT MUST BE 0 (COMPRESSION) OR 1 (TENSION)"},
        BadInput{"clay condition 2",         19, "2 0",                                     "AT LINE 20: THE CLAY CONDITION IS 2; IT MUST BE 0 (UNDRAINED) OR 1 (DRAINED)"},
        BadInput{"plug condition 3",         19, "0 3",                                     "AT LINE 20: THE PLUG CONDITION IS 3; IT MUST LIE FROM 0 TO 2"},
        BadInput{"area mode 3",              20, "2 3",                                     "AT LINE 21: THE AREA MODE IS 3; IT MUST LIE FROM 0 TO 2"},
        BadInput{"critical depth option 3",  23, "3 0",                                     "AT LINE 24: THE CRITICAL DEPTH OPTION IS 3; IT MUST LIE FROM 0 TO 2"},
        // Values no pile can have; range errors name their line.
        BadInput{"zero increment",           6,  "0 0 1 0 4 1 0",                           "AT LINE 7: THE INCREMENT OF PILE LENGTH MUST BE GREATER THAN ZERO (READ 0.0000)"},
        BadInput{"negative diameter",        4,  "0 0 -18 0 29000000 63 3",                 "AT LINE 5: THE OUTSIDE DIAMETER OF THE PILE MUST BE GREATER THAN ZERO (READ -18.0000)"},
        BadInput{"bore wider than pile",     4,  "0 0 24 25 29000000 63 3",                 "AT LINE 5: THE INTERNAL DIAMETER (25.0000) MUST LIE BETWEEN"},
        BadInput{"end section wider",        5,  "8 25",                                    "AT LINE 6: THE INTERNAL DIAMETER OF THE ENHANCED END SECTION (25.0000)"},
        BadInput{"no embedment",             4,  "0 0 24 22.5 29000000 3 3",                "AT LINE 5: THE EMBEDDED LENGTH"},
        BadInput{"taper to a point",         4,  kTwelveInchTimber + "\r\n0 0\r\n0 1 2 1 4 1 0", "AT LINE 7: THE TAPER ANGLE OF 1.0000 DEGREES LEAVES THE PILE A TIP DIAMETER OF -8.9421 IN. AT ITS EMBEDDED LENGTH; THE TAPER ANGLE SHOULD BE SMALLER THAN 0.573 DEGREES"},
        BadInput{"taper of 89 degrees",      4,  kTwelveInchTimber + "\r\n0 0\r\n0 1 2 89 4 1 0", "THE TAPER ANGLE SHOULD BE SMALLER THAN 0.573 DEGREES"},
        BadInput{"negative taper",           6,  "0 1 2 -1 4 1 0",                          "AT LINE 7: THE TAPER ANGLE IS -1.0000 DEGREES; IT MUST LIE FROM 0 TO BELOW 90"},
        BadInput{"tension factor above 1",   18, "1 1.5",                                   "AT LINE 19: THE REDUCTION FACTOR FOR TENSION LOADING IS 1.5000; UNDER TENSION IT MUST LIE FROM 0 TO 1"},
        BadInput{"tension factor below 0",   18, "1 -0.2",                                  "AT LINE 19: THE REDUCTION FACTOR FOR TENSION LOADING IS -0.2000"},
        BadInput{"area rows decreasing",     20, "3 2\r\n0 10\r\n30 12\r\n20 14\r\n0 0",    "AT LINE 24: AREA ROW 3 LIES NEARER THE PILE HEAD THAN THE ROW BEFORE IT (20.0000 AFTER 30.0000)"},
        // Values no soil can have.
        BadInput{"depths decreasing",        11, "90 1 0.8 58 31 20 ",                      "AT LINE 14: SOIL POINT 3 LIES ABOVE THE POINT BEFORE IT (DEPTH 20.0000 AFTER 90.0000)"},
        BadInput{"negative unit weight",     9,  "0.0 1 0.8 -55 30 20 ",                    "AT LINE 10: THE EFFECTIVE UNIT WEIGHT OF SOIL POINT 1 IS -55.0000; IT CANNOT BE NEGATIVE"},
        BadInput{"negative earth pressure",  9,  "0.0 1 -0.8 55 30 20 ",                    "AT LINE 10: THE LATERAL EARTH PRESSURE COEFFICIENT OF SOIL POINT 1 IS -0.8000"},
        BadInput{"friction angle of 90",     9,  "0.0 1 0.8 55 90 20 ",                     "AT LINE 10: THE FRICTION ANGLE OF SOIL POINT 1 IS 90.0000 DEGREES; IT MUST LIE FROM 0 TO BELOW 90"},
        BadInput{"negative bearing factor",  9,  "0.0 1 0.8 55 30 -20 ",                    "AT LINE 10: THE BEARING CAPACITY FACTOR OF SOIL POINT 1 IS -20.0000"},
        BadInput{"negative blow count",      10, "0 0 0.0 -14 0.0 0.0 120 0 0 1 1 ",        "AT LINE 11: THE BLOW COUNT OF SOIL POINT 1 IS -14.0000"},
        BadInput{"negative layer qc",        10, "0 0 0.0 14 0.0 0.0 -120 0 0 1 1 ",        "AT LINE 11: THE CONE RESISTANCE QC OF SOIL POINT 1 IS -120.0000"},
        BadInput{"negative strength",        14, "0 0 -1000 600 1.5 25 0 0 0 1 1 ",         "AT LINE 15: THE UNDRAINED SHEAR STRENGTH OF SOIL POINT 3 IS -1000.0000"},
        BadInput{"negative remolded",        14, "0 0 1000 -600 1.5 25 0 0 0 1 1 ",         "AT LINE 15: THE REMOLDED SHEAR STRENGTH OF SOIL POINT 3 IS -600.0000"},
        BadInput{"negative yield ratio",     14, "0 0 1000 600 -1.5 25 0 0 0 1 1 ",         "AT LINE 15: THE YIELD STRESS RATIO OF SOIL POINT 3 IS -1.5000"},
        BadInput{"negative plasticity",      14, "0 0 1000 600 1.5 -25 0 0 0 1 1 ",         "AT LINE 15: THE PLASTICITY INDEX OF SOIL POINT 3 IS -25.0000"}));
// clang-format on

// What the interactive program may write is read: a factor of 0.7 under
// compression, area rows out of order while the table is not used.
TEST(ProjectReader, UnusedValuesAreNotRefused) {
  // Load direction 0 is compression, where a factor of 0.7 is kept, and mode 0 leaves the rows at
  // 0, 30 and 20 unchecked. The replacement supplies three rows, so the first of the base file's
  // remaining 0 0 lines serves as the critical depth record.
  auto lines = baseProject();
  lines[18] = "0 0.7";
  lines[20] = "3 0\r\n0 10\r\n30 12\r\n20 14";
  const EngineInput in = read(lines);
  EXPECT_DOUBLE_EQ(in.tensionFactor, 0.7);
  EXPECT_EQ(in.areaRows.size(), 3u);
}

// The CPT data file: points run down the profile with qc not below zero.
TEST(CptReader, RefusesDecreasingDepthsAndNegativeQc) {
  struct Row {
    const char* text;
    const char* expected;
  };
  // clang-format off
  const Row rows[] = {
      {" 1 3\r\n  1.00E+00  1.00E+02\r\n  3.00E+00  1.20E+02\r\n  2.00E+00  1.30E+02\r\n", "AT LINE 4: CPT POINT 3 LIES ABOVE THE POINT BEFORE IT (DEPTH 2.0000 AFTER 3.0000)"},
      {" 1 2\r\n  1.00E+00  1.00E+02\r\n  2.00E+00 -1.20E+02\r\n",                      "AT LINE 3: THE QC OF CPT POINT 2 IS -120.0000; IT CANNOT BE NEGATIVE"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // The project is the valid base file, so each refusal here comes from the CPT text.
    const RunOutput o = runProject(join(baseProject()), row.text);
    EXPECT_EQ(o.status, kStatusInputError) << row.expected;
    EXPECT_NE(o.report.find(row.expected), std::string::npos) << o.report.substr(o.report.rfind("ERROR"));
  }
}

TEST(CptReader, ReadsPointsAndRefusesTooMany) {
  // The header 2 2 declares two points. Depths and qc are read as written in E notation with no
  // unit change, so 3.38E+03 becomes 3380.
  const CptProfile cpt = readCptData(" 2 2\r\n  5.00E-01  3.38E+03\r\n  1.00E+00  3.75E+03\r\n", "p.cpt");
  ASSERT_EQ(cpt.depth.size(), 2u);
  EXPECT_DOUBLE_EQ(cpt.depth[1], 1.0);
  EXPECT_DOUBLE_EQ(cpt.qc[0], 3380.0);
  // A negative count gives an empty profile, not an error, while a count of 1001 throws
  // InputError.
  EXPECT_TRUE(readCptData(" 1 -3\r\n", "p.cpt").depth.empty());
  EXPECT_THROW(readCptData(" 1 1001\r\n", "p.cpt"), InputError);
  // The header declares two points but only one data line follows, so this also throws.
  EXPECT_THROW(readCptData(" 1 2\r\n 1 2\r\n", "p.cpt"), InputError);
}

}  // namespace
}  // namespace kestro
