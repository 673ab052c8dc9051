// Reading a cone-penetration source file: which lines and columns are taken,
// where a short or damaged file stops the reading, and the values the three
// plots draw from qc.

#include "CptConversion.h"
#include "CptSourceReader.h"
#include "EngineLimits.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kestro;

namespace {

// Three header lines, then four data lines of three columns (depth, qc,
// friction), then a line the layout does not ask for.
const QByteArray kThreeHeaderFile = "CPT 7 site A\r\n"
                                    "depth qc fs\r\n"
                                    "m MPa MPa\r\n"
                                    "0.5 2.5 0.01\r\n"
                                    "1.0\t3.25 0.02 extra words\r\n"
                                    "1.5 4.0 0.03\r\n"
                                    "2.0 4.5 0.04\r\n"
                                    "2.5 9.9 0.05\r\n";

struct ReadCase {
    const char* name;
    QByteArray bytes;
    CptSourceLayout layout;
    std::vector<TFloatPoint> points; // (qc, depth)
    bool complete;
    const char* error; // a part of the reason; "" when complete
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

class CptSourceRead : public ::testing::TestWithParam<ReadCase> { };

TEST_P(CptSourceRead, TakesDepthAndQcOfTheDataLines)
{
    const ReadCase& c = GetParam();
    const CptSourceReading r = ReadCptSourceBytes(c.bytes, c.layout);
    EXPECT_TRUE(r.Opened);
    EXPECT_EQ(r.Complete, c.complete);
    ASSERT_EQ(r.Points.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        // Decimal values read as written: compared within 1e-12.
        EXPECT_NEAR(double(r.Points[i].x), double(c.points[i].x), 1e-12) << "point " << i;
        EXPECT_NEAR(double(r.Points[i].y), double(c.points[i].y), 1e-12) << "point " << i;
    }
    EXPECT_TRUE(r.Error.contains(QString::fromLatin1(c.error))) << r.Error.toStdString();
    EXPECT_EQ(r.Error.isEmpty(), c.complete);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Layouts, CptSourceRead, ::testing::Values(
    ReadCase{"ThreeHeadersFourLinesThreeColumns", kThreeHeaderFile, {4, 3, 3},
             {{2.5, 0.5}, {3.25, 1.0}, {4.0, 1.5}, {4.5, 2.0}}, true, ""},
    ReadCase{"TwoColumnsSkipTheRestOfEachLine", kThreeHeaderFile, {2, 3, 2},
             {{2.5, 0.5}, {3.25, 1.0}}, true, ""},
    // Four columns: a line short of values takes them from the next line,
    // which is then skipped as the rest of the line (three points of four).
    ReadCase{"ColumnsBeyondTheLineTakeTheNextLine", kThreeHeaderFile, {4, 3, 4},
             {{2.5, 0.5}, {4.0, 1.5}}, false, "invalid or incomplete"},
    ReadCase{"AWordThatIsNoNumberStopsAtItsLine", "1 100\r\n2 abc\r\n3 300\r\n", {3, 0, 2},
             {{100, 1}}, false, "Error on Line 2 Item 2"},
    ReadCase{"MoreDataLinesThanTheFileHolds", kThreeHeaderFile, {9, 3, 2},
             {{2.5, 0.5}, {3.25, 1.0}, {4.0, 1.5}, {4.5, 2.0}, {9.9, 2.5}}, false, "invalid or incomplete"},
    ReadCase{"HeadersBeyondTheEnd", "one\r\ntwo\r\n", {2, 5, 2}, {}, false, "invalid or incomplete"},
    ReadCase{"AHeaderOfNumbersIsSkippedWhole", "9 9\r\n1 100\r\n2 200\r\n", {2, 1, 2},
             {{100, 1}, {200, 2}}, true, ""},
    ReadCase{"BlankLinesBetweenValuesAreBlanks", "1\r\n\r\n100\r\n2 200\r\n", {2, 0, 2},
             {{100, 1}, {200, 2}}, true, ""},
    ReadCase{"AnEmptyFile", "", {2, 0, 2}, {}, false, "invalid or incomplete"},
    ReadCase{"ANumberBeyondDoubleIsNoNumber", "1 1e999\r\n", {1, 0, 2}, {}, false, "Error on Line 1 Item 2"}
));
// clang-format on

TEST(CptSourceReadLimits, NeverMoreThanTheEngineHolds)
{
    QByteArray bytes;
    for (int i = 0; i < kMaxCptPoints + 5; ++i)
        bytes += QByteArray::number(i) + " 1\n";
    const CptSourceReading r = ReadCptSourceBytes(bytes, {kMaxCptPoints + 5, 0, 2});
    EXPECT_TRUE(r.Complete);
    EXPECT_EQ(r.Points.size(), std::size_t(kMaxCptPoints));
}

TEST(CptSourceReadLimits, AHugeLayoutAllocatesNothingAhead)
{
    // What a damaged project could ask for: read like the most the engine
    // holds, of a file of two lines.
    const CptSourceReading r = ReadCptSourceBytes("1 2\n3 4\n", {2147483647, 2147483647, 2147483647});
    EXPECT_FALSE(r.Complete);
    EXPECT_TRUE(r.Points.empty()); // 50 header lines swallowed both
}

TEST(CptSourceReadFile, AFileThatCannotBeOpenedSaysWhy)
{
    QTemporaryDir dir;
    const CptSourceReading r = ReadCptSourceFile(dir.filePath("none.txt"), {});
    EXPECT_FALSE(r.Opened);
    EXPECT_FALSE(r.Complete);
    EXPECT_TRUE(r.Points.empty());
    EXPECT_TRUE(r.Error.contains("none.txt")) << r.Error.toStdString();
}

// ---- The values of the three plots ------------------------------------------

struct PlotValueCase {
    const char* name;
    CptPlot plot;
    UnitSystem units;
    long double qc; // ksf or kPa
    double expected;
    double tolerance;
};

std::ostream& operator<<(std::ostream& out, const PlotValueCase& c) { return out << c.name; }

class CptPlotValues : public ::testing::TestWithParam<PlotValueCase> { };

TEST_P(CptPlotValues, FollowTheCorrelations)
{
    const PlotValueCase& c = GetParam();
    EXPECT_NEAR(double(CptPlotValue(c.plot, c.qc, c.units)), c.expected, c.tolerance);
}

// Worked by hand: 2500 / 280 = 8.9286, 2500 / 15 = 166.667,
// 100 × 47.875 / 280 = 17.0982 (47.875 as written, not 47.880).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CptPlotValues, ::testing::Values(
    PlotValueCase{"QcSi",       CptPlot::Qc,  UnitSystem::SI,      2500, 2500,    0},
    PlotValueCase{"SptSi",      CptPlot::Spt, UnitSystem::SI,      2500, 8.92857, 1e-5},
    PlotValueCase{"SuSi",       CptPlot::Su,  UnitSystem::SI,      2500, 166.6667, 1e-4},
    PlotValueCase{"QcEnglish",  CptPlot::Qc,  UnitSystem::English, 100,  100,     0},
    PlotValueCase{"SptEnglish", CptPlot::Spt, UnitSystem::English, 100,  17.09821, 1e-5},
    PlotValueCase{"SuEnglish",  CptPlot::Su,  UnitSystem::English, 100,  6.666667, 1e-6}
));
// clang-format on

} // namespace
