// kestro sweep and kestro report, run as a user runs them (both draw through
// kestro-render): the end points of a diameter sweep equal single runs, a
// refused variant, the user's folder untouched, refused command lines, and
// the calculation package of an analysed project.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "kestro_process.h"

namespace {

using namespace kestro::testing;

// The example project every sweep test copies; its .ks6d and .cpt are looked up under
// KESTRO_EXAMPLES by this name.
constexpr const char* kExample = "pipe-sand-over-clay-english";
// The pile record of the English example: 18 in OD, 17 in ID, total length 58 ft.
constexpr const char* kPileRecord = "0 0 18 17 29000000 58 3";

// One data line of the sweep's CSV.
struct CsvRow {
  // Fields in the CSV's column order; readCsv fills them by position, so a column added or moved
  // in the sweep's CSV shifts every field after it.
  std::string variant, od, length, status, method, penetration, capacity, note;
};

// Skips the first line as the header and splits each remaining line on every comma. A refused row
// such as "2,180,58,1,,,,note" still lands its note in the eighth field, and a line ending in
// commas loses its trailing empty fields to getline, which resize(8) restores.
std::vector<CsvRow> readCsv(const fs::path& path) {
  std::vector<CsvRow> rows;
  const std::vector<std::string> lines = splitLines(readFile(path));
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> f;
    std::string field;
    std::istringstream in(lines[i]);
    while (std::getline(in, field, ',')) f.push_back(field);
    // Pads short rows with empty strings and drops any field past the eighth, so f[7] can always
    // be read.
    f.resize(8);
    rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
  }
  return rows;
}

// The ultimate capacity at the tip by method, as kestro run --json gives it.
std::map<std::string, double> singleRun(const fs::path& dir, const std::string& pileRecord) {
  // Builds a one-off project from the example with only its pile record replaced. If kPileRecord
  // is not in the file, find returns npos and replace throws std::out_of_range, failing the test.
  std::string text = readFile(fs::path(KESTRO_EXAMPLES) / (std::string(kExample) + ".ks6d"));
  text.replace(text.find(kPileRecord), std::string(kPileRecord).size(), pileRecord);
  writeFile(dir / "single.ks6d", text);
  // Overwrite because the tests call singleRun several times in the same scratch folder; the soil
  // file is renamed to match single.ks6d.
  fs::copy_file(fs::path(KESTRO_EXAMPLES) / (std::string(kExample) + ".cpt"), dir / "single.cpt",
                fs::copy_options::overwrite_existing);
  const KestroRun run = runKestro({"run", "--json", (dir / "single.ks6d").string()});
  std::map<std::string, double> capacities;
  const auto json = nlohmann::json::parse(run.out);
  // Keys are the method names as the JSON gives them, such as "API RP 2A", not the CSV's short
  // names; the caller translates through its names map.
  for (const auto& [method, value] : json["projects"][0]["ultimateCapacity"].items()) capacities[method] = value;
  return capacities;
}

// The last row of each variant and method: the capacity at the tip.
std::map<std::string, std::map<std::string, CsvRow>> tipRows(const std::vector<CsvRow>& rows) {
  // A later row overwrites an earlier one for the same variant and method, so each entry keeps the
  // last row of that pair in the CSV. Variants sort as strings: "10" would come before "2".
  std::map<std::string, std::map<std::string, CsvRow>> tips;
  for (const CsvRow& r : rows) tips[r.variant][r.method] = r;
  return tips;
}

// dir_ is the user's folder the sweep runs in; scratch_ is a separate folder for singleRun, so the
// single runs never disturb the snapshots of dir_.
class SweepCommand : public ::testing::Test {
 protected:
  // Each test gets a fresh copy of the example, so the files one test writes never reach another.
  void SetUp() override { files_ = copyProject(dir_.path(), fs::path(KESTRO_EXAMPLES) / (std::string(kExample) + ".ks6d")); }
  TempDir dir_, scratch_;
  RunFiles files_;
};

TEST_F(SweepCommand, DiameterEndPointsEqualSingleRuns) {
  // Taken before the sweep so the comparison below proves that only the chart and its CSV were
  // added.
  const auto before = folderSnapshot(dir_.path());
  const fs::path chart = dir_.path() / "chart.svg";
  const KestroRun sweep =
      runKestro({"sweep", "-j", "2", "--od", "18,24,30", "--chart", chart.string(), files_.project.string()});
  ASSERT_EQ(sweep.exitCode, 0) << sweep.out << sweep.err;
  // 55.00 ft is the 58 ft total length less the 3 ft stick-up of the pile record.
  EXPECT_NE(sweep.out.find("OD 24 in: status 0; ultimate capacity (kip) at 55.00 ft:"), std::string::npos) << sweep.out;
  // 12 curves: 3 variants times 4 methods.
  EXPECT_NE(sweep.out.find("Chart: " + chart.string() + " (12 curves of 3 of 3 variants)"), std::string::npos)
      << sweep.out;
  // The user's folder gains the chart and its CSV, nothing else changes.
  auto after = folderSnapshot(dir_.path());
  ASSERT_TRUE(after.count("chart.svg") && after.count("chart.csv"));
  after.erase("chart.svg");
  after.erase("chart.csv");
  EXPECT_EQ(after, before);

  const auto tips = tipRows(readCsv(dir_.path() / "chart.csv"));
  ASSERT_EQ(tips.size(), 3u);
  // A pipe keeps its 0.5 in wall: OD 24 in is ID 23 in.
  const std::map<std::string, std::string> records = {
      {"1", "0 0 18 17 29000000 58 3"}, {"2", "0 0 24 23 29000000 58 3"}, {"3", "0 0 30 29 29000000 58 3"}};
  const std::map<std::string, std::string> names = {
      {"FHWA", "FHWA"}, {"USACE", "USACE"}, {"Lambda", "Revised Lambda"}, {"API", "API RP 2A"}};
  for (const auto& [variant, record] : records) {
    const std::map<std::string, double> single = singleRun(scratch_.path(), record);
    // One tip row for each of the four methods named in the names map.
    ASSERT_EQ(tips.at(variant).size(), 4u) << variant;
    for (const auto& [method, row] : tips.at(variant)) {
      EXPECT_EQ(row.status, "0");
      EXPECT_EQ(row.penetration, "55.00");
      // Both are the plot data file's F9.1 value: equal to its last digit.
      EXPECT_NEAR(std::stod(row.capacity), single.at(names.at(method)), 0.05) << variant << " " << method;
    }
  }
}

// The range 40:58:18 gives two lengths, 40 and 58, so two variants.
TEST_F(SweepCommand, LengthsEachWithTheirOwnTip) {
  const KestroRun sweep = runKestro({"sweep", "--length", "40:58:18", "-q", files_.project.string()});
  ASSERT_EQ(sweep.exitCode, 0) << sweep.out << sweep.err;
  // With no --chart, the PNG chart and its CSV are named after the project and written beside it.
  EXPECT_TRUE(fs::exists(dir_.path() / (std::string(kExample) + "-sweep.png")));
  const auto tips = tipRows(readCsv(dir_.path() / (std::string(kExample) + "-sweep.csv")));
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips.at("1").at("API").length, "40");
  EXPECT_EQ(tips.at("1").at("API").penetration, "37.00"); // 3 ft of stick-up
  // 58 ft less the 3 ft stick-up; this variant is the unchanged example, so it is checked against
  // a single run of kPileRecord.
  EXPECT_EQ(tips.at("2").at("API").penetration, "55.00");
  EXPECT_NEAR(std::stod(tips.at("2").at("API").capacity), singleRun(scratch_.path(), kPileRecord).at("API RP 2A"),
              0.05);
}

// 180 in (15 ft): the 55 ft embedded length and two diameters below it reach
// past the 80 ft soil profile; the engine stops with status 1.
TEST_F(SweepCommand, RefusedVariantInTheCsvLeftOutOfTheChart) {
  const fs::path chart = dir_.path() / "chart.png";
  const KestroRun sweep = runKestro({"sweep", "--od", "18,180", "--chart", chart.string(), files_.project.string()});
  // Exit status 1 even though the 18 in variant succeeded; the chart is still drawn from the
  // variants that ran.
  EXPECT_EQ(sweep.exitCode, 1) << sweep.out << sweep.err;
  EXPECT_NE(sweep.err.find("OD 180 in: status 1: "), std::string::npos) << sweep.err;
  EXPECT_NE(sweep.err.find("; left out of the chart"), std::string::npos) << sweep.err;
  EXPECT_NE(sweep.out.find("(4 curves of 1 of 2 variants)"), std::string::npos) << sweep.out;
  EXPECT_TRUE(fs::exists(chart));
  // Fails the test if the loop never reaches a row of variant 2, which the per-row checks alone
  // would miss.
  bool refusedRow = false;
  for (const CsvRow& r : readCsv(dir_.path() / "chart.csv")) {
    if (r.variant != "2") continue;
    refusedRow = true;
    EXPECT_EQ(r.status, "1");
    // Empty fields come from readCsv's padding of a row that has no method or capacity.
    EXPECT_EQ(r.method, "");
    EXPECT_EQ(r.capacity, "");
    EXPECT_NE(r.note.find("left out of the chart"), std::string::npos);
  }
  EXPECT_TRUE(refusedRow);
}

// name becomes the test's name in the instantiation. TooMany asks for 40 diameters and 30 lengths:
// 40 × 30 = 1200 variants, over the limit of 1000.
struct RefusedLine {
  const char* name;
  std::vector<std::string> arguments;  // PROJECT stands for the project's path
  const char* message;
};

// Reuses SweepCommand's fixture so each case has its own copied project and folder.
class SweepCommandLine : public SweepCommand, public ::testing::WithParamInterface<RefusedLine> {};

TEST_P(SweepCommandLine, RefusedBeforeAnythingIsWritten) {
  const auto before = folderSnapshot(dir_.path());
  std::vector<std::string> arguments;
  for (const std::string& a : GetParam().arguments)
    arguments.push_back(a == "PROJECT" ? files_.project.string() : a == "DIR" ? dir_.path().string() : a);
  const KestroRun sweep = runKestro(arguments);
  // Status 2 is the usage error, and the unchanged snapshot shows nothing was written first.
  EXPECT_EQ(sweep.exitCode, 2) << sweep.out << sweep.err;
  EXPECT_NE(sweep.err.find(GetParam().message), std::string::npos) << sweep.err;
  EXPECT_EQ(folderSnapshot(dir_.path()), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SweepCommandLine, ::testing::Values(
    RefusedLine{"NoValues",      {"sweep", "PROJECT"},                                  "name the values to sweep: --od, --length or both"},
    RefusedLine{"BadDiameter",   {"sweep", "--od", "18,x", "PROJECT"},                  "--od: \"x\" is not a number"},
    RefusedLine{"BadRange",      {"sweep", "--length", "60:40:5", "PROJECT"},           "--length: the range \"60:40:5\" ends below its start"},
    RefusedLine{"TooMany",       {"sweep", "--od", "1:40:1", "--length", "1:30:1", "PROJECT"}, "1200 variants; a sweep takes at most 1000"},
    RefusedLine{"ChartFormat",   {"sweep", "--od", "18", "--chart", "DIR/c.gif", "PROJECT"}, "is not a .png, .svg or .pdf file"},
    RefusedLine{"MissingProject",{"sweep", "--od", "18", "DIR/missing"},                 "does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(SweepHelp, SaysEachLengthHasItsOwnTip) {
  const KestroRun help = runKestro({"sweep", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  // The newline is part of the expected text, so the help's line wrapping must match too.
  EXPECT_NE(help.out.find("Each length is a pile of its own, run with\nits tip at that length: the rows above the tip"),
            std::string::npos)
      << help.out;
}

// ---- kestro report ---------------------------------------------------------------

class ReportCommand : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportCommand, PackageOfAnAnalysedProject) {
  TempDir dir;
  const RunFiles files = copyProject(dir.path(), fs::path(KESTRO_EXAMPLES) / (std::string(GetParam()) + ".ks6d"));
  const fs::path pdf = dir.path() / "package.pdf";
  // Asked before any run, report must fail with status 1 and create no PDF.
  const KestroRun early = runKestro({"report", files.project.string(), "--pdf", pdf.string()});
  EXPECT_EQ(early.exitCode, 1);
  EXPECT_NE(early.err.find(".ks6o does not exist: run the project first"), std::string::npos) << early.err;
  EXPECT_FALSE(fs::exists(pdf));

  ASSERT_EQ(runKestro({"run", files.project.string()}).exitCode, 0);
  const KestroRun report = runKestro({"report", files.project.string(), "--pdf", pdf.string()});
  ASSERT_EQ(report.exitCode, 0) << report.err;
  EXPECT_NE(report.out.find("calculation package " + pdf.string() + " ("), std::string::npos) << report.out;
  // rfind at position 0 succeeds only when the file starts with the PDF signature.
  EXPECT_EQ(readFile(pdf).rfind("%PDF", 0), 0u);

  // A name without .pdf is a usage error, status 2, even once the project has been analysed.
  const KestroRun wrongName = runKestro({"report", files.project.string(), "--pdf", (dir.path() / "p.txt").string()});
  EXPECT_EQ(wrongName.exitCode, 2);
  EXPECT_NE(wrongName.err.find("is not a .pdf file"), std::string::npos) << wrongName.err;
}

// Both unit systems of the same example.
INSTANTIATE_TEST_SUITE_P(Examples, ReportCommand,
                         ::testing::Values("pipe-sand-over-clay-english", "pipe-sand-over-clay-si"));

}  // namespace
