// Binding the engine library: errors come back as values, never as a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runner/engine_binder.h"
#include "runner/engine_call.h"
#include "runner/run_codes.h"

namespace kestro::runner {
namespace {

namespace fs = std::filesystem;

// One row per library file: `name` labels the case and becomes the test's suffix, and `expected`
// is the BindError that open must return for `path`.
struct BindCase {
  const char* name;
  std::string path;
  BindError expected;
};
// Without this, GoogleTest prints a case as a byte dump of the struct; with it, a failure names
// the case by its label alone.
void PrintTo(const BindCase& c, std::ostream* os) { *os << c.name; }

class EngineBinderTest : public ::testing::TestWithParam<BindCase> {};

// Whatever open returns, isOpen, a non-null entryPoint and an empty loaderMessage must all agree
// with it. Afterwards close must leave the binder unbound, even after a failed open.
TEST_P(EngineBinderTest, BindsOrSaysWhy) {
  const BindCase& c = GetParam();
  EngineBinder engine;
  // The loader's own text is streamed so that a wrong result shows why the library did or did not
  // load.
  EXPECT_EQ(engine.open(c.path), c.expected) << engine.loaderMessage();
  EXPECT_EQ(engine.isOpen(), c.expected == BindError::None);
  EXPECT_EQ(engine.entryPoint() != nullptr, c.expected == BindError::None);
  EXPECT_EQ(engine.loaderMessage().empty(), c.expected == BindError::None) << engine.loaderMessage();
  engine.close();
  EXPECT_FALSE(engine.isOpen());
  EXPECT_EQ(engine.entryPoint(), nullptr);
}

// NotFound (no such file) is kept apart from LoadFailed (a file that exists but does not load).
// Each name becomes a test name, so it must stay free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Libraries, EngineBinderTest,
    ::testing::Values(BindCase{"engine", KESTRO_ENGINE_LIBRARY, BindError::None},
                      BindCase{"plain_entry_name_only", KESTRO_LIBRARY_PLAIN_ENTRY, BindError::None},
                      BindCase{"no_entry_point", KESTRO_LIBRARY_WITHOUT_ENTRY, BindError::NoEntryPoint},
                      BindCase{"missing_file", "/nonexistent/KESTRO2014_DLL.so", BindError::NotFound},
                      BindCase{"not_a_library", KESTRO_NOT_A_LIBRARY, BindError::LoadFailed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineBinder, FallsBackToThePlainEntryName) {
  EngineBinder engine;
  // ASSERT stops the test here if binding fails, so entryPoint() is never called through a null
  // pointer.
  ASSERT_EQ(engine.open(KESTRO_LIBRARY_PLAIN_ENTRY), BindError::None);
  EXPECT_EQ(engine.entryPoint()(kRequestRun), 48);  // the stand-in answers 40 + request
}

// A second open on a bound binder that fails must not keep the library bound before.
TEST(EngineBinder, AFailedOpenClosesTheLibraryBoundBefore) {
  EngineBinder engine;
  ASSERT_EQ(engine.open(KESTRO_ENGINE_LIBRARY), BindError::None);
  EXPECT_EQ(engine.open("/nonexistent/KESTRO2014_DLL.so"), BindError::NotFound);
  EXPECT_FALSE(engine.isOpen());
  EXPECT_EQ(engine.entryPoint(), nullptr);
}

// The library answers 40 + request, so request 3 gives 43. The current folder must be the same
// after the call as before it.
TEST(EngineCall, CallsFromTheGivenFolderAndReturnsToTheFormerOne) {
  const fs::path before = fs::current_path();
  EngineBinder engine;
  ASSERT_EQ(engine.open(KESTRO_LIBRARY_PLAIN_ENTRY), BindError::None);
  const EngineCall call = callEngineFrom(engine, fs::temp_directory_path(), 3);
  EXPECT_TRUE(call.called);
  EXPECT_EQ(call.status, 43);
  EXPECT_EQ(fs::current_path(), before);
}

// A refused call reports called false and says why. The folder's name appears in the message, and
// the current folder is left as it was.
TEST(EngineCall, RefusesAnUnboundEngineOrAMissingFolder) {
  const fs::path before = fs::current_path();
  EngineBinder engine;
  EngineCall call = callEngineFrom(engine, fs::temp_directory_path());
  EXPECT_FALSE(call.called);
  EXPECT_NE(call.problem.find("not bound"), std::string::npos) << call.problem;
  ASSERT_EQ(engine.open(KESTRO_LIBRARY_PLAIN_ENTRY), BindError::None);
  call = callEngineFrom(engine, "/nonexistent-folder");
  EXPECT_FALSE(call.called);
  EXPECT_NE(call.problem.find("/nonexistent-folder"), std::string::npos) << call.problem;
  EXPECT_EQ(fs::current_path(), before);
}

// The engine's path is the executable's folder joined with kEngineLibraryName. The runner_test
// check shows that executableFolder is the folder of the running test program.
TEST(EngineBinder, FindsTheEngineBesideTheProgram) {
  EXPECT_EQ(engineLibraryPath().filename(), kEngineLibraryName);
  EXPECT_EQ(engineLibraryPath().parent_path(), executableFolder());
  EXPECT_TRUE(fs::exists(executableFolder() / "runner_test"));
}

}  // namespace
}  // namespace kestro::runner
