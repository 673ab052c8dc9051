// The runner's parts, without a process: the reason of a stopped run, the
// capacities read back from the plot data file, the JSON text, the placing of
// outputs and the refusal of a path the hand-off file cannot carry.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "closing_message.h"
#include "engine_test_support.h"
#include "json_summary.h"
#include "kestro_process.h"
#include "output_placement.h"
#include "project_files.h"
#include "sweep_run.h"
#include "tip_capacities.h"

namespace kestro::cli {
namespace {

using namespace kestro::testing;

// An engine console text and the one-line message expected from it.
struct MessageCase {
  const char* name;
  const char* text;
  const char* message;
};

// Lets gtest show a case by its name.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class ClosingMessageTest : public ::testing::TestWithParam<MessageCase> {};

// closingMessage keeps the last block of non-blank lines and joins it onto one line, with runs of
// spaces, tabs and line breaks collapsed to one space and the ends trimmed: "a\n\n\tb\t\tc \n"
// gives "b c". Text without a non-blank line gives an empty message.
TEST_P(ClosingMessageTest, IsTheLastBlockOnOneLine) { EXPECT_EQ(closingMessage(GetParam().text), GetParam().message); }

INSTANTIATE_TEST_SUITE_P(
    Texts, ClosingMessageTest,
    ::testing::Values(
        MessageCase{"InputStop",
                    "banner\r\n\r\n          COMPUTATION DOES NOT PROCEED BECAUSE   30.00 FT.\r\n          IS LESS\r\n",
                    "COMPUTATION DOES NOT PROCEED BECAUSE 30.00 FT. IS LESS"},
        MessageCase{"InputErrorFollowedByBlankLines",
                    "banner\r\n\r\n\r\n ERROR IN INPUT FILE a.ks6d\r\n AT LINE 5: X\r\n\r\n\r\n",
                    "ERROR IN INPUT FILE a.ks6d AT LINE 5: X"},
        MessageCase{"NoBlankLine", " ERROR - THE ANALYSIS ENDED UNEXPECTEDLY\n",
                    "ERROR - THE ANALYSIS ENDED UNEXPECTEDLY"},
        MessageCase{"Tabs", "a\n\n\tb\t\tc \n", "b c"}, MessageCase{"Empty", "", ""},
        MessageCase{"OnlyBlanks", "\r\n   \r\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Records 1 to 8 of a project data file, the fifth record running over two
// lines, as the reading rules allow; flags FHWA, API, user-specified and UWA.
constexpr const char* kProjectStart =
    "title\r\ndesigner\r\njob\r\n1 2 6\r\n0 0 18 17\r\n29000000 58 3\r\n0 0\r\n0 1 1 0 4 1 0\r\n1 0 0 1 1 0 0 0 1 \r\n";

TEST(TipCapacities, FlagsFollowTheReadingRules) {
  const auto flags = capacityMethodFlags(kProjectStart);
  ASSERT_TRUE(flags.has_value());
  // The ninth record "1 0 0 1 1 0 0 0 1" becomes nine flags, true where it holds 1, even though
  // the fifth record runs over two lines.
  EXPECT_EQ(*flags, (std::vector<bool>{true, false, false, true, true, false, false, false, true}));
  // Commas separate values too; blank lines within records are skipped.
  const auto commas =
      capacityMethodFlags("t\nd\nj\n1,2,6\n\n0,0,18,17,1,58,3\n0 0\n0 1 1 0 4 1 0\n+1,0,0,0,0,0,0,0,1\n");
  ASSERT_TRUE(commas.has_value());
  EXPECT_EQ(*commas, (std::vector<bool>{true, false, false, false, false, false, false, false, true}));
  // A file that ends after the fourth record has no flag record, so no flags are read.
  EXPECT_FALSE(capacityMethodFlags("title\r\ndesigner\r\njob\r\n1 2 6\r\n").has_value());
  // One value that is not a number refuses the whole record.
  EXPECT_FALSE(capacityMethodFlags("t\nd\nj\n1 2 6\n0 0 18 17 1 58 3\n0 0\n0 1 1 0 4 1 0\n1 x 0 1 1 0 0 0 1\n"));
}

// Two rows per block: the last row of each is the full embedded length.
std::string plotText(int blocks) {
  // In the header, the block count comes first and 2 second; the second number is the rows per
  // block that the readers index by.
  std::string text = "           " + std::to_string(blocks) + "           2           2           4\r\n";
  for (int b = 0; b < blocks; ++b) {
    text += "     0.00       0.0       0.0        0.0      0.000\r\n";
    // Block b's full-length row carries 1000 + b, plus .5, in its fourth column, the value taken
    // as that method's capacity: 1000.5 for the first block and 1003.5 for the fourth.
    text += "    16.50     900.5     " + std::to_string(100 + b) + ".0     " + std::to_string(1000 + b) +
            ".5     31.250\r\n";
  }
  return text;
}

TEST(TipCapacities, NamesTheBlocksInTheirFileOrder) {
  const std::vector<bool> flags = *capacityMethodFlags(kProjectStart);
  // Four blocks for the four selected methods.
  const auto tip = readTipCapacities(plotText(4), flags);
  ASSERT_TRUE(tip.has_value());
  EXPECT_FALSE(tip->english);
  EXPECT_EQ(tip->penetration, "16.50");
  ASSERT_EQ(tip->methods.size(), 4u);
  // The expected names follow the blocks' order in the file, with the user-specified method first.
  const char* names[] = {"User-specified", "FHWA", "API RP 2A", "UWA"};
  for (size_t m = 0; m < 4; ++m) {
    EXPECT_EQ(tip->methods[m].method, names[m]);
    EXPECT_EQ(tip->methods[m].text, std::to_string(1000 + m) + ".5");
    EXPECT_DOUBLE_EQ(tip->methods[m].value, 1000.5 + static_cast<double>(m));
  }
}

TEST(TipCapacities, ASelectedUserMethodWithoutValuesHasNoBlock) {
  // With three blocks for four selected methods, the user-specified method is taken to have
  // written none, so FHWA takes the first block.
  const auto tip = readTipCapacities(plotText(3), *capacityMethodFlags(kProjectStart));
  ASSERT_TRUE(tip.has_value());
  ASSERT_EQ(tip->methods.size(), 3u);
  EXPECT_EQ(tip->methods[0].method, "FHWA");
}

TEST(TipCapacities, RefusesWhatIsNotACompletePlotFile) {
  const std::vector<bool> flags = *capacityMethodFlags(kProjectStart);
  EXPECT_FALSE(readTipCapacities(plotText(2), flags).has_value()) << "two blocks cannot name four methods";
  EXPECT_FALSE(readTipCapacities("", flags).has_value());
  std::string cut = plotText(4);
  // Cutting at the last full-length row leaves the fourth block without its final row.
  cut.resize(cut.rfind("    16.50"));
  EXPECT_FALSE(readTipCapacities(cut, flags).has_value());
}

TEST(JsonString, EscapesAndKeepsUtf8) {
  EXPECT_EQ(jsonString("a\"b\\c"), R"("a\"b\\c")");
  EXPECT_EQ(jsonString("l\nr\rt\t\x01"), R"("l\nr\rt\t\u0001")");
  EXPECT_EQ(jsonString("Böschung"), "\"Böschung\"");
  EXPECT_EQ(jsonString("a\xff"
                       "b\xc3"),
            R"("a\ufffdb\ufffd")");
  EXPECT_EQ(jsonString("\xed\xa0\x80"), R"("\ufffd\ufffd\ufffd")") << "a UTF-16 surrogate is not valid UTF-8";
}

TEST(OutputPlacement, ReplacesInPlaceKeepingThePermissions) {
  TempDir dir;
  writeFile(dir.path() / "new.ks6o", "new report");
  writeFile(dir.path() / "new.ks6p", "new plot");
  writeFile(dir.path() / "p.ks6o", "old report");
  ::chmod((dir.path() / "p.ks6o").c_str(), 0640);
  fs::create_directory(dir.path() / "out");
  OutputPlacement placement;
  ASSERT_EQ(placement.stage(dir.path() / "new.ks6o", dir.path() / "p.ks6o"), "");
  ASSERT_EQ(placement.stage(dir.path() / "new.ks6p", dir.path() / "out" / "p.ks6p"), "");
  EXPECT_EQ(readFile(dir.path() / "p.ks6o"), "old report") << "nothing is replaced before commit";
  ASSERT_EQ(placement.commit(), "");
  EXPECT_EQ(readFile(dir.path() / "p.ks6o"), "new report");
  EXPECT_EQ(readFile(dir.path() / "out" / "p.ks6p"), "new plot");
  EXPECT_EQ(fs::status(dir.path() / "p.ks6o").permissions(), fs::perms(0640));
  // umask can only be read by setting it, so the old mask is put back at once.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  // A file placed where none existed gets the default mode 0666 less the umask.
  EXPECT_EQ(fs::status(dir.path() / "out" / "p.ks6p").permissions(), fs::perms(0666 & ~mask));
  // Five entries: new.ks6o, new.ks6p, p.ks6o, the out folder and out/p.ks6p. The staged sources
  // stay in place.
  EXPECT_EQ(folderSnapshot(dir.path()).size(), 5u) << "a temporary file is left";
}

TEST(OutputPlacement, WhenOneFileCannotBePlacedNoneIs) {
  TempDir dir;
  writeFile(dir.path() / "new.ks6o", "new report");
  writeFile(dir.path() / "p.ks6o", "old report");
  {
    OutputPlacement placement;
    ASSERT_EQ(placement.stage(dir.path() / "new.ks6o", dir.path() / "p.ks6o"), "");
    // Staging into a folder that does not exist fails, and the message names that folder.
    const std::string problem = placement.stage(dir.path() / "new.ks6o", dir.path() / "missing" / "p.ks6p");
    EXPECT_NE(problem.find((dir.path() / "missing").string()), std::string::npos) << problem;
  }  // not committed: the staged copy is removed
  EXPECT_EQ(readFile(dir.path() / "p.ks6o"), "old report");
  // Two entries remain, new.ks6o and the untouched p.ks6o, once the earlier staging has been
  // undone.
  EXPECT_EQ(folderSnapshot(dir.path()).size(), 2u) << "a temporary file is left";
}

TEST(ProjectRefusal, APathWithANulCharacterIsRefused) {
  // A NUL cannot come from the command line; a script building names could
  // still hand one to the runner's parts.
  ProjectFiles files = projectFiles("p.ks6d", {});
  // The explicit length 8 keeps the NUL in the string; the constructor from a bare character
  // pointer would stop at it and give "p".
  files.name = std::string("p\0q.ks6d", 8);
  EXPECT_NE(projectRefusal(files, true).find("holds a NUL character"), std::string::npos);
}

}  // namespace
}  // namespace kestro::cli

// The plan file kestro-render writes for kestro sweep: a units line, then
// number, diameter, length, label and file name per variant, TAB between.
struct PlanCase {
  const char* name;
  const char* text;
  bool readable;
  // The number of variants expected when the text is read.
  size_t variants;
};

class SweepPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(SweepPlanTest, ReadOrRefused) {
  // The cases show what is required. The first line must give the units. Every variant needs all
  // five tab-separated fields, though the diameter or the length may be empty. A file name with a
  // folder, such as "../pile.ks6d", or a number that is not a number, refuses the whole plan.
  const auto plan = kestro::cli::parseSweepPlan(GetParam().text);
  ASSERT_EQ(plan.has_value(), GetParam().readable);
  if (plan) {
    // Variants are only counted when the plan was read.
    EXPECT_EQ(plan->size(), GetParam().variants);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SweepPlanTest, ::testing::Values(
    PlanCase{"TwoVariants",  "units\t1\n1\t24\t\tOD 24 in\tvariant-0001.ks6d\n2\t30\t\tOD 30 in\tvariant-0002.ks6d\n", true, 2},
    PlanCase{"LengthOnly",   "units\t2\n1\t\t18.5\tL 18.5 m\tvariant-0001.ks6d\n",                                      true, 1},
    PlanCase{"NoUnits",      "1\t24\t\tOD 24 in\tvariant-0001.ks6d\n",                                                  false, 0},
    PlanCase{"FieldMissing", "units\t1\n1\t24\tOD 24 in\tvariant-0001.ks6d\n",                                          false, 0},
    PlanCase{"FileInFolder", "units\t1\n1\t24\t\tOD 24 in\t../pile.ks6d\n",                                             false, 0},
    PlanCase{"BadNumber",    "units\t1\nx\t24\t\tOD 24 in\tvariant-0001.ks6d\n",                                        false, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(SweepChartPath, DefaultBesideTheProjectAndFormatsChecked) {
  std::string problem;
  kestro::cli::SweepOptions options;
  // Without --chart, the chart goes beside the project as its stem plus "-sweep.png".
  EXPECT_EQ(kestro::cli::sweepChartPath(options, "/tmp/pile.ks6d", problem), "/tmp/pile-sweep.png");
  options.chart = "/tmp/c.SVG";
  // The extension check ignores case, so .SVG passes.
  EXPECT_EQ(kestro::cli::sweepChartPath(options, "/tmp/pile.ks6d", problem), "/tmp/c.SVG");
  options.chart = "/tmp/c.csv";
  // A refused path comes back empty, with the reason in problem.
  EXPECT_EQ(kestro::cli::sweepChartPath(options, "/tmp/pile.ks6d", problem), "");
  EXPECT_EQ(problem, "--chart: /tmp/c.csv is not a .png, .svg or .pdf file");
  options.chart = "/no-such-folder/c.png";
  EXPECT_EQ(kestro::cli::sweepChartPath(options, "/tmp/pile.ks6d", problem), "");
  // The chart's folder must already exist; it is not created.
  EXPECT_EQ(problem, "--chart: the folder /no-such-folder does not exist");
}
