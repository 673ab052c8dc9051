// The run sequence: hand-off file, files of the run, input checks, statuses.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <map>

#include "engine_test_support.h"
#include "run.h"
#include "run_status.h"

namespace kestro {
namespace {

using namespace kestro::testing;

// A valid English project whose soil ends at `soilBottom` ft; the pile needs
// 60 ft + 2 × 24 in = 64 ft of soil.
std::string project(const std::string& soilBottom) {
  // soilBottom is written twice: as record 9, the profile depth, and as the top of the last layer,
  // which is the deepest soil point; crlf gives the whole text CRLF line ends.
  return crlf("Boundary test\nD\nJ\n1 1 4\n0 0 24 22.5 29000000 63 3\n0 0\n0 1 1 0 4 1 0\n0 0 0 1 0 0 0 0 0 \n" +
              soilBottom +
              " 0\n0.0 1 0.8 55 30 20 \n0 0 0.0 0 0.0 0.0 0 0 0 1 1 \n20 1 0.8 58 31 20 \n"
              "0 0 0.0 0 0.0 0.0 0 0 0 1 1 \n20 2 0.0 50 0.0 0.0 \n0 0 1000 600 1.5 25 0 0 0 1 1 \n" +
              soilBottom + " 2 0.0 50 0.0 0.0 \n0 0 1800 1000 1.2 25 0 0 0 1 1 \n0\n0 1\n0 0\n2 0\n0 0\n0 0\n0 0\n");
}

// Codes 0, 7, 9 and -8, unlike the 8 that runEngine passes, each return kStatusInputStop, and
// neither output file appears afterwards.
TEST(RunSequence, RequestsOtherThanEightTouchNothing) {
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), project("85"));
  for (int code : {0, 7, 9, -8}) {
    RunEnvironment env;
    env.handOffPath = f.handOff.string();
    env.consoleOut = nullptr;
    EXPECT_EQ(runAnalysis(code, env), kStatusInputStop) << code;
  }
  EXPECT_FALSE(fs::exists(f.report));
  EXPECT_FALSE(fs::exists(f.plot));
}

TEST(RunSequence, ProfileEndingExactlyAtTheRequiredDepthRuns) {
  TempDir dir;
  // 64 ft equals the required depth exactly, so the depth check must accept equality and the run
  // must proceed.
  const RunFiles f = prepareRun(dir.path(), project("64"));
  std::string console;
  EXPECT_EQ(runEngine(f.handOff, &console), kStatusOk);
  EXPECT_EQ(console.find("COMPUTATION DOES NOT PROCEED"), std::string::npos);
  EXPECT_NE(console.find("         COMPUTATION IS PROCEEDING........"), std::string::npos);
}

// The soil must reach 64 ft. When its deepest point does not, the run stops
// (status 1) with that message on the console and at the end of the report:
// computing would invent the soil below. When the points reach but the
// profile depth of the file does not, the report ends with that message.
// Either way the plot data file is emptied, never left stale.
struct ShallowCase {
  // Shown by PrintTo in the test name instead of the struct's bytes.
  const char* name;
  std::string text;
  // Exact text the report must end with.
  const char* reportTail;
  // Whether the no-soil message also reaches the console; the profile-depth case writes its
  // message only to the report.
  bool onConsole;
};

void PrintTo(const ShallowCase& c, std::ostream* os) { *os << c.name; }

// Depths are printed right-aligned in a fixed field, as in "     64.00"; every line ends in CRLF.
const char* const kNoSoilMessage =
    "\r\n\r\n\r\n          COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL INFORMATION\r\n"
    "          WAS PROVIDED AT THE DEPTH      64.00 FT.\r\n"
    "          PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE \r\n"
    "           PILE LENGTH PLUS TWO PILE DIAMETERS\r\n";
// Names both depths: the profile depth 63.99 from record 9 and the required 64.00.
const char* const kShallowProfileMessage =
    "\r\n\r\n          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   63.99 FT.\r\n"
    "          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      64.00 FT.\r\n";

// The project with its profile depth (record 9) and its deepest point apart.
std::string projectWithDepths(const std::string& recordDepth, const std::string& deepestPoint) {
  std::string text = project(deepestPoint);
  // The trailing " 0" picks out record 9, since the last layer's line continues " 2 0.0"; the
  // first match is replaced.
  const std::string record = "\r\n" + deepestPoint + " 0\r\n";
  text.replace(text.find(record), record.size(), "\r\n" + recordDepth + " 0\r\n");
  return text;
}

class ShallowSoil : public ::testing::TestWithParam<ShallowCase> {};

TEST_P(ShallowSoil, StopsTheRunWithItsMessage) {
  const ShallowCase& c = GetParam();
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), c.text);
  // Stale text is written first, so an empty plot file afterwards proves the stopped run emptied
  // it rather than leaving it untouched.
  writeFile(f.plot, "stale results of an earlier run\r\n");
  std::string console;
  EXPECT_EQ(runEngine(f.handOff, &console), kStatusInputStop);
  const std::string report = readFile(f.report);
  const std::string tail = c.reportTail;
  // Guards the substr below, which would throw if the report were shorter than the expected tail.
  ASSERT_GE(report.size(), tail.size());
  EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
  EXPECT_EQ(readFile(f.plot), "");
  EXPECT_EQ(console.find("COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL INFORMATION") != std::string::npos, c.onConsole)
      << console;
  // None of the three cases may announce that computation is proceeding.
  EXPECT_EQ(console.find("COMPUTATION IS PROCEEDING"), std::string::npos) << console;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Profiles, ShallowSoil,
    ::testing::Values(
        ShallowCase{"points and profile depth too shallow", project("63.99"),                      kNoSoilMessage,         true},
        ShallowCase{"deepest point too shallow",            projectWithDepths("85", "63.99"),    kNoSoilMessage,         true},
        ShallowCase{"profile depth too shallow",            projectWithDepths("63.99", "85"),    kShallowProfileMessage, false}));
// clang-format on

TEST(RunSequence, ReportStartsWithBannerFilesAndDate) {
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), project("85"));
  ASSERT_EQ(runEngine(f.handOff), kStatusOk);
  const std::string report = readFile(f.report);
  // The version "2014.6.8" is padded with four spaces to twelve characters; the folder line ends
  // in a slash; the date line expects midnight of January 01, 2000, not the current time.
  const std::string head = crlf(
      "     =========================================================================\n\n"
      "                      KESTRO for Windows, Version 2014.6.8    \n\n"
      "                       A Program for Analyzing the Axial Capacity \n"
      "                       and Short-term Settlement of Driven Piles \n"
      "                                 under Axial Loading. \n\n"
      "     =========================================================================\n\n\n"
      "     Path to file locations      : " +
      dir.path().string() +
      "/\n"
      "     Name of input data file     : project.ks6d\n"
      "     Name of output file         : project.ks6o\n"
      "     Name of plot output file    : project.ks6p\n\n"
      "     -------------------------------------------------------------------------\n"
      "                          Time and Date of Analysis\n"
      "     -------------------------------------------------------------------------\n\n"
      "               Date:  January 01, 2000     Time:  00:00:00\n");
  // Only the head is compared, since the rest of the report comes from the computation.
  EXPECT_EQ(report.substr(0, head.size()), head);
}

struct HandOffCase {
  const char* name;
  // Every "@" is replaced by the folder before the file is written.
  std::string text;  // "@" stands for the folder of the run
  int status;
};

class BadHandOff : public ::testing::TestWithParam<HandOffCase> {};

// Each case must return its own status, leave the report and plot file nonexistent and print
// something containing "ERROR".
TEST_P(BadHandOff, EndsTheRunWithoutWritingAFile) {
  const HandOffCase& c = GetParam();
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), project("85"));
  std::string text = c.text;
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@'))
    text.replace(at, 1, dir.path().string());
  writeFile(f.handOff, crlf(text));
  std::string console;
  EXPECT_EQ(runEngine(f.handOff, &console), c.status) << c.name;
  EXPECT_FALSE(fs::exists(f.report)) << c.name;
  EXPECT_FALSE(fs::exists(f.plot)) << c.name;
  EXPECT_NE(console.find("ERROR"), std::string::npos) << c.name << ": " << console;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadHandOff,
    ::testing::Values(HandOffCase{"line 4 not an integer",
                                  "2014.6.8\n\n\nx\n@/project.ks6d\n@/project.ks6o\n@/project.ks6p\n@/project.cpt\n",
                                  kStatusInputError},
                      HandOffCase{"line 4 with a point",
                                  "2014.6.8\n\n\n0.0\n@/project.ks6d\n@/project.ks6o\n@/project.ks6p\n@/project.cpt\n",
                                  kStatusInputError},
                      HandOffCase{"paths missing, nobody to ask", "2014.6.8\n\n\n0\n@/project.ks6d\n@/project.ks6o\n",
                                  kStatusInputError},
                      HandOffCase{"only the version", "2014.6.8\n", kStatusInputError},
                      HandOffCase{"report path too long",
                                  "2014.6.8\n\n\n0\n@/project.ks6d\n@/" + std::string(256, 'r') +
                                      ".ks6o\n@/project.ks6p\n@/project.cpt\n",
                                  kStatusInputError}));

// An output path that names an input (or the other output) is refused before
// anything is written: every file of the folder stays as it was. "@" stands
// for the folder of the run; "link.ks6d" is a second name (a hard link) of the
// project and "alias" a symbolic link to the folder.
struct SharedFileCase {
  const char* name;
  // File names relative to the folder of the run.
  const char* report;
  const char* plot;
  // Text the console message must contain; it names the role of the file that clashes.
  const char* said;  // in the console message
};

void PrintTo(const SharedFileCase& c, std::ostream* os) { *os << c.name; }

class SharedFile : public ::testing::TestWithParam<SharedFileCase> {};

TEST_P(SharedFile, IsRefusedAndNothingIsWritten) {
  const SharedFileCase& c = GetParam();
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), project("85"));
  // The hard link makes link.ks6d the same file as the project under another name, so comparing
  // path text alone would not catch it.
  fs::create_hard_link(f.project, dir.path() / "link.ks6d");
  // A symbolic link to the run folder, so alias/project.ks6d reaches the project through a
  // different path.
  fs::create_directory_symlink(dir.path(), dir.path() / "alias");
  auto at = [&](const char* name) { return (dir.path() / name).string(); };
  writeFile(f.handOff, crlf("2014.6.8\n\n\n0\n" + f.project.string() + "\n" + at(c.report) + "\n" + at(c.plot) + "\n" +
                            f.cpt.string() + "\n"));
  // Snapshot of every regular file's content; the symbolic link to the folder is not a regular
  // file and is left out.
  std::map<fs::path, std::string> before;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.is_regular_file()) before[entry.path()] = readFile(entry.path());

  std::string console;
  EXPECT_EQ(runEngine(f.handOff, &console), kStatusInputError);
  EXPECT_NE(console.find(c.said), std::string::npos) << console;
  EXPECT_NE(console.find("NOTHING WAS WRITTEN"), std::string::npos) << console;
  std::map<fs::path, std::string> after;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.is_regular_file()) after[entry.path()] = readFile(entry.path());
  // Comparing the maps also catches a newly created file, which would add a key that before lacks.
  EXPECT_EQ(after, before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Paths, SharedFile,
    ::testing::Values(
        //             case                                    report                 plot                   message
        SharedFileCase{"report is the project",                "project.ks6d",        "project.ks6p",        "THE REPORT FILE"},
        SharedFileCase{"plot file is the project",             "project.ks6o",        "project.ks6d",        "IS ALSO THE PROJECT DATA FILE"},
        SharedFileCase{"report is the CPT data file",          "project.cpt",         "project.ks6p",        "IS ALSO THE CPT DATA FILE"},
        SharedFileCase{"plot file is the CPT data file",       "project.ks6o",        "project.cpt",         "IS ALSO THE CPT DATA FILE"},
        SharedFileCase{"report and plot file are one",         "project.out",         "project.out",         "IS ALSO THE REPORT FILE"},
        SharedFileCase{"the project spelled another way",      "./project.ks6d",      "project.ks6p",        "IS ALSO THE PROJECT DATA FILE"},
        SharedFileCase{"the project under a second name",      "link.ks6d",           "project.ks6p",        "IS ALSO THE PROJECT DATA FILE"},
        SharedFileCase{"the project through a linked folder",  "project.ks6o",        "alias/project.ks6d",  "IS ALSO THE PROJECT DATA FILE"}));
// clang-format on

// A hand-off file without its paths: with somebody at the console, the run
// asks for the three files (the CPT data file is not asked for: no CPT points).
TEST(RunSequence, AsksForTheFilesWhenSomebodyIsThere) {
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), project("85"));
  // The hand-off file ends after the project path: no report, plot or CPT path.
  writeFile(f.handOff, crlf("2014.6.8\n\n\n0\n" + f.project.string() + "\n"));
  struct {
    std::string answers;
    int status;
  } cases[] = {{f.project.string() + "\n" + f.report.string() + "\n" + f.plot.string() + "\n", kStatusOk},
               {f.project.string() + "\n", kStatusInputError}};  // the input ends before the third answer
  for (const auto& c : cases) {
    // The answers go into a temporary file, rewound so the run reads them from the start as its
    // console input.
    std::FILE* in = std::tmpfile();
    std::fputs(c.answers.c_str(), in);
    std::rewind(in);
    std::FILE* out = std::tmpfile();
    RunEnvironment env;
    env.handOffPath = f.handOff.string();
    env.consoleOut = out;
    env.consoleIn = in;
    // Marks the console as interactive so the run asks for the missing paths instead of failing.
    env.consoleIsInteractive = true;
    EXPECT_EQ(runAnalysis(8, env), c.status);
    // Rewound to read back everything the run wrote to the console.
    std::rewind(out);
    std::string console;
    char buf[4096];
    for (size_t n = 0; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) console.append(buf, n);
    // The console prompt uses LF line ends, unlike the CRLF of the files.
    EXPECT_NE(console.find("\n\n       ENTER A FILE NAME FOR YOUR INPUT FILE.\n ENTER >\n"), std::string::npos)
        << console;
    std::fclose(in);
    std::fclose(out);
  }
  // Left by the first case, which answered all three questions and ran to kStatusOk.
  EXPECT_TRUE(fs::exists(f.plot));
}

TEST(RunSequence, MissingHandOffFile) {
  std::string console;
  // No file exists at this path; the run fails with an input error and names the hand-off file on
  // the console.
  EXPECT_EQ(runEngine("/nonexistent/names.dat", &console), kStatusInputError);
  EXPECT_NE(console.find("HAND-OFF FILE"), std::string::npos);
}

TEST(RunSequence, AnyVersionTextIsAccepted) {
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), project("85"));
  writeFile(f.handOff, crlf("9.9\n\n\n0\n" + f.project.string() + "\n" + f.report.string() + "\n" + f.plot.string() +
                            "\n" + f.cpt.string() + "\n"));
  EXPECT_EQ(runEngine(f.handOff), kStatusOk);
  // The version text "9.9" is printed padded to twelve characters, with nine spaces, just as
  // "2014.6.8" gets four.
  EXPECT_NE(readFile(f.report).find("Version 9.9         \r\n"), std::string::npos);
}

TEST(RunSequence, MissingProjectFileIsReportedAndEmptiesThePlotFile) {
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), project("85"));
  // With the project removed the report is still written and carries the error with the full
  // project path.
  fs::remove(f.project);
  // Stale plot content, which the failed run must empty.
  writeFile(f.plot, "stale\r\n");
  EXPECT_EQ(runEngine(f.handOff), kStatusInputError);
  const std::string report = readFile(f.report);
  EXPECT_NE(report.find(" ERROR - THE PROJECT DATA FILE " + f.project.string() + " CANNOT BE READ\r\n"),
            std::string::npos);
  EXPECT_EQ(readFile(f.plot), "");
}

TEST(RunSequence, MissingCptFileIsReported) {
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), project("85"));
  // The hand-off names a CPT data file; once it is removed, the run ends with an input error and
  // the report mentions that file.
  fs::remove(f.cpt);
  EXPECT_EQ(runEngine(f.handOff), kStatusInputError);
  EXPECT_NE(readFile(f.report).find("THE CPT DATA FILE"), std::string::npos);
}

TEST(RunSequence, MalformedProjectValueIsReportedWithFileAndLine) {
  TempDir dir;
  std::string text = project("85");
  text.replace(text.find("0 0 24 22.5"), 11, "0 0 24 2x.5");
  const RunFiles f = prepareRun(dir.path(), text);
  std::string console;
  EXPECT_EQ(runEngine(f.handOff, &console), kStatusInputError);
  // Line numbers count from 1; the message names the field and quotes the offending word exactly.
  const std::string expected = " ERROR IN INPUT FILE " + f.project.string() +
                               "\r\n AT LINE 5: EXPECTED A NUMBER FOR INTERNAL DIAMETER, FOUND \"2x.5\"\r\n";
  const std::string report = readFile(f.report);
  ASSERT_GE(report.size(), expected.size());
  // The error text ends the report; the console also quotes the offending word.
  EXPECT_EQ(report.substr(report.size() - expected.size()), expected);
  EXPECT_NE(console.find("FOUND \"2x.5\""), std::string::npos);
}

// Reading and writing never follow the locale of the host process.
TEST(RunSequence, CommaLocaleChangesNothing) {
  TempDir dir;
  const RunFiles f = prepareRun(dir.path(), project("85"));
  // First run under the locale the process starts with, as the reference output.
  ASSERT_EQ(runEngine(f.handOff), kStatusOk);
  const std::string inC = readFile(f.report) + readFile(f.plot);
  const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  bool applied = false;
  // The names are tried in order, and the short-circuit stops at the first one setlocale accepts.
  for (const char* name : commaLocales) applied = applied || std::setlocale(LC_ALL, name) != nullptr;
  // Hosts without any of these locales cannot test this and skip instead of passing silently.
  if (!applied) GTEST_SKIP() << "no comma-decimal locale is installed";
  const int status = runEngine(f.handOff);
  const std::string inComma = readFile(f.report) + readFile(f.plot);
  // Restored before the checks so later tests in the same process run under the C locale.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(status, kStatusOk);
  EXPECT_EQ(inComma, inC);
}

}  // namespace
}  // namespace kestro
