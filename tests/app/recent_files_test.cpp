// The recent-files list: where an opened file goes, what falls off, and how
// the File menu shows an entry.

#include "RecentFiles.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace kestro;

namespace {

// Fills slots by index with Set, so an empty string leaves a gap in its slot instead of being
// skipped.
TRecentFiles ListOf(const QStringList& paths)
{
    TRecentFiles list;
    for (int i = 0; i < paths.size(); ++i)
        list.Set(i, paths[i]);
    return list;
}

// Reads all kRecentFileCount slots and drops only the trailing empty ones, so expected lists need
// no padding; empty slots in the middle stay and would fail the comparison.
QStringList Entries(const TRecentFiles& list)
{
    QStringList entries;
    for (int i = 0; i < kRecentFileCount; ++i)
        entries << list.At(i);
    while (!entries.isEmpty() && entries.last().isEmpty())
        entries.removeLast();
    return entries;
}

// For example, Numbered(1, 3) gives /jobs/p1.ks6d, /jobs/p2.ks6d and /jobs/p3.ks6d.
QStringList Numbered(int from, int to)
{
    QStringList paths;
    for (int i = from; i <= to; ++i)
        paths << QStringLiteral("/jobs/p%1.ks6d").arg(i);
    return paths;
}

struct AddCase {
    const char* name;
    QStringList before;
    QString added;
    QStringList after;
};

class RecentFilesAdd : public ::testing::TestWithParam<AddCase> { };

// Add must put the path in slot 0 and shift the rest down. Count must also equal the trimmed entry
// count, so no empty slot may be left inside the list.
TEST_P(RecentFilesAdd, PutsThePathFirst)
{
    const AddCase& c = GetParam();
    TRecentFiles list = ListOf(c.before);
    list.Add(c.added);
    EXPECT_EQ(Entries(list), c.after);
    EXPECT_EQ(list.Count(), c.after.size());
}

// These paths are shared by the Add cases. Matching is case-sensitive, so "/jobs/A.ks6d" is a new
// entry next to kA. When p1 to p10 are held, adding kA drops p10, while adding p10 again moves it
// first and loses nothing.
const QString kA = QStringLiteral("/jobs/a.ks6d");
const QString kB = QStringLiteral("/jobs/b.ks6d");
const QString kC = QStringLiteral("/jobs/c.ks6d");

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RecentFilesAdd, ::testing::Values(
    AddCase{"first",           {},               kA, {kA}},
    AddCase{"sameFileTwice",   {kA, kB},         kA, {kA, kB}},
    AddCase{"secondMovesUp",   {kA, kB, kC},     kB, {kB, kA, kC}},
    AddCase{"lastMovesUp",     {kA, kB, kC},     kC, {kC, kA, kB}},
    AddCase{"newGoesFirst",    {kA, kB},         kC, {kC, kA, kB}},
    AddCase{"caseSensitive",   {kA},             QStringLiteral("/jobs/A.ks6d"), {QStringLiteral("/jobs/A.ks6d"), kA}},
    AddCase{"eleventhDropsOldest", Numbered(1, 10), kA, QStringList{kA} + Numbered(1, 9)},
    AddCase{"tenthMovesUpKeepsAll", Numbered(1, 10), QStringLiteral("/jobs/p10.ks6d"),
            QStringList{QStringLiteral("/jobs/p10.ks6d")} + Numbered(1, 9)}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(RecentFiles, CountsOnlyNonEmptyEntries)
{
    // The empty middle slot is not counted, so Count gives 2 although the last filled slot has
    // index 2.
    TRecentFiles list = ListOf({kA, {}, kC});
    EXPECT_EQ(list.Count(), 2);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// The path and folder passed to RecentMenuText, with the expected menu text for entry number 1.
struct MenuCase {
    const char* name;
    QString path;
    QString folder;
    QString text;
};

class RecentMenu : public ::testing::TestWithParam<MenuCase> { };

// A path inside the folder is shown relative to it, with or without a trailing slash. Any other
// path is shown in full. "similarPrefix" shows the match must end at a separator: /home/u/Jobs2 is
// not inside /home/u/Jobs.
TEST_P(RecentMenu, ShowsNumberAndPath)
{
    const MenuCase& c = GetParam();
    EXPECT_EQ(RecentMenuText(1, c.path, c.folder), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RecentMenu, ::testing::Values(
    MenuCase{"insideFolder",   "/home/u/Jobs/Pile1.ks6d",     "/home/u/Jobs",  "1 Pile1.ks6d"},
    MenuCase{"folderWithSlash","/home/u/Jobs/Pile1.ks6d",     "/home/u/Jobs/", "1 Pile1.ks6d"},
    MenuCase{"subfolder",      "/home/u/Jobs/old/Pile1.ks6d", "/home/u/Jobs",  "1 old/Pile1.ks6d"},
    MenuCase{"otherFolder",    "/home/u/Jobs/Pile1.ks6d",     "/home/u/Other", "1 /home/u/Jobs/Pile1.ks6d"},
    MenuCase{"similarPrefix",  "/home/u/Jobs2/Pile1.ks6d",    "/home/u/Jobs",  "1 /home/u/Jobs2/Pile1.ks6d"},
    MenuCase{"caseSensitive",  "/home/u/jobs/Pile1.ks6d",     "/home/u/Jobs",  "1 /home/u/jobs/Pile1.ks6d"},
    MenuCase{"root",           "/Pile1.ks6d",                 "/",             "1 Pile1.ks6d"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
