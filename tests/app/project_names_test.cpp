// How the program names a project: the title bar, the command-line name and
// the layout a file is read in.

#include "ProjectNames.h"

#include <gtest/gtest.h>

using namespace kestro;

namespace {

// One title case: name becomes the test's name, file is the path handed over, shown is the display
// name expected from it.
struct TitleCase {
    const char* name;
    QString file;
    QString shown;
};

class TitleBar : public ::testing::TestWithParam<TitleCase> { };

// The window title is the program title, a space, a hyphen, a space, then the display name, so
// both checks depend on ProjectDisplayName.
TEST_P(TitleBar, ShowsTheDisplayName)
{
    const TitleCase& c = GetParam();
    EXPECT_EQ(ProjectDisplayName(c.file), c.shown);
    EXPECT_EQ(MainWindowTitle(c.file), QStringLiteral("KESTRO 2014.6.8 - ") + c.shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TitleBar, ::testing::Values(
    TitleCase{"newProject",     "NewKESTRO.ks6d",           "NewKESTRO"},
    TitleCase{"secondDotCut",   "/jobs/pile.old.ks6d",      "Pile"},
    TitleCase{"capitalised",    "/jobs/Pile1.ks6d",         "Pile1"},
    TitleCase{"upperSuffix",    "/jobs/abutment.KS6D",      "Abutment"},
    TitleCase{"oneCharacter",   "/jobs/p.ks6d",             "p"},
    TitleCase{"olderKeepsName", "/jobs/pile.old.ksd",       "Pile.old.ksd"},
    TitleCase{"otherSuffix",    "/jobs/pier.txt",           "Pier.txt"},
    TitleCase{"folderWithDots", "/jobs/v1.2/pier.ks6d",     "Pier"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(TitleBar, ProgramTitleCarriesTheVersion)
{
    EXPECT_EQ(ProgramTitle(), QStringLiteral("KESTRO 2014.6.8"));
}

// One command-line case: name becomes the test's name, argument is the text given on the command
// line, path is the absolute project file expected.
struct CommandLineCase {
    const char* name;
    QString argument;
    QString path;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> { };

TEST_P(CommandLine, NamesAnAbsoluteProjectFile)
{
    const CommandLineCase& c = GetParam();
    // The folder passed here is the one a relative argument is resolved against. By the cases,
    // "../Pile1" folds the parent step to give /home/u/Pile1.ks6d. A name that already has a
    // suffix keeps it: "pile.v2" stays as it is. A dot in a folder name does not count as a
    // suffix, so "v1.2/Pile1" still gets .ks6d.
    EXPECT_EQ(CommandLineProjectPath(c.argument, QStringLiteral("/home/u/Jobs")), c.path);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::Values(
    CommandLineCase{"bareName",       "Pile1",           "/home/u/Jobs/Pile1.ks6d"},
    CommandLineCase{"dotSlash",       "./Pile1",         "/home/u/Jobs/Pile1.ks6d"},
    CommandLineCase{"dottedFolder",   "v1.2/Pile1",      "/home/u/Jobs/v1.2/Pile1.ks6d"},
    CommandLineCase{"parentFolder",   "../Pile1",        "/home/u/Pile1.ks6d"},
    CommandLineCase{"withSuffix",     "Pile1.ks6d",      "/home/u/Jobs/Pile1.ks6d"},
    CommandLineCase{"olderFile",      "old.ksd",         "/home/u/Jobs/old.ksd"},
    CommandLineCase{"otherSuffix",    "pile.v2",         "/home/u/Jobs/pile.v2"},
    CommandLineCase{"absolute",       "/data/Pile1",     "/data/Pile1.ks6d"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Layout, OlderOnlyForKsdFiles)
{
    // Only a .ksd suffix on the file name itself, in any letter case, gives the older layout. Any
    // other suffix, or a .ksd on a folder as in /jobs.ksd/pile, reads in the current layout.
    EXPECT_EQ(LayoutOfFile(QStringLiteral("/jobs/old.ksd")), ProjectLayout::Older);
    EXPECT_EQ(LayoutOfFile(QStringLiteral("/jobs/OLD.KSD")), ProjectLayout::Older);
    EXPECT_EQ(LayoutOfFile(QStringLiteral("/jobs/new.ks6d")), ProjectLayout::Current);
    EXPECT_EQ(LayoutOfFile(QStringLiteral("/jobs/copy.dat")), ProjectLayout::Current);
    EXPECT_EQ(LayoutOfFile(QStringLiteral("/jobs.ksd/pile")), ProjectLayout::Current);
}

} // namespace
