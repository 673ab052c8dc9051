// The calculation package: the report laid out on pages, the refusal of
// results that are not the project's, and the package of both examples read
// back with pdftotext (Debian poppler-utils): the page count, every report
// line in order, the title page and one page per result graph.

#include "CalculationPackage.h"
#include "ReportPages.h"
#include "ResultsLoader.h"
#include "engine_library_support.h"
#include "project_test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace kestro {
namespace {

using project_testing::ReadBytes;
using project_testing::RunThroughLibrary;
using project_testing::WriteBytes;

// ---- Pages of the report ----------------------------------------------------

struct PagesCase {
    // Each case gives the report lines, the page height in lines and the pages PaginateReport must
    // return; name becomes the test's suffix.
    const char* name;
    QStringList lines;
    int linesPerPage;
    std::vector<QStringList> pages;
};

class ReportPagesTest : public ::testing::TestWithParam<PagesCase> { };

// The cases fix the rules: a line that is exactly "1" ends the page and is not printed, blank
// lines opening a new page are dropped, " 1", "10" and "1 x" are ordinary lines, and a height of 0
// still puts one line on each page.
TEST_P(ReportPagesTest, BreaksAtMarksAndFullPages)
{
    EXPECT_EQ(PaginateReport(GetParam().lines, GetParam().linesPerPage), GetParam().pages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ReportPagesTest, ::testing::Values(
    PagesCase{"Empty",          {},                              10, {}},
    PagesCase{"OnePage",        {"a", "b"},                      10, {{"a", "b"}}},
    PagesCase{"FullPages",      {"a", "b", "c", "d", "e"},        2, {{"a", "b"}, {"c", "d"}, {"e"}}},
    PagesCase{"MarkBreaks",     {"a", "1", "b"},                 10, {{"a"}, {"b"}}},
    PagesCase{"MarkNotPrinted", {"1", "a"},                      10, {{"a"}}},
    PagesCase{"BlankTopDropped",{"a", "1", "", "", "b", "", "c"},10, {{"a"}, {"b", "", "c"}}},
    PagesCase{"OneIsOnlyAlone", {" 1", "10", "1 x"},             10, {{" 1", "10", "1 x"}}},
    PagesCase{"AtLeastOneLine", {"a", "b"},                       0, {{"a"}, {"b"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ReportLines, SplitsCrLfAndDropsTrailingBlanks)
{
    // Trailing blanks go and leading ones stay; the empty line between two CR LF survives as an
    // empty entry, and the final CR LF adds no empty line after "b".
    EXPECT_EQ(ReportLines("  a  \r\n\r\nb\r\n"), (QStringList{"  a", "", "b"}));
    // The bytes 0x93 and 0x94 come back as the curly quotes U+201C and U+201D, and a lone LF also
    // ends a line.
    EXPECT_EQ(ReportLines("\x93q\x94\n"), QStringList{QStringLiteral("\u201Cq\u201D")});
}

// ---- Which graphs, in which order -------------------------------------------

struct GraphsCase {
    // loadDirection 0 is compression and 1 tension, as the cases below use them; captions lists
    // the expected graphs in menu order.
    const char* name;
    int loadDirection;
    int printTZCurves;
    std::vector<const char*> captions;
};

class PackageGraphsTest : public ::testing::TestWithParam<GraphsCase> { };

TEST_P(PackageGraphsTest, FollowTheEnabledGraphicsItems)
{
    MessageRecorder messages;
    TProject project;
    project.Data().LoadDirection = GetParam().loadDirection;
    project.Data().PrintTZCurves = GetParam().printTZCurves;
    // Only the captions of the returned graphs are compared, in order, so both a missing graph and
    // a reordering fail.
    QStringList captions;
    for (const TGraphPlot* graph : PackageGraphs(project))
        captions << graph->Caption;
    QStringList expected;
    for (const char* caption : GetParam().captions)
        expected << QString::fromLatin1(caption);
    EXPECT_EQ(captions, expected);
}

// The captions exactly as the graphs carry them: per the cases below, tension drops the tip
// resistance and Q-w graphs, and PrintTZCurves 0 drops the extra t-z curves.
const char* const kUSkin = "Unit Skin Friction vs Depth";
const char* const kSkin = "Accumulated Skin Friction vs Depth";
const char* const kTip = "Tip Resistance vs Depth";
const char* const kTotal = "Total Capacity vs Depth";
const char* const kLoad = "Load Distribution";
const char* const kCombine = "Combine Plot";
const char* const kAxial = "Axial Load vs Settlement";
const char* const kTZ = "Internally-Generated t-z Curves";
const char* const kExtra = "Extra t-z curves at User Specified Depths";
const char* const kQw = "Internally-Generated Q-w Curve";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PackageGraphsTest, ::testing::Values(
    GraphsCase{"CompressionWithExtra", 0, 1, {kUSkin, kSkin, kTip, kTotal, kLoad, kCombine, kAxial, kTZ, kExtra, kQw}},
    GraphsCase{"Compression",          0, 0, {kUSkin, kSkin, kTip, kTotal, kLoad, kCombine, kAxial, kTZ, kQw}},
    GraphsCase{"TensionWithExtra",     1, 1, {kUSkin, kSkin, kTotal, kLoad, kCombine, kAxial, kTZ, kExtra}},
    GraphsCase{"Tension",              1, 0, {kUSkin, kSkin, kTotal, kLoad, kCombine, kAxial, kTZ}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- Packages of the examples ------------------------------------------------

// The text of pages [first, last] of a PDF, as pdftotext extracts it.
QString PdfText(const QString& pdf, int first = 0, int last = 0)
{
    // -layout keeps the report's columns roughly in place; with first left at 0, -f and -l are
    // omitted and every page is extracted.
    QStringList args = {QStringLiteral("-layout")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    // "-" as the output file sends the text to standard output, read below.
    args << pdf << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), args);
    // A timeout or failing exit yields a marker text instead of failing here, so the caller's
    // contains check fails with the pdftotext error in view.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("(pdftotext failed: %1)").arg(QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPageCount(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(60000);
    // Reads the number on the "Pages:" line of pdfinfo's output; -1 when pdfinfo printed no such
    // line, which never equals the positive count it is compared with.
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto match = pages.match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// simplified trims both ends and turns each run of whitespace into one blank, so laid-out PDF text
// and report lines compare despite different spacing.
QString Compressed(QString text) { return text.simplified(); }

class ExamplePackage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The project file and its CPT file are copied side by side into the temporary folder, so
        // the run's .ks6o and .ks6p land there beside the copy.
        for (const char* ext : {".ks6d", ".cpt"})
            QFile::copy(project_testing::ExamplesFolder() + QLatin1Char('/') + GetParam() + ext,
                        dir_.filePath(QString::fromLatin1(GetParam()) + ext));
        projectFile_ = dir_.filePath(QString::fromLatin1(GetParam()) + ".ks6d");
        // The run must return 0 before the results can be loaded and packaged.
        ASSERT_EQ(RunThroughLibrary(projectFile_), 0);
        ASSERT_TRUE(project_.LoadFromFile(projectFile_, ProjectLayout::Current));
        ASSERT_TRUE(LoadResults(project_, ChangeFileExt(projectFile_, ".ks6p"), false));
    }

    QTemporaryDir dir_;
    QString projectFile_;
    MessageRecorder messages_;
    TProject project_;
};

TEST_P(ExamplePackage, HoldsTitleEveryReportLineInOrderAndOneGraphPerPage)
{
    const QString pdf = dir_.filePath("package.pdf");
    QString error;
    // The fixed date makes the title page's date line predictable; the return value is the number
    // of pages written.
    const int pages = WriteProjectPackage(project_, pdf, QDate(2026, 3, 7), error);
    ASSERT_GT(pages, 0) << error.toStdString();
    EXPECT_EQ(PdfPageCount(pdf), pages);

    // Title page: project, designer, job number, date, program version.
    const TProgramData& d = project_.Data();
    const QString title = Compressed(PdfText(pdf, 1, 1));
    for (const QString& expected : {d.Title, "Designer: " + d.Designer, "Job number: " + d.JobNumber,
                                    QStringLiteral("Date: March 7, 2026"), QStringLiteral("KESTRO 2014.6.8")})
        EXPECT_TRUE(title.contains(Compressed(expected))) << expected.toStdString();

    // Every line of the report, blanks compressed, in order (the page-break
    // marks are not printed); each report page carries its number.
    const QStringList report = ReportLines(ReadBytes(ChangeFileExt(projectFile_, ".ks6o")));
    const std::vector<const TGraphPlot*> graphs = PackageGraphs(project_);
    // The pages run title first, then the report, then one page per graph, so the report gets what
    // is left: e.g. 20 pages with 10 graphs leaves 9 report pages, pages 2 to 10.
    const int reportPages = pages - 1 - static_cast<int>(graphs.size());
    ASSERT_GT(reportPages, 0);
    const QString text = Compressed(PdfText(pdf, 2, 1 + reportPages));
    qsizetype at = 0;
    int found = 0;
    for (const QString& line : report) {
        // Blank lines and page-break marks are not printed, so they are not looked for.
        if (line.trimmed().isEmpty() || IsPageBreakMark(line))
            continue;
        // Searching from `at`, just past the previous match, makes each line count only when it
        // comes after the one before; a line the report repeats must appear again.
        const qsizetype next = text.indexOf(Compressed(line), at);
        ASSERT_GE(next, 0) << "report line not found in order: " << line.toStdString();
        at = next + Compressed(line).size();
        ++found;
    }
    // Guards against a near-empty report passing the in-order check trivially.
    EXPECT_GT(found, 200);
    // Every page from 2 on, graph pages included, must carry its own "Page n of N"; the title page
    // is not checked.
    for (int page = 2; page <= pages; ++page)
        EXPECT_TRUE(PdfText(pdf, page, page).contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)));

    // One page per graph, in the order of the Graphics menu: each page shows
    // its graph's caption.
    // One page per graph, in the order of the Graphics menu: all ten under
    // compression with extra t-z depths asked for, else nine; each page
    // shows its graph's caption.
    EXPECT_EQ(graphs.size(), d.PrintTZCurves != 0 ? 10u : 9u);
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        // The first graph follows the last report page: with 9 report pages, graph 0 is on page
        // 11.
        const int page = 2 + reportPages + static_cast<int>(i);
        EXPECT_TRUE(Compressed(PdfText(pdf, page, page)).contains(graphs[i]->Caption))
            << "page " << page << " lacks " << graphs[i]->Caption.toStdString();
    }
}

// Results that are not the project's are refused, and nothing is written:
// a former package stays as it was.
enum class Spoil { Nothing, NoReport, NoPlot, ReportOlder, PlotOlder, OtherProjectsReport };
struct StaleCase {
    const char* name;
    Spoil spoil;
    // Compared as a substring of the error text.
    const char* message; // a part of the refusal; empty: the package is written
};

class StaleResultsTest : public ::testing::TestWithParam<StaleCase> { };

TEST_P(StaleResultsTest, RefusedWithoutTouchingThePackage)
{
    QTemporaryDir dir;
    MessageRecorder messages;
    const QString name = QStringLiteral("pipe-sand-over-clay-english");
    for (const char* ext : {".ks6d", ".cpt"})
        QFile::copy(project_testing::ExamplesFolder() + "/" + name + ext, dir.filePath(name + ext));
    const QString projectFile = dir.filePath(name + ".ks6d");
    ASSERT_EQ(RunThroughLibrary(projectFile), 0);
    TProject project;
    ASSERT_TRUE(project.LoadFromFile(projectFile, ProjectLayout::Current));
    ASSERT_TRUE(LoadResults(project, ChangeFileExt(projectFile, ".ks6p"), false));
    // An ASSERT inside this lambda returns only from the lambda, not from the test.
    const auto age = [](const QString& path, int seconds) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
    };
    switch (GetParam().spoil) {
    case Spoil::Nothing: break;
    case Spoil::NoReport: QFile::remove(ChangeFileExt(projectFile, ".ks6o")); break;
    case Spoil::NoPlot: QFile::remove(ChangeFileExt(projectFile, ".ks6p")); break;
    // Setting the modification time a minute back makes the output older than the project data
    // file, which was written before the run.
    case Spoil::ReportOlder: age(ChangeFileExt(projectFile, ".ks6o"), 60); break;
    case Spoil::PlotOlder: age(ChangeFileExt(projectFile, ".ks6p"), 60); break;
    case Spoil::OtherProjectsReport: {
        QByteArray report = ReadBytes(ChangeFileExt(projectFile, ".ks6o"));
        // Renaming the project file inside the report makes it claim to belong to other.ks6d.
        report.replace("pipe-sand-over-clay-english.ks6d", "other.ks6d");
        WriteBytes(ChangeFileExt(projectFile, ".ks6o"), report);
        break;
    }
    }
    const QString pdf = dir.filePath("package.pdf");
    // This text stands for an earlier package; after a refusal it must still be there byte for
    // byte.
    WriteBytes(pdf, "former package");
    QString error;
    const int pages = WriteProjectPackage(project, pdf, QDate(2026, 3, 7), error);
    if (QByteArray(GetParam().message).isEmpty()) {
        EXPECT_GT(pages, 0) << error.toStdString();
        EXPECT_TRUE(ReadBytes(pdf).startsWith("%PDF"));
    } else {
        EXPECT_EQ(pages, 0);
        EXPECT_TRUE(error.contains(QString::fromLatin1(GetParam().message))) << error.toStdString();
        EXPECT_EQ(ReadBytes(pdf), QByteArray("former package"));
        // Only package.pdf may match "*.pdf*", so a refusal leaves no partly written file next to
        // it.
        EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf*"}, QDir::Files), QStringList{"package.pdf"});
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, StaleResultsTest, ::testing::Values(
    StaleCase{"Fresh",               Spoil::Nothing,             ""},
    StaleCase{"NoReport",            Spoil::NoReport,            ".ks6o does not exist: run the project first"},
    StaleCase{"NoPlot",              Spoil::NoPlot,              ".ks6p does not exist: run the project first"},
    StaleCase{"ReportOlder",         Spoil::ReportOlder,         ".ks6o is older than the project data file"},
    StaleCase{"PlotOlder",           Spoil::PlotOlder,           ".ks6p is older than the project data file"},
    StaleCase{"OtherProjectsReport", Spoil::OtherProjectsReport, "is the report of other.ks6d"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

INSTANTIATE_TEST_SUITE_P(Examples, ExamplePackage,
                         ::testing::Values("pipe-sand-over-clay-english", "pipe-sand-over-clay-si"));

} // namespace
} // namespace kestro
