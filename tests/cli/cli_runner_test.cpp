// The command-line runner, run as a user would run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine_test_support.h"

namespace {

using namespace kestro::testing;

// What a shell command printed and how it ended; `exitCode` stays -1 when the pipe cannot be
// opened or the command did not exit normally.
struct CommandResult {
  int exitCode;
  std::string output;
};

// Runs the command through the shell with " 2>&1" appended, so `output` holds standard output and
// error interleaved. It reads 4096-byte chunks until `fread` returns 0. A command ended by a
// signal gives -1 here, not 128 + the signal as `waitForExit` does.
CommandResult runCommand(const std::string& command) {
  CommandResult result{-1, ""};
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buf[4096];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) result.output.append(buf, n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Single quotes make the shell take a program path holding blanks as one word.
std::string cli() { return std::string("'") + KESTRO_CLI + "'"; }

TEST(CommandLineRunner, RunsAProjectNamedWithoutExtension) {
  TempDir dir;
  copyProject(dir.path(), fs::path(KESTRO_EXAMPLES) / "pipe-sand-over-clay-si.ks6d");
  // Removed first, so that the absence checks at the end pass only if the runner itself leaves no
  // hand-off file in the folder.
  fs::remove(dir.path() / "names.dat");  // the runner writes its own, elsewhere
  fs::remove(dir.path() / "pipe-sand-over-clay-si.cpt");
  // The project is named by its bare stem from inside its folder, so the runner has to add ".ks6d"
  // itself.
  const auto r = runCommand("cd '" + dir.path().string() + "' && " + cli() + " run pipe-sand-over-clay-si");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const fs::path report = dir.path() / "pipe-sand-over-clay-si.ks6o";
  EXPECT_NE(r.output.find("pipe-sand-over-clay-si.ks6d: status 0; ultimate capacity (kN) at 16.50 m: FHWA 1252.5"),
            std::string::npos)
      << r.output;
  EXPECT_TRUE(fs::exists(report));
  EXPECT_TRUE(fs::exists(dir.path() / "pipe-sand-over-clay-si.ks6p"));
  // Nothing else lands in the user's folder: no hand-off file, no CPT file.
  EXPECT_FALSE(fs::exists(dir.path() / "names.dat"));
  EXPECT_FALSE(fs::exists(dir.path() / "pipe-sand-over-clay-si.cpt"));
}

TEST(CommandLineRunner, ExitCodeIsNonzeroWhenAnyRunFails) {
  TempDir dir;
  copyProject(dir.path(), fs::path(KESTRO_EXAMPLES) / "pipe-sand-over-clay-english.ks6d");
  const std::string good = (dir.path() / "pipe-sand-over-clay-english.ks6d").string();
  const std::string missing = (dir.path() / "missing.ks6d").string();
  const auto r = runCommand(cli() + " run '" + good + "' '" + missing + "'");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find(good + ": status 0"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(missing + ": status 10: not run, the project data file \"" + missing + "\" does not exist"),
            std::string::npos)
      << r.output;
}

TEST(CommandLineRunner, ReportsTheEngineStatusOfAStoppedRun) {
  TempDir dir;
  const RunFiles f = copyProject(dir.path(), fs::path(KESTRO_EXAMPLES) / "pipe-sand-over-clay-english.ks6d");
  std::string text = readFile(f.project);
  // The project file uses CRLF line ends; both strings are 8 bytes long, so the replacement keeps
  // the file length. If the line were absent, `find` would return npos and `replace` would throw
  // `std::out_of_range`.
  text.replace(text.find("\r\n80 0\r\n"), 8, "\r\n30 0\r\n");  // soil too shallow for the pile
  writeFile(f.project, text);
  // Even with -q, the status line of the stopped run must still reach the output.
  const auto r = runCommand(cli() + " run -q '" + f.project.string() + "'");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find(": status 1: COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE 30.00 FT."),
            std::string::npos)
      << r.output;
}

TEST(CommandLineRunner, ExplainsItsUse) {
  const auto top = runCommand(cli() + " --help");
  EXPECT_EQ(top.exitCode, 0);
  EXPECT_NE(top.output.find("run"), std::string::npos);
  const auto run = runCommand(cli() + " run --help");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("PROJECT"), std::string::npos);
  EXPECT_NE(run.output.find(".ks6d"), std::string::npos);
}

}  // namespace
