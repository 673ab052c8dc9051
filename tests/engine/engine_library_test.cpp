// The engine as the programs see it: a library bound at run time.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "engine_test_support.h"
#include "runner/engine_binder.h"
#include "runner/engine_call.h"
#include "runner/run_codes.h"

namespace kestro {
namespace {

using namespace kestro::testing;

// Runs nm on the library through a shell pipe and keeps the last space-separated token of each
// output line as a symbol name. If the pipe cannot be opened, the set comes back empty, and the
// test's non-empty assertion reports that.
std::set<std::string> exportedSymbols(const std::string& library) {
  std::set<std::string> names;
  const std::string command = "nm -D --defined-only '" + library + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return names;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const size_t space = text.find_last_of(' ');
    // Lines with no space in them are skipped.
    if (space != std::string::npos) names.insert(text.substr(space + 1));
  }
  pclose(pipe);
  return names;
}

TEST(EngineLibrary, ExportsOnlyTheEntryPoint) {
  std::set<std::string> names = exportedSymbols(KESTRO_ENGINE_LIBRARY);
  ASSERT_FALSE(names.empty()) << "nm found no symbols";
  // Version nodes of the linker script are listed as absolute symbols; they are not functions.
  std::set<std::string> functions;
  for (const auto& n : names)
    if (n.rfind("__", 0) != 0) functions.insert(n);
  // Set equality fails on any other exported function, and also if either spelling of the entry
  // point is missing.
  EXPECT_EQ(functions, (std::set<std::string>{"IKESTRO", "_IKESTRO"}));
}

// Runs the project in `dir` through a freshly bound library, from that folder.
std::int32_t bindRunUnbind(const fs::path& dir, std::int32_t request) {
  runner::EngineBinder engine;
  // The codes -100 (the library did not bind) and -101 (the engine was never called) are kept
  // apart from the statuses 0 and 1 that the tests expect.
  if (engine.open(KESTRO_ENGINE_LIBRARY) != runner::BindError::None) return -100;
  const runner::EngineCall call = runner::callEngineFrom(engine, dir, request);
  return call.called ? call.status : -101;
}

TEST(EngineLibrary, ExportsTheEntryPointUnderBothNames) {
  // RTLD_NOW resolves every symbol while loading, so an unresolved dependency fails here rather
  // than at the first call.
  void* handle = dlopen(KESTRO_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  EXPECT_NE(dlsym(handle, "_IKESTRO"), nullptr);
  EXPECT_NE(dlsym(handle, "IKESTRO"), nullptr);
  dlclose(handle);
}

// Lines that change from run to run: the time of the analysis.
std::string withoutDateLine(std::string report) {
  // Erasing stops at the CR LF, so the line end itself stays. If no CR LF follows, end is npos and
  // erase removes the rest of the report.
  const size_t at = report.find("Date:  ");
  if (at == std::string::npos) return report;
  const size_t end = report.find("\r\n", at);
  return report.erase(at, end - at);
}

TEST(EngineLibrary, TwoRunsInOneProcessGiveTheSameFiles) {
  TempDir dir;
  const RunFiles f = copyProject(dir.path(), fs::path(KESTRO_EXAMPLES) / "pipe-sand-over-clay-english.ks6d");
  ASSERT_EQ(bindRunUnbind(dir.path(), runner::kRequestRun), 0);
  const std::string report1 = readFile(f.report);
  const std::string plot1 = readFile(f.plot);
  // The second run binds the library afresh in the same process and overwrites the files of the
  // first. The reports must match apart from the date line, and the plots must match byte for
  // byte.
  ASSERT_EQ(bindRunUnbind(dir.path(), runner::kRequestRun), 0);
  EXPECT_EQ(withoutDateLine(readFile(f.report)), withoutDateLine(report1));
  EXPECT_EQ(readFile(f.plot), plot1);
}

TEST(EngineLibrary, OtherRequestsReturnOneAndWriteNothing) {
  TempDir dir;
  const RunFiles f = copyProject(dir.path(), fs::path(KESTRO_EXAMPLES) / "pipe-sand-over-clay-english.ks6d");
  // Codes 0, 7 and 9 are not kRequestRun; each must return 1 and must create neither a report nor
  // a plot.
  for (std::int32_t code : {0, 7, 9}) EXPECT_EQ(bindRunUnbind(dir.path(), code), 1);
  EXPECT_FALSE(fs::exists(f.report));
  EXPECT_FALSE(fs::exists(f.plot));
}

}  // namespace
}  // namespace kestro
