// Binding the engine library through TDynamicLibrary: a missing file and a
// file the loader refuses raise their own errors, a library without the
// engine's entry point is not kept, and only the entry point's names give an
// address.

#include "DynamicLibrary.h"
#include "engine_library_support.h"
#include "runner/run_codes.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

using project_testing::EngineLibraryPath;

enum class Expect { Bound, NotFound, InitFailed, NotKept };

struct LibraryCase {
    const char* name;
    QString path;
    Expect expect;
};
void PrintTo(const LibraryCase& c, std::ostream* os) { *os << c.name; }

class DynamicLibraryOpen : public ::testing::TestWithParam<LibraryCase> { };

TEST_P(DynamicLibraryOpen, BindsOrRaisesItsError)
{
    const LibraryCase& c = GetParam();
    // Each case builds a fresh library from its path; only Open is wrapped, so binding errors show
    // up in the raised text and not as a test crash.
    TDynamicLibrary library(c.path);
    QString raised;
    // Only the two expected exception types are caught, and each is tagged by its type, so a wrong
    // kind of error with the same message still fails the comparison; any other exception escapes
    // and fails the test.
    try {
        library.Open();
    } catch (const EFileNotFoundError& e) {
        raised = QStringLiteral("not found: ") + e.message();
    } catch (const EInitError& e) {
        raised = QStringLiteral("init: ") + e.message();
    }
    switch (c.expect) {
    case Expect::Bound:
        EXPECT_TRUE(raised.isEmpty()) << raised.toStdString();
        EXPECT_TRUE(library.IsOpen());
        EXPECT_NE(library.GetProc(QStringLiteral("_IKESTRO")), nullptr);
        // The plain and the underscored entry names resolve to one address, while an exported
        // symbol that is not the entry point gives null.
        EXPECT_EQ(library.GetProc(QStringLiteral("IKESTRO")), library.GetProc(QStringLiteral("_IKESTRO")));
        EXPECT_EQ(library.GetProc(QStringLiteral("KESTRO_STAND_IN_MARK")), nullptr) << "not the entry point";
        break;
    case Expect::NotFound:
        EXPECT_EQ(raised, QStringLiteral("not found: Library could not be located"));
        break;
    case Expect::InitFailed:
        EXPECT_EQ(raised, QStringLiteral("init: Library failed to properly initialize"));
        break;
    // A library without the entry point opens without any exception, yet the check below requires
    // it to end up closed.
    case Expect::NotKept:
        EXPECT_TRUE(raised.isEmpty()) << raised.toStdString();
        break;
    }
    // Every case except Bound must leave the library closed, and GetProc on a closed library
    // throws EDLLNotOpenError rather than returning null.
    if (c.expect != Expect::Bound) {
        EXPECT_FALSE(library.IsOpen());
        EXPECT_THROW(library.GetProc(QStringLiteral("_IKESTRO")), EDLLNotOpenError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, DynamicLibraryOpen,
    ::testing::Values(
        LibraryCase {"engine", EngineLibraryPath(), Expect::Bound},
        LibraryCase {"plain_entry_name", QStringLiteral(KESTRO_LIBRARY_PLAIN_ENTRY), Expect::Bound},
        LibraryCase {"no_entry_point", QStringLiteral(KESTRO_LIBRARY_WITHOUT_ENTRY), Expect::NotKept},
        LibraryCase {"missing_file", QStringLiteral("/nonexistent/KESTRO2014_DLL.so"), Expect::NotFound},
        LibraryCase {"not_a_library",
                     QStringLiteral(KESTRO_TEST_DATA "/golden/api-open-pipe-end-section-english.ks6d"),
                     Expect::InitFailed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DynamicLibrary, CallsTheEngineAndClosesOnANewFileName)
{
    TDynamicLibrary library(QStringLiteral(KESTRO_LIBRARY_PLAIN_ENTRY));
    library.Open();
    library.Open(); // open already: nothing happens
    ASSERT_TRUE(library.IsOpen());
    EXPECT_EQ(library.GetProc(QStringLiteral("_IKESTRO"))(runner::kRequestRun),
              48); // the stand-in: 40 + request
    // Setting a new file name on an open library closes it, so the next Open binds the new path
    // and not the old handle.
    library.SetFileName(EngineLibraryPath());
    EXPECT_FALSE(library.IsOpen());
    EXPECT_EQ(library.FileName(), EngineLibraryPath());
    library.Open();
    // A request other than 8 leaves every file alone and returns the input stop.
    EXPECT_EQ(library.GetProc(QStringLiteral("_IKESTRO"))(7), runner::kStatusInputStop);
    library.Close();
    EXPECT_FALSE(library.IsOpen());
}

TEST(DynamicLibrary, ErrorsShareTheirBase)
{
    TDynamicLibrary library(QStringLiteral("/nonexistent/KESTRO2014_DLL.so"));
    // Both the missing-file error from Open and the not-open error from GetProc are caught through
    // the shared EDLLError base.
    EXPECT_THROW(library.Open(), EDLLError);
    EXPECT_THROW(library.GetProc(QStringLiteral("_IKESTRO")), EDLLError);
}

} // namespace
} // namespace kestro
