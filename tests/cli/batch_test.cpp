// Batches as a script runs them: the same results with one or two workers,
// the JSON summary, the outputs of a direct engine run, check, --out, --cpt,
// the quiet and verbose modes and the usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "kestro_process.h"
#include "runner/version.h"

namespace kestro::testing {
namespace {

// Each golden project is a .ks6d with its expected .ks6o report and .ks6p plot file beside it.
const fs::path kGolden = fs::path(KESTRO_TEST_DATA) / "golden";
const std::vector<std::string> kGoldenProjects = {
    "api-open-pipe-end-section-english", "closed-tension-user-area-table-si",    "cpt-methods-layer-qc-tension-english",
    "cpt-methods-open-pipe-si",          "three-methods-tapered-timber-english", "three-methods-tension-si"};

// The golden projects, the two examples and a project whose soil is too
// shallow for its pile, copied into `dir`; their names in that order.
std::vector<std::string> batchFolder(const fs::path& dir) {
  std::vector<std::string> names;
  for (const std::string& p : kGoldenProjects) {
    copyProject(dir, kGolden / (p + ".ks6d"));
    names.push_back(p + ".ks6d");
  }
  for (const char* p : {"pipe-sand-over-clay-english", "pipe-sand-over-clay-si"}) {
    copyProject(dir, fs::path(KESTRO_EXAMPLES) / (std::string(p) + ".ks6d"));
    names.push_back(std::string(p) + ".ks6d");
  }
  std::string shallow = readFile(dir / "pipe-sand-over-clay-english.ks6d");
  // The replaced text is 8 characters, counting its two CRLFs. The 30 it puts in makes the deepest
  // soil profile 30.00 ft, short of the 58.00 ft the pile needs, so the engine stops with
  // COMPUTATION DOES NOT PROCEED. If the text is not found, find gives npos and replace throws
  // std::out_of_range.
  shallow.replace(shallow.find("\r\n80 0\r\n"), 8, "\r\n30 0\r\n");
  writeFile(dir / "shallow.ks6d", shallow);
  names.push_back("shallow.ks6d");
  // fs::remove does not fail when names.dat is absent. Either way, the folder ends up without one.
  fs::remove(dir / "names.dat");
  return names;
}

// Takes the prefix by value so it can be extended in place and returned, e.g. {"run", "-j", "1"}
// followed by the nine project names.
std::vector<std::string> withArguments(std::vector<std::string> arguments, const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// The reports (without their date line) and plot data files of a folder.
std::map<std::string, std::string> outputs(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string ext = entry.path().extension().string();
    // Keyed by file name alone, so maps taken from two runs in one folder compare directly. The
    // date line is dropped because it differs between runs.
    if (ext == ".ks6o") files[entry.path().filename().string()] = withoutDateLine(readFile(entry.path()));
    if (ext == ".ks6p") files[entry.path().filename().string()] = readFile(entry.path());
  }
  return files;
}

// The summary's totals do not depend on the order in which projects finished.
std::string summaryOf(const std::string& out) { return out.substr(out.find("Summary: ")); }

std::vector<std::string> sortedStatusLines(const std::string& out) {
  // With two workers the status lines come in completion order, so only their sorted lists are
  // comparable.
  std::vector<std::string> lines = splitLines(out.substr(0, out.find("Summary: ")));
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST(Batch, OneAndTwoWorkersGiveTheSameReportsAndSummary) {
  TempDir dir, tmp;
  const std::vector<std::string> names = batchFolder(dir.path());
  const KestroRun one = runKestro(withArguments({"run", "-j", "1"}, names), {dir.path(), tmp.path(), {}});
  const auto outputsOfOne = outputs(dir.path());
  // The first run's outputs are removed before the second run, so every file the second comparison
  // sees must come from the second run.
  for (const auto& [name, text] : outputsOfOne) fs::remove(dir.path() / name);
  const KestroRun two = runKestro(withArguments({"run", "-j", "2"}, names), {dir.path(), tmp.path(), {}});

  // Exit code 1 because shallow.ks6d fails while the eight others go through.
  EXPECT_EQ(one.exitCode, 1) << one.out << one.err;
  EXPECT_EQ(two.exitCode, 1) << two.out << two.err;
  EXPECT_EQ(outputs(dir.path()), outputsOfOne);
  // Each of the nine projects leaves a report and a plot file, shallow.ks6d included: 2 × 9 = 18
  // files.
  EXPECT_EQ(outputsOfOne.size(), 2 * names.size());
  EXPECT_EQ(summaryOf(two.out), summaryOf(one.out));
  EXPECT_EQ(sortedStatusLines(two.out), sortedStatusLines(one.out));
  EXPECT_NE(summaryOf(one.out).find("Summary: 9 projects, 8 went through, 1 failed\n  shallow.ks6d: status 1: "
                                    "COMPUTATION DOES NOT PROCEED"),
            std::string::npos)
      << one.out;
  // After the batch, the runner's private folder is left empty.
  EXPECT_TRUE(fs::is_empty(tmp.path()));
}

// The runner lets the engine write into its private folder and then moves the
// files beside the project: the report must still be the one a direct run
// writes. The golden files were written by direct runs (their folder line
// reads "./", their date is fixed) and their key values checked by hand
// (golden_run_test.cpp).
TEST(Batch, ReportsAndPlotFilesAreThoseOfADirectRun) {
  TempDir dir, tmp;
  std::vector<std::string> names = batchFolder(dir.path());
  // resize keeps the first six names, the golden projects. The examples and shallow.ks6d are
  // dropped, so every run must go through.
  names.resize(kGoldenProjects.size());
  const KestroRun run = runKestro(withArguments({"run", "-j", "2"}, names), {dir.path(), tmp.path(), {}});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const std::string& p : kGoldenProjects) {
    const std::string report = readFile(dir.path() / (p + ".ks6o"));
    // Once moved beside the project, the report still names the project's folder, not the private
    // folder the engine wrote into.
    EXPECT_NE(report.find("Path to file locations      : " + dir.path().string() + "/\r\n"), std::string::npos) << p;
    EXPECT_NE(report.find("Name of output file         : " + p + ".ks6o\r\n"), std::string::npos) << p;
    EXPECT_NE(report.find("Name of plot output file    : " + p + ".ks6p\r\n"), std::string::npos) << p;
    // maskFolderLine makes the folder line comparable with the golden "./" line.
    EXPECT_EQ(withoutDateLine(maskFolderLine(report)), withoutDateLine(readFile(kGolden / (p + ".ks6o")))) << p;
    EXPECT_EQ(readFile(dir.path() / (p + ".ks6p")), readFile(kGolden / (p + ".ks6p"))) << p;
  }
}

// The fifth value of the last line of every method block: the capacity at the
// full embedded length, read independently of the runner.
std::vector<double> tipCapacitiesOfPlotFile(const fs::path& plot) {
  const std::vector<std::string> lines = splitLines(readFile(plot));
  std::istringstream header(lines.at(0));
  int blocks = 0, rows = 0;
  header >> blocks >> rows;
  std::vector<double> capacities;
  for (int b = 1; b <= blocks; ++b) {
    std::istringstream last(lines.at(static_cast<size_t>(b * rows)));
    double penetration, friction, bearing, capacity;
    last >> penetration >> friction >> bearing >> capacity;
    capacities.push_back(capacity);
  }
  return capacities;
}

TEST(Batch, JsonHoldsTheCapacitiesOfThePlotFiles) {
  TempDir dir, tmp;
  std::vector<std::string> names = batchFolder(dir.path());
  // missing.ks6d does not exist. It becomes a tenth project, refused before any run.
  names.push_back("missing.ks6d");
  const KestroRun run = runKestro(withArguments({"run", "--json", "-j", "2"}, names), {dir.path(), tmp.path(), {}});
  EXPECT_EQ(run.exitCode, 1);
  const auto doc = nlohmann::ordered_json::parse(run.out);  // throws when it is not one JSON document
  EXPECT_EQ(doc["command"], "run");
  EXPECT_EQ(doc["version"], std::string(runner::kVersionText));
  EXPECT_EQ(doc["interrupted"], false);
  // 10 projects: the nine from batchFolder plus missing. The 2 failures are shallow.ks6d and
  // missing.ks6d.
  EXPECT_EQ(doc["summary"]["projects"], 10);
  EXPECT_EQ(doc["summary"]["wentThrough"], 8);
  EXPECT_EQ(doc["summary"]["failed"], 2);
  ASSERT_EQ(doc["projects"].size(), 10u);

  for (const auto& p : doc["projects"]) {
    const std::string name = p["name"];
    EXPECT_EQ(p["project"], (dir.path() / name).string());
    // Failed projects have no capacities to compare.
    if (p["status"] != 0) continue;
    EXPECT_EQ(p["report"], (dir.path() / fs::path(name).replace_extension(".ks6o")).string());
    const std::vector<double> expected = tipCapacitiesOfPlotFile(p["plot"].get<std::string>());
    std::vector<double> capacities;
    // ordered_json keeps the methods in the order the runner wrote them, which must be the order
    // of the plot file's blocks.
    for (const auto& [method, value] : p["ultimateCapacity"].items()) capacities.push_back(value);
    EXPECT_EQ(capacities, expected) << name;
  }

  // The English example by name: the last rows of the four tables of its
  // report (skin friction plus end bearing: 249.1 + 35.4, 174.8 + 35.4,
  // 202.7 + 35.4, 178.0 + 35.4 kips at 55 ft).
  const auto& english = doc["projects"][6];
  EXPECT_EQ(english["name"], "pipe-sand-over-clay-english.ks6d");
  EXPECT_EQ(english["forceUnit"], "kip");
  EXPECT_EQ(english["lengthUnit"], "ft");
  EXPECT_EQ(english["tipPenetration"], 55.0);
  // Comparing the dump also checks the key order and the one-decimal values exactly as written.
  EXPECT_EQ(english["ultimateCapacity"].dump(),
            R"({"FHWA":284.5,"USACE":210.2,"Revised Lambda":238.1,"API RP 2A":213.5})");

  const auto& shallow = doc["projects"][8];
  EXPECT_EQ(shallow["status"], 1);
  EXPECT_NE(shallow["message"].get<std::string>().find("COMPUTATION DOES NOT PROCEED"), std::string::npos);
  // The engine leaves a report even for shallow.ks6d, as the 18 files of the first test show, so
  // its path is given.
  EXPECT_EQ(shallow["report"], (dir.path() / "shallow.ks6o").string());
  EXPECT_FALSE(shallow.contains("ultimateCapacity"));
  const auto& missing = doc["projects"][9];
  // Status 10 marks a project that was not run; it has no output paths.
  EXPECT_EQ(missing["status"], 10);
  EXPECT_TRUE(missing["report"].is_null());
  EXPECT_TRUE(missing["plot"].is_null());
  // Failed projects are still named on standard error.
  EXPECT_NE(run.err.find("shallow.ks6d: status 1: COMPUTATION DOES NOT PROCEED"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("missing.ks6d: status 10: not run"), std::string::npos) << run.err;
}

TEST(Batch, CheckWritesNothingBesideTheProjects) {
  TempDir dir, tmp;
  const std::vector<std::string> names = batchFolder(dir.path());
  // The snapshot shows any file that check adds, removes or changes.
  const auto before = folderSnapshot(dir.path());
  const KestroRun run = runKestro(withArguments({"check", "-j", "2"}, names), {dir.path(), tmp.path(), {}});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(folderSnapshot(dir.path()), before);
  EXPECT_TRUE(fs::is_empty(tmp.path()));
  EXPECT_NE(run.out.find("pipe-sand-over-clay-si.ks6d: status 0; passes the input checks\n"), std::string::npos);
  EXPECT_NE(run.out.find("shallow.ks6d: status 1: COMPUTATION DOES NOT PROCEED"), std::string::npos);
  EXPECT_EQ(run.out.find("report"), std::string::npos) << "no report is named: none is written";
  EXPECT_NE(run.out.find("Summary: 9 projects, 8 passed the input checks, 1 failed"), std::string::npos) << run.out;
  // The name is given without .ks6d, which the runner accepts and completes, as the messages of
  // the quiet test show.
  const KestroRun good = runKestro({"check", "pipe-sand-over-clay-si"}, {dir.path(), tmp.path(), {}});
  EXPECT_EQ(good.exitCode, 0) << good.out << good.err;
}

TEST(Batch, OutFolderAndExplicitCptFile) {
  TempDir dir, tmp;
  const std::string project = "cpt-methods-open-pipe-si";
  copyProject(dir.path(), kGolden / (project + ".ks6d"));
  fs::create_directories(dir.path() / "cone" / "results");
  // The data file is moved and renamed, so only --cpt can lead the run to it.
  fs::rename(dir.path() / (project + ".cpt"), dir.path() / "cone" / "sounding.cpt");
  fs::remove(dir.path() / "names.dat");
  const auto before = folderSnapshot(dir.path());
  const KestroRun run =
      runKestro({"run", "--cpt", "cone/sounding.cpt", "--out", "cone/results", project}, {dir.path(), tmp.path(), {}});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const fs::path results = dir.path() / "cone" / "results";
  // Only the two outputs were added, in the out folder; with the CPT data
  // file named explicitly the run is the golden one.
  auto after = folderSnapshot(dir.path());
  // erase returns 1 for each key that is present, so 2 means both outputs are in cone/results.
  // Without them, the snapshot must equal the one taken before.
  EXPECT_EQ(after.erase("cone/results/" + project + ".ks6o") + after.erase("cone/results/" + project + ".ks6p"), 2u);
  EXPECT_EQ(after, before);
  EXPECT_EQ(withoutDateLine(maskFolderLine(readFile(results / (project + ".ks6o")))),
            withoutDateLine(readFile(kGolden / (project + ".ks6o"))));
  EXPECT_EQ(readFile(results / (project + ".ks6p")), readFile(kGolden / (project + ".ks6p")));
}

TEST(Batch, QuietStillGivesTheReasonOfEachFailure) {
  TempDir dir, tmp;
  batchFolder(dir.path());
  const KestroRun run =
      runKestro({"run", "-q", "pipe-sand-over-clay-si", "shallow", "missing"}, {dir.path(), tmp.path(), {}});
  EXPECT_EQ(run.exitCode, 1);
  // -q silences standard output entirely, while failures still reach standard error.
  EXPECT_EQ(run.out, "");
  const std::vector<std::string> lines = splitLines(run.err);
  // Two lines, one for each failing project; the SI example goes through and adds none.
  ASSERT_EQ(lines.size(), 2u) << run.err;
  // A project refused is known at once; its line comes before those of the runs.
  // No report exists for it: its line names none.
  EXPECT_EQ(lines[0], "missing.ks6d: status 10: not run, the project data file \"" +
                          (dir.path() / "missing.ks6d").string() + "\" does not exist");
  // 30.00 ft is the profile that batchFolder shortened, and 58.00 ft is what the pile needs.
  EXPECT_EQ(lines[1],
            "shallow.ks6d: status 1: COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE 30.00 FT. "
            "IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER 58.00 FT.; report " +
                (dir.path() / "shallow.ks6o").string());
  const KestroRun good = runKestro({"run", "-q", "pipe-sand-over-clay-si"}, {dir.path(), tmp.path(), {}});
  EXPECT_EQ(good.exitCode, 0);
  // A quiet run that goes through prints nothing on either stream.
  EXPECT_EQ(good.out + good.err, "");
}

TEST(Batch, TheEngineConsoleOnlyWithVerbose) {
  TempDir dir, tmp;
  batchFolder(dir.path());
  const KestroRun plain = runKestro({"run", "pipe-sand-over-clay-si"}, {dir.path(), tmp.path(), {}});
  // Without --verbose, the engine's console text is not passed on.
  EXPECT_EQ(plain.err.find("COMPUTATION IS PROCEEDING"), std::string::npos) << plain.err;
  const KestroRun verbose = runKestro({"run", "--verbose", "pipe-sand-over-clay-si"}, {dir.path(), tmp.path(), {}});
  EXPECT_NE(verbose.err.find("KESTRO for Windows, Version"), std::string::npos) << verbose.err;
  EXPECT_NE(verbose.err.find("COMPUTATION IS PROCEEDING"), std::string::npos) << verbose.err;
  // --verbose changes only standard error.
  EXPECT_EQ(plain.out, verbose.out);
}

// One command line, with the exit code it must give and a text its output must contain.
struct UsageCase {
  const char* name;
  std::vector<std::string> arguments;
  int exitCode;
  const char* message;  // on standard error, or on standard output for --version
};

// Lets gtest show a case by its name in failure messages.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class UsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageTest, NamesWhatIsWrong) {
  const UsageCase& c = GetParam();
  TempDir dir;
  const KestroRun run = runKestro(c.arguments, {dir.path(), {}, {}});
  EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
  // Help and version go to standard output with exit code 0; usage errors go to standard error.
  EXPECT_NE((c.exitCode == 0 ? run.out : run.err).find(c.message), std::string::npos) << run.out << run.err;
  // Neither a usage error nor the help writes anything into the folder it was given.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// The last argument names each instance after its case, e.g.
// CommandLines/UsageTest.NamesWhatIsWrong/NoWorkers.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageTest,
    ::testing::Values(
        UsageCase{"UnknownCommand", {"foo"}, 2, "kestro: unknown command \"foo\"; the commands are run, check and plot"},
        UsageCase{"NoCommand", {}, 2, "kestro: name a command: run, check or plot"},
        UsageCase{"UnknownOption", {"run", "-v", "x"}, 2, "kestro run: The following argument was not expected: -v"},
        UsageCase{"NoProject", {"run"}, 2, "kestro run: PROJECT is required"},
        UsageCase{"NoWorkers", {"run", "-j", "0", "x"}, 2, "--jobs"},
        UsageCase{"OutFolderMissing", {"run", "--out", "no-such-folder", "x"}, 2, "no-such-folder"},
        UsageCase{"CptFileMissing", {"check", "--cpt", "no-such.cpt", "x"}, 2, "no-such.cpt"},
        UsageCase{"OutWithCheck",
                  {"check", "--out", ".", "x"},
                  2,
                  "kestro check: The following argument was not expected: --out"},
        UsageCase{"QuietAndVerbose", {"run", "-q", "--verbose", "x"}, 2, "--quiet and --verbose"},
        UsageCase{"Help", {"run", "--help"}, 0, "Exit codes: 0 every project went through"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Usage, VersionIsTheProjectVersion) {
  const KestroRun run = runKestro({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  // Exactly one line, with nothing after the version but a newline.
  EXPECT_EQ(run.out, "kestro " + std::string(runner::kVersionText) + "\n");
}

}  // namespace
}  // namespace kestro::testing
