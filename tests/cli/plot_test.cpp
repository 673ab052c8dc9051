// kestro plot, run as a user runs it: kestro starts kestro-render from its own
// folder, which draws the ten result graphs of each analysed project.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "kestro_process.h"

namespace {

using namespace kestro::testing;

// The stems "…-english-" and "…-si-" are not prefixes of each other, so the per-project picture
// counts below cannot overlap.
const std::vector<std::string> kExamples = {"pipe-sand-over-clay-english", "pipe-sand-over-clay-si"};

// Both example projects, analysed once for all the tests of the suite.
class KestroPlot : public ::testing::Test {
 protected:
  // Copies both examples into one shared folder and analyses them in a single run, so that every
  // test of the suite finds their plot data files there.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<TempDir>();
    std::vector<std::string> arguments{"run", "--quiet"};
    for (const std::string& name : kExamples) {
      copyProject(folder_->path(), fs::path(KESTRO_EXAMPLES) / (name + ".ks6d"));
      arguments.push_back((folder_->path() / (name + ".ks6d")).string());
    }
    const KestroRun run = runKestro(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  static void TearDownTestSuite() { folder_.reset(); }

  static fs::path project(const std::string& name) { return folder_->path() / (name + ".ks6d"); }

  // Null until `SetUpTestSuite`; reset in `TearDownTestSuite`, which deletes the folder.
  static std::unique_ptr<TempDir> folder_;
};
std::unique_ptr<TempDir> KestroPlot::folder_;

// The first bytes each format's files begin with.
struct FormatCase {
  std::string format;
  // Compared against the first `start.size()` bytes of each written picture.
  std::string start;
};
// Makes gtest name a failing case by its format alone.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.format; }

// Adds a parameter to the shared fixture, so all formats reuse the one analysis.
class KestroPlotFormat : public KestroPlot, public ::testing::WithParamInterface<FormatCase> {};

// Both projects are plotted into one empty output folder. A file counts for a project if its name
// starts with "<stem>-" and it has the format's extension.
TEST_P(KestroPlotFormat, WritesTheTenGraphsOfEachExample) {
  const FormatCase& c = GetParam();
  TempDir out;
  std::vector<std::string> arguments{"plot", "--out", out.path().string(), "--format", c.format};
  for (const std::string& name : kExamples) arguments.push_back(project(name).string());
  const KestroRun run = runKestro(arguments);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const std::string& name : kExamples) {
    EXPECT_NE(run.out.find(name + ".ks6d: 10 graphs written as " + c.format), std::string::npos) << run.out;
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(out.path())) {
      const std::string file = entry.path().filename().string();
      // `rfind(prefix, 0) != 0` is true exactly when the name does not start with the prefix.
      if (file.rfind(name + "-", 0) != 0 || entry.path().extension() != "." + c.format) continue;
      ++pictures;
      EXPECT_EQ(readFile(entry.path()).substr(0, c.start.size()), c.start) << file;
    }
    EXPECT_EQ(pictures, 10) << name;
  }
  // 2 examples × 10 graphs = 20, so any further file, of whatever name, fails the test.
  EXPECT_EQ(std::distance(fs::directory_iterator(out.path()), fs::directory_iterator()), 20);
}

INSTANTIATE_TEST_SUITE_P(Formats, KestroPlotFormat,
                         ::testing::Values(FormatCase{"png", "\x89PNG\r\n"}, FormatCase{"svg", "<?xml"},
                                           FormatCase{"pdf", "%PDF-"}, FormatCase{"bmp", "BM"}),
                         [](const auto& info) { return info.param.format; });

// With no --out, the pictures are written into the project's own folder, and the expected name
// shows png as the format chosen without --format. The pictures land in the shared folder, not in
// a folder of the test's own.
TEST_F(KestroPlot, PicturesGoBesideTheProjectByDefault) {
  const KestroRun run = runKestro({"plot", project(kExamples[0]).string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(folder_->path() / (kExamples[0] + "-load-settlement.png")));
}

// The project is copied but never analysed, so there is no .ks6p. It is named without its
// extension, yet the message must give the full .ks6d path and the plot data path it looked for.
TEST(KestroPlotRefusal, AProjectWithoutPlotDataFileIsNamedAndNothingIsWritten) {
  TempDir dir;
  copyProject(dir.path(), fs::path(KESTRO_EXAMPLES) / "pipe-sand-over-clay-si.ks6d");
  const auto before = folderSnapshot(dir.path());
  const std::string plot = (dir.path() / "pipe-sand-over-clay-si.ks6p").string();
  const KestroRun run = runKestro({"plot", (dir.path() / "pipe-sand-over-clay-si").string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("kestro plot: " + (dir.path() / "pipe-sand-over-clay-si.ks6d").string() +
                         ": there is no plot data file \"" + plot + "\": run the analysis first (kestro run)"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(folderSnapshot(dir.path()), before);
}

// An unsupported format is a usage error (exit 2), so the project file need not exist.
TEST(KestroPlotRefusal, AWrongCommandLineIsAUsageError) {
  const KestroRun run = runKestro({"plot", "project.ks6d", "--format", "gif"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("kestro plot: --format"), std::string::npos) << run.err;
}

// kestro alone, without kestro-render beside it, says what is missing.
TEST(KestroPlotRefusal, AMissingCompanionIsNamed) {
  // A copy of kestro is placed in a folder that holds nothing else, so no kestro-render sits
  // beside it; `owner_exec` makes sure the copy can be started. The expected exit is 127.
  TempDir dir;
  const fs::path alone = dir.path() / "kestro";
  fs::copy_file(KESTRO_CLI, alone);
  fs::permissions(alone, fs::perms::owner_exec, fs::perm_options::add);
  KestroSetting setting;
  setting.program = alone;
  const KestroRun run = runKestro({"plot", "project.ks6d"}, setting);
  EXPECT_EQ(run.exitCode, 127);
  EXPECT_NE(run.err.find("kestro: kestro-render, which carries out this command, is not installed beside kestro ("),
            std::string::npos)
      << run.err;
}

}  // namespace
