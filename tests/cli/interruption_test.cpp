// A batch interrupted by a signal, and worker processes that fail: no report
// or plot data file is ever left half written, nothing is left in the private
// folder, and the lines of the finished projects are already out.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine_test_support.h"
#include "kestro_process.h"

namespace kestro::testing {
namespace {

// Waits (politely) until `ready` or about two minutes have passed.
template <typename Ready>
bool waitUntil(Ready ready) {
  for (int i = 0; i < 2400; ++i) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

size_t countFiles(const fs::path& dir, const std::string& extension) {
  size_t n = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) n += entry.path().extension() == extension ? 1 : 0;
  return n;
}

TEST(Interruption, SigtermInTheMiddleOfABatchLeavesNoPartialFile) {
  TempDir dir, tmp, capture;
  // Expected outputs: a direct engine run of the same project.
  const fs::path source = fs::path(KESTRO_TEST_DATA) / "forty-layers-all-methods.ks6d";
  const RunFiles reference = copyProject(capture.path(), source);
  ASSERT_EQ(runEngine(reference.handOff), 0);
  const std::string expectedReport = withoutDateLine(maskFolderLine(readFile(reference.report)));
  const std::string expectedPlot = readFile(reference.plot);

  // Many copies, each in a folder of its own, so that the reports differ only
  // in their folder line.
  std::vector<std::string> arguments{"run", "-j", "2"};
  constexpr int kCopies = 150;
  for (int i = 0; i < kCopies; ++i) {
    const fs::path folder = dir.path() / ("copy" + std::to_string(i));
    fs::create_directory(folder);
    copyProject(folder, source);
    fs::remove(folder / "names.dat");
    arguments.push_back(fs::path(folder.filename() / source.filename()).string());
  }
  const fs::path out = capture.path() / "out", err = capture.path() / "err";
  const pid_t pid = startKestro(arguments, {dir.path(), tmp.path(), {}}, out, err);
  ASSERT_TRUE(waitUntil([&] { return countFiles(dir.path(), ".ks6o") >= 3; }));
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  ASSERT_EQ(waitForExit(pid), 143) << readFile(err);

  const size_t finished = countFiles(dir.path(), ".ks6o");
  EXPECT_LT(finished, static_cast<size_t>(kCopies)) << "the batch ended before the signal; the test proves nothing";
  for (int i = 0; i < kCopies; ++i) {
    const fs::path folder = dir.path() / ("copy" + std::to_string(i));
    const auto files = folderSnapshot(folder);
    if (files.size() == 2) continue;  // not run: the project and its CPT data file, nothing else
    ASSERT_EQ(files.size(), 4u) << folder << ": a partial or temporary file is left";
    const std::string stem = source.stem().string();
    EXPECT_EQ(withoutDateLine(maskFolderLine(files.at(stem + ".ks6o"))), expectedReport) << folder;
    EXPECT_EQ(files.at(stem + ".ks6p"), expectedPlot) << folder;
  }
  EXPECT_TRUE(fs::is_empty(tmp.path())) << "the private folder was left behind";
  // Every finished project's line was out before the runner ended.
  size_t lines = 0;
  for (const std::string& line : splitLines(readFile(out))) lines += line.find(": status 0; ") != std::string::npos;
  EXPECT_EQ(lines, finished);
  EXPECT_NE(readFile(err).find("kestro: interrupted by SIGTERM after"), std::string::npos) << readFile(err);
}

// Two runners writing the same report at once, while the report is read over
// and over: every reading is the former report or a complete new one.
TEST(ConcurrentRuns, AReportIsAlwaysWholeWhileTwoRunsWriteIt) {
  TempDir dir, tmp, capture;
  const fs::path source = fs::path(KESTRO_TEST_DATA) / "forty-layers-all-methods.ks6d";
  const RunFiles f = copyProject(dir.path(), source);
  fs::remove(f.handOff);
  ASSERT_EQ(runKestro({"run", f.project.string()}, {{}, tmp.path(), {}}).exitCode, 0);
  const std::string expected = withoutDateLine(readFile(f.report));
  ASSERT_GT(expected.size(), 100000u);

  size_t readings = 0;
  for (int round = 0; round < 5; ++round) {
    pid_t pids[2];
    for (int i = 0; i < 2; ++i) {
      const fs::path out = capture.path() / ("out" + std::to_string(i));
      pids[i] = startKestro({"run", f.project.string()}, {{}, tmp.path(), {}}, out, out);
    }
    bool running = true;
    while (running) {
      const std::string report = readFile(f.report);
      ASSERT_EQ(withoutDateLine(report), expected) << "a report read while it was written";
      ++readings;
      int status = 0;
      running = ::waitpid(pids[0], &status, WNOHANG) == 0 || ::waitpid(pids[1], &status, WNOHANG) == 0;
    }
    for (pid_t pid : pids) waitForExit(pid);
  }
  EXPECT_GT(readings, 10u);
  EXPECT_EQ(folderSnapshot(dir.path()).size(), 4u) << "a temporary file is left";
}

// A copy of kestro beside the stand-in engine library (stand_in_engine.cpp),
// or beside no engine library at all.
fs::path programWithStandIn(const fs::path& dir, bool withEngine) {
  fs::create_directory(dir / "bin");
  fs::copy_file(KESTRO_CLI, dir / "bin" / "kestro");
  if (withEngine) fs::copy_file(KESTRO_STAND_IN_ENGINE, dir / "bin" / "KESTRO2014_DLL.so");
  return dir / "bin" / "kestro";
}

struct SignalCase {
  const char* name;
  int signal;
  int exitCode;
  const char* message;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class SignalTest : public ::testing::TestWithParam<SignalCase> {};

// The stand-in engine never returns for the project "hang": the runner must
// end the run in progress itself.
TEST_P(SignalTest, EndsTheRunInProgress) {
  const SignalCase& c = GetParam();
  TempDir dir, tmp, capture;
  const fs::path program = programWithStandIn(capture.path(), true);
  writeFile(dir.path() / "hang.ks6d", "any project\r\n");
  writeFile(dir.path() / "hang.ks6o", "the report of an earlier run\r\n");
  const auto before = folderSnapshot(dir.path());
  const fs::path out = capture.path() / "out", err = capture.path() / "err";
  const pid_t pid = startKestro({"run", "missing", "hang"}, {dir.path(), tmp.path(), program}, out, err);
  // The run is in progress once the job folder holds the hand-off file.
  ASSERT_TRUE(waitUntil([&] {
    for (const auto& entry : fs::recursive_directory_iterator(tmp.path()))
      if (entry.path().filename() == "names.dat") return true;
    return false;
  }));
  ASSERT_EQ(::kill(pid, c.signal), 0);
  EXPECT_EQ(waitForExit(pid), c.exitCode);
  EXPECT_NE(readFile(err).find(c.message), std::string::npos) << readFile(err);
  EXPECT_EQ(folderSnapshot(dir.path()), before);
  EXPECT_TRUE(fs::is_empty(tmp.path()));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest,
                         ::testing::Values(SignalCase{"Sigint", SIGINT, 130, "interrupted by SIGINT after 1 of 2"},
                                           SignalCase{"Sigterm", SIGTERM, 143, "interrupted by SIGTERM after 1 of 2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkerFailure, AWorkerThatDiesCostsOnlyItsOwnRun) {
  TempDir dir, tmp, capture;
  const fs::path program = programWithStandIn(capture.path(), true);
  for (const char* name : {"good1.ks6d", "crash.ks6d", "good2.ks6d"}) writeFile(dir.path() / name, "any project\r\n");
  writeFile(dir.path() / "crash.ks6o", "the report of an earlier run\r\n");
  const KestroRun run = runKestro({"run", "good1", "crash", "good2"}, {dir.path(), tmp.path(), program});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("crash.ks6d: status 3: the worker process running the engine ended by signal " +
                         std::to_string(SIGABRT)),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("nothing of the run was kept"), std::string::npos) << run.out;
  // The next project runs in a fresh worker.
  EXPECT_NE(run.out.find("good2.ks6d: status 0"), std::string::npos) << run.out;
  EXPECT_EQ(readFile(dir.path() / "good2.ks6o"), "stand-in report\r\n");
  EXPECT_EQ(readFile(dir.path() / "crash.ks6o"), "the report of an earlier run\r\n");
  EXPECT_FALSE(fs::exists(dir.path() / "crash.ks6p"));
  EXPECT_TRUE(fs::is_empty(tmp.path()));
}

TEST(WorkerFailure, AMissingEngineLibraryIsNamed) {
  TempDir dir, tmp, capture;
  const fs::path program = programWithStandIn(capture.path(), false);
  writeFile(dir.path() / "p.ks6d", "any project\r\n");
  const auto before = folderSnapshot(dir.path());
  const KestroRun run = runKestro({"run", "p"}, {dir.path(), tmp.path(), program});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("p.ks6d: status 11: the engine library was not found (" +
                         (capture.path() / "bin" / "KESTRO2014_DLL.so").string()),
            std::string::npos)
      << run.out;
  EXPECT_EQ(folderSnapshot(dir.path()), before);
  EXPECT_TRUE(fs::is_empty(tmp.path()));
}

}  // namespace
}  // namespace kestro::testing
