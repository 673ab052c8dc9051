// The graphs' workbook, read back from the written .xlsx file: sheet names
// and order, the Legend sheet with its links, number cells, the chart ranges
// and their column letters, graphs with nothing to plot, and what a failed
// write leaves behind.
//
// Point values are chosen so that their decimal form is short and exact
// (x = 100·c + 0.5·j, y = 2.5·j for curve c and point j), so the text the
// file holds can be compared with the value written by hand.

#include "ColumnLetters.h"
#include "GraphWorkbook.h"
#include "xlsx_readback.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <memory>

namespace kestro {
namespace {

using testing::XlsxReadback;

// ---------------------------------------------------------------- letters --

TEST(ColumnLetters, FromOneToTheLastColumnOfASheet)
{
    // Each pair of cases sits on an edge of the letter count: 26 to 27 is where a second letter
    // starts, 702 to 703 where a third starts, and 16384 is the last column. Anything outside
    // 1..16384, including 0 and negatives, must give an empty string rather than letters.
    const struct {
        int column;
        const char* letters;
    } cases[] = {
        {1, "A"},   {26, "Z"},   {27, "AA"},   {52, "AZ"},
        {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}, // the last column a worksheet has
        {0, ""},    {-1, ""},    {16385, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnLetters(c.column), QLatin1String(c.letters)) << "column " << c.column;
}

// ---------------------------------------------------------------- fixture --

std::unique_ptr<TGraphPlot> MakeGraph(const QString& caption, int curves, int points)
{
    auto graph = std::make_unique<TGraphPlot>();
    graph->Caption = caption;
    graph->SetCurveCount(curves);
    graph->SetPointCount(points);
    // Curve c is zero-based here but the values use c + 1. Curve 1 point 0 is therefore (100, 0),
    // curve 2 point 3 is (201.5, 7.5) and curve 27 point 2 is (2701, 5). All of these have short,
    // exact decimal forms that the tests compare as text.
    for (int c = 0; c < curves; ++c)
        for (int j = 0; j < points; ++j)
            graph->Point(c, j) = {100.0L * (c + 1) + 0.5L * j, 2.5L * j};
    return graph;
}

// The example of three curves of forty points, a depth graph in SI units.
std::unique_ptr<TGraphPlot> ThreeCurvesOfForty()
{
    // Under SI the unit keys "F1" and "L2" come out as kN and m, which is why the data sheet and
    // chart tests expect "Axial Load (kN)" and "Depth (m)".
    auto graph = MakeGraph(QStringLiteral("Load Distribution"), 3, 40);
    graph->SetUnits(UnitSystem::SI);
    graph->XCaption = QStringLiteral("Axial Load");
    graph->XUnits = QStringLiteral("F1");
    graph->YCaption = QStringLiteral("Depth");
    graph->YUnits = QStringLiteral("L2");
    // Only two default names for three curves. Curves 1 and 2 take "Load 1" and "Load 2", and
    // curve 3 shows its own name "Ultimate", as E4 and the third chart series expect.
    graph->DefaultLineNames = {QStringLiteral("Load 1"), QStringLiteral("Load 2")};
    graph->Curve(2).Name = QStringLiteral("Ultimate");
    return graph;
}

// Each test gets its own empty temporary folder, which QTemporaryDir removes with its contents
// when the fixture is destroyed. Checking the folder's listing therefore shows exactly what one
// export left behind.
class GraphWorkbookTest : public ::testing::Test {
protected:
    // Builds a path inside the folder only; nothing is created on disk.
    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    // Writes the graphs to book.xlsx and expects it written.
    XlsxReadback Write(const std::vector<const TGraphPlot*>& graphs)
    {
        const QString path = PathOf(QStringLiteral("book.xlsx"));
        const WorkbookOutcome outcome = WriteGraphWorkbook(path, graphs);
        // These are EXPECT_ rather than ASSERT_ because gtest's fatal assertions only work in
        // functions returning void. A failed write still yields a readback, and the caller's own
        // checks then fail with their own messages.
        EXPECT_TRUE(outcome.Written) << outcome.Error.toStdString();
        EXPECT_EQ(outcome.Error, QString());
        return XlsxReadback(path);
    }

    QStringList FilesInFolder() const
    {
        // AllEntries lists folders as well as files, so a leftover temporary folder shows up too;
        // "." and ".." are left out. The list comes in QDir's default name order, which the
        // expected lists follow.
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder_;
};

// ----------------------------------------------------------------- sheets --

TEST_F(GraphWorkbookTest, SheetsComeInTheirFinalOrderWithAChartOnlyWhereThereIsSomethingToPlot)
{
    const auto example = ThreeCurvesOfForty();
    const auto noCurves = MakeGraph(QStringLiteral("Tip Resistance vs Depth"), 0, 0);
    const auto noPoints = MakeGraph(QStringLiteral("Internally-Generated t-z Curves"), 2, 0);
    const auto onePoint = MakeGraph(QStringLiteral("Internally-Generated Q-w Curve"), 1, 1);
    // The four graphs are: 3 curves of 40 points, no curves at all, 2 curves with no points, and 1
    // curve with a single point.
    const XlsxReadback book = Write({example.get(), noCurves.get(), noPoints.get(), onePoint.get()});

    // The Legend comes first. Then, for graph n, come Page_n and, only when it has a point to
    // plot, Plot_n right after it. The numbering follows the graph's position, so Plot_4 follows
    // Page_4 with no Plot_2 or Plot_3, and a single point is enough for a chart.
    const struct {
        const char* name;
        bool chart;
    } expected[] = {{"Legend", false}, {"Page_1", false}, {"Plot_1", true}, {"Page_2", false},
                    {"Page_3", false}, {"Page_4", false}, {"Plot_4", true}};
    const auto sheets = book.Sheets();
    // Asserting on the count first keeps the loop from indexing past either list.
    ASSERT_EQ(sheets.size(), std::size(expected));
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        EXPECT_EQ(sheets[i].name, QLatin1String(expected[i].name)) << "sheet " << i + 1;
        EXPECT_EQ(sheets[i].chart, expected[i].chart) << expected[i].name;
    }
    EXPECT_FALSE(book.Entries().isEmpty());
}

TEST_F(GraphWorkbookTest, LegendSheetListsTheGraphsWithLinksToTheirDataSheets)
{
    const auto example = ThreeCurvesOfForty();
    const auto empty = MakeGraph(QStringLiteral("Tip Resistance vs Depth"), 0, 0);
    const XlsxReadback book = Write({example.get(), empty.get()});
    const auto cells = book.Cells(QStringLiteral("Legend"));

    // Headings in row 2, bold and centred vertically; the blanks are part of them.
    const struct {
        const char* cell;
        const char* text;
    } headings[] = {
        {"B2", "     N    "},
        {"C2", "                             Plot Name                             "},
        {"D2", "  Sheet Name  "},
        {"E2", "  Chart Name  "},
        {"F2", "          Status          "},
    };
    // Asserting presence first stops the test at the missing cell rather than at the lookup on the
    // next line.
    for (const auto& h : headings) {
        ASSERT_TRUE(cells.count(QLatin1String(h.cell))) << h.cell;
        const auto& cell = cells.at(QLatin1String(h.cell));
        EXPECT_EQ(cell.text, QLatin1String(h.text)) << h.cell;
        EXPECT_TRUE(cell.bold) << h.cell;
        EXPECT_EQ(cell.verticalAlignment, QStringLiteral("center")) << h.cell;
    }

    // One row per graph: number, caption, sheet (a link), chart, status.
    const struct {
        const char* cell;
        bool number;
        const char* text;
    } rows[] = {
        {"B3", true, "1"},
        {"C3", false, "Load Distribution"},
        {"D3", false, "Page_1"},
        {"E3", false, "Plot_1"},
        {"F3", false, "Complete"},
        {"B4", true, "2"},
        {"C4", false, "Tip Resistance vs Depth"},
        {"D4", false, "Page_2"},
        {"F4", false, "Complete"}, // no chart, so no chart name in E4
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(cells.count(QLatin1String(r.cell))) << r.cell;
        EXPECT_EQ(cells.at(QLatin1String(r.cell)).number, r.number) << r.cell;
        EXPECT_EQ(cells.at(QLatin1String(r.cell)).text, QLatin1String(r.text)) << r.cell;
    }
    // Graph 2 has no curves and so no chart, which leaves E4 absent rather than empty text.
    EXPECT_FALSE(cells.count(QStringLiteral("E4")));
    // 5 headings, 5 cells for graph 1 and 4 for graph 2 (E4 missing), which makes 14.
    EXPECT_EQ(cells.size(), 5u + 5u + 4u);

    const auto links = book.Hyperlinks(QStringLiteral("Legend"));
    ASSERT_EQ(links.size(), 2u);
    // Each link goes to cell A1 of its graph's data sheet. There is one link per graph, all in
    // column D.
    EXPECT_EQ(links.at(QStringLiteral("D3")).location, QStringLiteral("Page_1!A1"));
    EXPECT_EQ(links.at(QStringLiteral("D4")).location, QStringLiteral("Page_2!A1"));
    // Every data sheet links back to the Legend from G1, so each has exactly one link of its own.
    for (const QString& page : {QStringLiteral("Page_1"), QStringLiteral("Page_2")}) {
        const auto back = book.Hyperlinks(page);
        ASSERT_EQ(back.size(), 1u) << page.toStdString();
        EXPECT_EQ(back.at(QStringLiteral("G1")).location, QStringLiteral("Legend!A1"));
        EXPECT_EQ(book.Cells(page).at(QStringLiteral("G1")).text, QStringLiteral("Go to Legend Page"));
    }

    // Columns B to F are fitted to their texts: wider than the letters and
    // digits of the longest (a blank is narrower than a digit), narrower than
    // a digit's width for every character. C: the heading has 9 letters in 67
    // characters, the longest caption 23 characters ("Tip Resistance vs Depth").
    const auto widths = book.ColumnWidths(QStringLiteral("Legend"));
    // atLeast is the length of the longest text with its outer blanks trimmed; atMost is 1.1 per
    // character of the longest text as written, plus 2. For column C that gives 23 ("Tip
    // Resistance vs Depth") up to 67·1.1 + 2 = 75.7. For column F it gives 8 ("Complete") up to
    // 26·1.1 + 2 = 30.6.
    const struct {
        int column;
        double atLeast;
        double atMost;
    } fitted[] = {{2, 1, 10 * 1.1 + 2},
                  {3, 23, 67 * 1.1 + 2},
                  {4, 10, 14 * 1.1 + 2},
                  {5, 10, 14 * 1.1 + 2},
                  {6, 8, 26 * 1.1 + 2}};
    for (const auto& f : fitted) {
        ASSERT_TRUE(widths.count(f.column)) << "column " << f.column;
        EXPECT_GE(widths.at(f.column), f.atLeast) << "column " << f.column;
        EXPECT_LE(widths.at(f.column), f.atMost) << "column " << f.column;
    }
    // 45 is far below the 67 characters of the C heading, so its 58 blanks must weigh much less
    // than digits in the fit.
    EXPECT_LT(widths.at(3), 45.0) << "the blanks of the heading count for less than digits";
}

// ------------------------------------------------------------- data sheet --

TEST_F(GraphWorkbookTest, ThreeCurvesOfFortyPointsFillColumnsAToFRowsSixToFortyFiveWithNumbers)
{
    const auto example = ThreeCurvesOfForty();
    const auto cells = Write({example.get()}).Cells(QStringLiteral("Page_1"));

    // Row 1 holds the caption, rows 2 and 3 the axis labels with units, row 4 each curve's name in
    // the first of its two columns, row 5 the X/Y heads, and G1 the link back.
    const struct {
        const char* cell;
        const char* text;
    } texts[] = {
        {"A1", "Load Distribution"},
        {"A2", "X"},
        {"B2", "Axial Load (kN)"},
        {"A3", "Y"},
        {"B3", "Depth (m)"},
        {"A4", "Load 1"},
        {"C4", "Load 2"},
        {"E4", "Ultimate"}, // default names, then the curve's own
        {"A5", "X"},
        {"B5", "Y"},
        {"C5", "X"},
        {"D5", "Y"},
        {"E5", "X"},
        {"F5", "Y"},
        {"G1", "Go to Legend Page"},
    };
    for (const auto& t : texts) {
        ASSERT_TRUE(cells.count(QLatin1String(t.cell))) << t.cell;
        EXPECT_FALSE(cells.at(QLatin1String(t.cell)).number) << t.cell;
        EXPECT_EQ(cells.at(QLatin1String(t.cell)).text, QLatin1String(t.text)) << t.cell;
    }

    // Rows 6 to 45 hold points 0 to 39. Curve c takes column 2c-1 for x and 2c for y, so curve 3
    // is E and F.
    const char* columns[] = {"A", "B", "C", "D", "E", "F"};
    for (int row = 6; row <= 45; ++row)
        for (int column = 0; column < 6; ++column) {
            const QString ref = QLatin1String(columns[column]) + QString::number(row);
            ASSERT_TRUE(cells.count(ref)) << ref.toStdString();
            const auto& cell = cells.at(ref);
            EXPECT_TRUE(cell.number) << ref.toStdString() << " holds text";
            // The column index is zero-based. For example, column 4 (E) at row 45 is curve 3,
            // point 39: x = 300 + 19.5 = 319.5.
            const int curve = column / 2 + 1, point = row - 6;
            const double expected = column % 2 == 0 ? 100.0 * curve + 0.5 * point : 2.5 * point;
            // The cell text is parsed back to a double and compared within a few ULPs; the two
            // exact text checks below also catch forms such as "219.50" or an exponent.
            EXPECT_DOUBLE_EQ(cell.text.toDouble(), expected) << ref.toStdString();
        }
    // Exact decimal forms, checked by hand: curve 2 point 39 is x = 200 + 19.5, y = 97.5.
    EXPECT_EQ(cells.at(QStringLiteral("C45")).text, QStringLiteral("219.5"));
    EXPECT_EQ(cells.at(QStringLiteral("D45")).text, QStringLiteral("97.5"));
    // Nothing else: 5 title cells, the link, 3 names, 6 column heads, 40 x 6 values.
    EXPECT_EQ(cells.size(), 5u + 1u + 3u + 6u + 240u);
}

TEST_F(GraphWorkbookTest, ValuesWithoutANumberFormLeaveTheirCellsEmpty)
{
    auto graph = MakeGraph(QStringLiteral("Total Capacity vs Depth"), 1, 3);
    // Point 1 gets an infinite x and point 2 a NaN y; point 0 is then overwritten with 0.1 and -3.
    graph->Point(0, 1).x = std::numeric_limits<long double>::infinity();
    graph->Point(0, 2).y = std::numeric_limits<long double>::quiet_NaN();
    graph->Point(0, 0) = {0.1L, -3.0L};
    const auto cells = Write({graph.get()}).Cells(QStringLiteral("Page_1"));
    // 0.1L has no exact binary form, yet the cell holds "0.1", and -3 is written without a
    // fraction.
    EXPECT_EQ(cells.at(QStringLiteral("A6")).text, QStringLiteral("0.1"));
    EXPECT_EQ(cells.at(QStringLiteral("B6")).text, QStringLiteral("-3"));
    // A7 is point 1's infinite x, so the cell is absent. Its y, 2.5·1, is still written in B7.
    EXPECT_FALSE(cells.count(QStringLiteral("A7")));
    EXPECT_EQ(cells.at(QStringLiteral("B7")).text, QStringLiteral("2.5"));
    // A8 is point 2's x, 100 + 0.5·2 = 101; its NaN y leaves B8 absent.
    EXPECT_EQ(cells.at(QStringLiteral("A8")).text, QStringLiteral("101"));
    EXPECT_FALSE(cells.count(QStringLiteral("B8")));
}

// A user's locale with a decimal comma must not reach the file: the library
// formats numbers with printf.
TEST_F(GraphWorkbookTest, NumbersKeepTheirDecimalPointUnderACommaLocale)
{
    // setlocale returns null when the locale is not installed, and the test is then skipped rather
    // than failed.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not generated (tools/install-deps.sh makes it)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const auto graph = MakeGraph(QStringLiteral("Axial Load vs Settlement"), 1, 2);
    const XlsxReadback book = Write({graph.get()});
    // The locale is read right after the export and before the reset, to check that the export
    // left the user's setting in place.
    const bool commaStill = std::string(std::localeconv()->decimal_point) == ",";
    // Back to "C" before any further check, so tests run later in the same process use the usual
    // decimal point.
    std::setlocale(LC_ALL, "C");
    EXPECT_TRUE(commaStill) << "the user's locale is back after the export";
    // A7 is point 1's x: 100 + 0.5 = 100.5.
    EXPECT_EQ(book.Cells(QStringLiteral("Page_1")).at(QStringLiteral("A7")).text, QStringLiteral("100.5"));
    // The chart keeps its own copy of the values, so that part of the archive is searched for the
    // comma form as well.
    EXPECT_FALSE(book.Entry(QStringLiteral("xl/charts/chart1.xml")).contains("100,5"));
}

// ------------------------------------------------------------------ chart --

TEST_F(GraphWorkbookTest, ChartOfThreeCurvesTakesItsSeriesFromTheDataSheet)
{
    const auto example = ThreeCurvesOfForty();
    const auto other = MakeGraph(QStringLiteral("Combine Plot"), 1, 2);
    const XlsxReadback book = Write({example.get(), other.get()});
    const auto chart = book.ChartOf(QStringLiteral("Plot_1"));
    ASSERT_TRUE(chart.has_value());
    EXPECT_EQ(chart->kind, QStringLiteral("scatterChart"));
    EXPECT_EQ(chart->style, QStringLiteral("lineMarker")); // straight lines with markers
    // No automatic title is drawn, and a legend is shown.
    EXPECT_TRUE(chart->autoTitleDeleted);
    EXPECT_TRUE(chart->legend);

    // Each series reads absolute ranges on Page_1 rows 6 to 45, with x in the curve's first column
    // and y in its second.
    const struct {
        const char* name;
        const char* x;
        const char* y;
    } series[] = {
        {"Load 1", "Page_1!$A$6:$A$45", "Page_1!$B$6:$B$45"},
        {"Load 2", "Page_1!$C$6:$C$45", "Page_1!$D$6:$D$45"},
        {"Ultimate", "Page_1!$E$6:$E$45", "Page_1!$F$6:$F$45"},
    };
    ASSERT_EQ(chart->series.size(), std::size(series));
    for (std::size_t i = 0; i < std::size(series); ++i) {
        EXPECT_EQ(chart->series[i].name, QLatin1String(series[i].name)) << "series " << i + 1;
        EXPECT_EQ(chart->series[i].x, QLatin1String(series[i].x)) << "series " << i + 1;
        EXPECT_EQ(chart->series[i].y, QLatin1String(series[i].y)) << "series " << i + 1;
        // Each series carries a cache of 40 x values, one per point.
        EXPECT_EQ(chart->series[i].xCachedPoints, 40) << "series " << i + 1;
    }

    ASSERT_EQ(chart->axes.size(), 2u);
    // The axis titles repeat the headings in B2 and B3, units included.
    EXPECT_EQ(chart->axes[0].title, QStringLiteral("Axial Load (kN)"));
    EXPECT_EQ(chart->axes[1].title, QStringLiteral("Depth (m)"));
    EXPECT_TRUE(chart->axes[0].majorGridlines);
    EXPECT_TRUE(chart->axes[1].majorGridlines);

    // The second graph's chart reads Page_2.
    const auto second = book.ChartOf(QStringLiteral("Plot_2"));
    ASSERT_TRUE(second.has_value());
    ASSERT_EQ(second->series.size(), 1u);
    EXPECT_EQ(second->series[0].x, QStringLiteral("Page_2!$A$6:$A$7"));
    EXPECT_EQ(second->series[0].name, QStringLiteral("Curve #1"));
}

TEST_F(GraphWorkbookTest, DepthGraphsReverseTheValueAxis)
{
    // XOnTop reverses the value axis (maxMin) so depth grows downward; the x axis stays minMax in
    // both cases.
    const struct {
        bool xOnTop;
        const char* yOrientation;
    } cases[] = {{true, "maxMin"}, {false, "minMax"}};
    for (const auto& c : cases) {
        auto graph = MakeGraph(QStringLiteral("Axial Load vs Settlement"), 1, 5);
        graph->XOnTop = c.xOnTop;
        // Each case writes book.xlsx again in the same folder, replacing the previous case's file.
        const auto chart = Write({graph.get()}).ChartOf(QStringLiteral("Plot_1"));
        ASSERT_TRUE(chart.has_value());
        ASSERT_EQ(chart->axes.size(), 2u);
        EXPECT_EQ(chart->axes[0].orientation, QStringLiteral("minMax")) << "x axis, XOnTop " << c.xOnTop;
        EXPECT_EQ(chart->axes[1].orientation, QLatin1String(c.yOrientation)) << "y axis, XOnTop " << c.xOnTop;
    }
}

TEST_F(GraphWorkbookTest, ThirtyCurvesTakeTheirColumnLettersPastZ)
{
    const auto graph = MakeGraph(QStringLiteral("Internally-Generated t-z Curves"), 30, 3);
    const XlsxReadback book = Write({graph.get()});
    const auto chart = book.ChartOf(QStringLiteral("Plot_1"));
    ASSERT_TRUE(chart.has_value());
    ASSERT_EQ(chart->series.size(), 30u);
    // Curve c fills columns 2c-1 and 2c: 27 AA, 52 AZ, 53 BA, 60 BH.
    const struct {
        int curve;
        const char* x;
        const char* y;
    } cases[] = {
        {1, "A", "B"}, {13, "Y", "Z"}, {14, "AA", "AB"}, {26, "AY", "AZ"}, {27, "BA", "BB"}, {30, "BG", "BH"},
    };
    for (const auto& c : cases) {
        // Curves are numbered from 1 in the table but indexed from 0 in the series list.
        const auto& series = chart->series[static_cast<std::size_t>(c.curve - 1)];
        // Three points fill rows 6 to 8.
        EXPECT_EQ(series.x, QStringLiteral("Page_1!$%1$6:$%1$8").arg(QLatin1String(c.x)))
            << "curve " << c.curve;
        EXPECT_EQ(series.y, QStringLiteral("Page_1!$%1$6:$%1$8").arg(QLatin1String(c.y)))
            << "curve " << c.curve;
        EXPECT_EQ(series.xCachedPoints, 3) << "curve " << c.curve;
    }
    // And the values are where the ranges point: curve 27, point 2 has x = 2700 + 1.
    const auto cells = book.Cells(QStringLiteral("Page_1"));
    // BA4 is curve 27's name. Row 8 is point 2, so BA8 is 2700 + 0.5·2 = 2701 and BH8 is curve
    // 30's y, 2.5·2 = 5.
    EXPECT_EQ(cells.at(QStringLiteral("BA4")).text, QStringLiteral("Curve #27"));
    EXPECT_EQ(cells.at(QStringLiteral("BA8")).text, QStringLiteral("2701"));
    EXPECT_EQ(cells.at(QStringLiteral("BH8")).text, QStringLiteral("5"));
}

TEST_F(GraphWorkbookTest, CurvesWithoutPointsGetNoSeries)
{
    auto graph = MakeGraph(QStringLiteral("Extra t-z curves at User Specified Depths"), 3, 4);
    // Curve 2 is left with no points and curve 3 with its first 2 of 4.
    graph->Curve(1).Points.clear(); // a curve may hold fewer points than the first
    graph->Curve(2).Points.resize(2);
    const XlsxReadback book = Write({graph.get()});
    const auto chart = book.ChartOf(QStringLiteral("Plot_1"));
    ASSERT_TRUE(chart.has_value());
    // The empty curve gets no series, but the other curves keep their columns: curve 3 still reads
    // E and F, over only its own 2 rows.
    ASSERT_EQ(chart->series.size(), 2u);
    EXPECT_EQ(chart->series[0].y, QStringLiteral("Page_1!$B$6:$B$9"));
    EXPECT_EQ(chart->series[1].x, QStringLiteral("Page_1!$E$6:$E$7")); // its own rows
    EXPECT_EQ(chart->series[1].name, QStringLiteral("Curve #3"));
    // The pointless curve's name still sits in C4, so the columns are not shifted to close the
    // gap.
    EXPECT_EQ(book.Cells(QStringLiteral("Page_1")).at(QStringLiteral("C4")).text, QStringLiteral("Curve #2"));
}

TEST_F(GraphWorkbookTest, GraphsWithNothingToPlotKeepTheirDataSheetAndGetNoChart)
{
    const struct {
        int curves;
        int points;
        std::size_t cells; // caption, "X", "Y", the link, and per curve its name, "X" and "Y"
    } cases[] = {{0, 0, 4}, {2, 0, 4 + 2 * 3}}; // the graph has no axis titles: B2, B3 stay empty
    for (const auto& c : cases) {
        const auto graph = MakeGraph(QStringLiteral("Tip Resistance vs Depth"), c.curves, c.points);
        const XlsxReadback book = Write({graph.get()});
        EXPECT_EQ(book.SheetNames(), QStringList({QStringLiteral("Legend"), QStringLiteral("Page_1")}))
            << c.curves << " curves";
        // No chart part appears in the archive at all, not just no Plot sheet.
        EXPECT_TRUE(book.Entries().filter(QStringLiteral("xl/charts/")).isEmpty()) << c.curves << " curves";
        EXPECT_EQ(book.Cells(QStringLiteral("Page_1")).size(), c.cells) << c.curves << " curves";
        // A graph with nothing to plot is still reported as Complete.
        EXPECT_EQ(book.Cells(QStringLiteral("Legend")).at(QStringLiteral("F3")).text,
                  QStringLiteral("Complete"));
    }
}

TEST_F(GraphWorkbookTest, ANameThatLooksLikeAFormulaIsTakenFromItsCell)
{
    auto graph = MakeGraph(QStringLiteral("Combine Plot"), 2, 2);
    graph->Curve(1).Name = QStringLiteral("=A1+1");
    const XlsxReadback book = Write({graph.get()});
    const auto chart = book.ChartOf(QStringLiteral("Plot_1"));
    ASSERT_TRUE(chart.has_value());
    ASSERT_EQ(chart->series.size(), 2u);
    // The series name refers to the cell C4 instead of holding the text. C4 reads back the name's
    // own characters.
    EXPECT_EQ(chart->series[1].nameRef, QStringLiteral("Page_1!$C$4"));
    EXPECT_EQ(book.Cells(QStringLiteral("Page_1")).at(QStringLiteral("C4")).text, QStringLiteral("=A1+1"));
}

// ---------------------------------------------------------------- failure --

TEST_F(GraphWorkbookTest, ReplacesAFormerFileAndLeavesNoTemporaryFile)
{
    const QString path = PathOf(QStringLiteral("book.xlsx"));
    {
        // The block closes the file, so the 6 bytes are on disk before the export runs.
        QFile former(path);
        ASSERT_TRUE(former.open(QIODevice::WriteOnly));
        former.write("former");
    }
    const auto graph = MakeGraph(QStringLiteral("Combine Plot"), 1, 2);
    // Legend, Page_1 and Plot_1 show that the former file was replaced by a real workbook.
    EXPECT_EQ(Write({graph.get()}).SheetNames().size(), 3);
    // Only book.xlsx is left; no temporary file remains beside it.
    EXPECT_EQ(FilesInFolder(), QStringList({QStringLiteral("book.xlsx")}));
}

TEST_F(GraphWorkbookTest, AFailedWriteLeavesNoFileAtTheChosenNameAndKeepsAFormerOne)
{
    const auto graph = MakeGraph(QStringLiteral("Combine Plot"), 1, 2);
    const QString creating = QStringLiteral("Error creating output xlsx file. Usually a permissions error.");

    // A folder that does not exist: the library cannot create the file.
    const QString missing = PathOf(QStringLiteral("no such folder/book.xlsx"));
    // Nothing has been created yet, so the folder must stay empty after the failure.
    WorkbookOutcome outcome = WriteGraphWorkbook(missing, {graph.get()});
    EXPECT_FALSE(outcome.Written);
    EXPECT_EQ(outcome.Error, creating);
    EXPECT_TRUE(FilesInFolder().isEmpty());

    // The file being written cannot be created (a folder stands in its way):
    // a former workbook of the chosen name stays as it was.
    const QString path = PathOf(QStringLiteral("book.xlsx"));
    {
        QFile former(path);
        ASSERT_TRUE(former.open(QIODevice::WriteOnly));
        former.write("former");
    }
    // A folder at the temporary file's path makes creating that file fail, while the chosen name
    // still holds the former file.
    ASSERT_TRUE(QDir().mkdir(WorkbookTemporaryPath(path)));
    outcome = WriteGraphWorkbook(path, {graph.get()});
    EXPECT_FALSE(outcome.Written);
    EXPECT_EQ(outcome.Error, creating);
    QFile former(path);
    ASSERT_TRUE(former.open(QIODevice::ReadOnly));
    EXPECT_EQ(former.readAll(), QByteArray("former"));
    // rmdir succeeds only on an empty folder, so this also shows the failed export put nothing
    // inside it.
    ASSERT_TRUE(QDir().rmdir(WorkbookTemporaryPath(path)));

    // The chosen name is a folder: the finished file cannot take it, and is removed.
    const QString folder = PathOf(QStringLiteral("folder.xlsx"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The temporary QFile creates an empty file inside and closes when destroyed, which keeps the
    // folder non-empty.
    ASSERT_TRUE(QFile(folder + QStringLiteral("/inside")).open(QIODevice::WriteOnly));
    outcome = WriteGraphWorkbook(folder, {graph.get()});
    EXPECT_FALSE(outcome.Written);
    // Only the start of the message is checked; the reason that follows is not.
    EXPECT_TRUE(outcome.Error.startsWith(QStringLiteral("The workbook could not be saved as ") + folder))
        << outcome.Error.toStdString();
    // book.xlsx is the former file from the second case. No temporary file is left by this third
    // failure.
    EXPECT_EQ(FilesInFolder(), QStringList({QStringLiteral("book.xlsx"), QStringLiteral("folder.xlsx")}));
}

// Every way an export can end without a workbook leaves a former file of the
// chosen name byte for byte as it was, and nothing else beside it.
TEST_F(GraphWorkbookTest, ARefusedOrFailedExportKeepsAFormerFileUntouched)
{
    const QString path = PathOf(QStringLiteral("book.xlsx"));
    const QString temporary = WorkbookTemporaryPath(path);
    const auto fits = MakeGraph(QStringLiteral("Combine Plot"), 1, 2);
    TGraphPlot tooLarge;
    tooLarge.Caption = QStringLiteral("Total Capacity");
    // Twice the curve count plus one does not fit: 8193 curves would need 16386 columns. No points
    // are needed to be refused.
    tooLarge.SetCurveCount(WorksheetColumnCount / 2 + 1);
    // Owner read and write only, so the mask below compares a known set of bits.
    const QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner;

    const struct {
        const char* why;
        const TGraphPlot* graph;
        QFile::Permissions formerPermissions;
        bool blockTemporary; // a folder stands where the temporary file goes
        QString error;
    } cases[] = {
        {"refused: too large", &tooLarge, readWrite, false,
         QStringLiteral("Graph 1 (Total Capacity) has 8193 curves; a worksheet holds at most 8192.")},
        {"refused: read-only", fits.get(), QFile::ReadOwner | QFile::ReadGroup, false,
         QStringLiteral("The workbook could not be saved as ") + path +
             QStringLiteral(": the file is read-only.")},
        {"failed: library cannot write", fits.get(), readWrite, true,
         QStringLiteral("Error creating output xlsx file. Usually a permissions error.")},
    };
    for (const auto& c : cases) {
        // Every failure inside the loop is labelled with the case's reason.
        SCOPED_TRACE(c.why);
        {
            QFile former(path);
            ASSERT_TRUE(former.open(QIODevice::WriteOnly));
            former.write("former workbook");
        }
        // The read-only case drops owner write, so the export must refuse instead of replacing the
        // file.
        ASSERT_TRUE(QFile::setPermissions(path, c.formerPermissions));
        if (c.blockTemporary) {
            ASSERT_TRUE(QDir().mkdir(temporary));
        }

        const WorkbookOutcome outcome = WriteGraphWorkbook(path, {c.graph});
        EXPECT_FALSE(outcome.Written);
        EXPECT_EQ(outcome.Error, c.error);
        QFile former(path);
        ASSERT_TRUE(former.open(QIODevice::ReadOnly));
        EXPECT_EQ(former.readAll(), QByteArray("former workbook"));
        // The User bits describe the current user's access and depend on who runs the test, so
        // they are masked out; the remaining bits must be exactly the ones set before the export.
        EXPECT_EQ(former.permissions() & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser |
                                                             QFile::ExeUser),
                  c.formerPermissions);

        // The blocking folder has to go before the listing, which must show only the former file.
        if (c.blockTemporary) {
            ASSERT_TRUE(QDir().rmdir(temporary));
        }
        EXPECT_EQ(FilesInFolder(), QStringList({QStringLiteral("book.xlsx")}));
        // Write access is restored before removal, so each case starts with no file at the chosen
        // name.
        ASSERT_TRUE(QFile::setPermissions(path, readWrite));
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(GraphWorkbookTest, AGraphTooLargeForAWorksheetIsRefusedBeforeAnythingIsWritten)
{
    TGraphPlot graph;
    graph.Caption = QStringLiteral("Combine Plot");
    graph.SetCurveCount(WorksheetColumnCount / 2 + 1);
    // The graph has 8193 curves, one more than 16384 columns can hold in pairs.
    const WorkbookOutcome outcome = WriteGraphWorkbook(PathOf(QStringLiteral("book.xlsx")), {&graph});
    EXPECT_FALSE(outcome.Written);
    EXPECT_EQ(outcome.Error,
              QStringLiteral("Graph 1 (Combine Plot) has 8193 curves; a worksheet holds at most 8192."));
    // Neither the workbook nor a temporary file exists, so the check came before any file was
    // opened.
    EXPECT_TRUE(FilesInFolder().isEmpty());
}

} // namespace
} // namespace kestro
