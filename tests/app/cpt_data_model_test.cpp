// What the CPT data window does to the project, without a screen: the three
// plots read the source file into the CPT points (always qc × Ua) and draw N
// or Su into QcvsSPT; a damaged file keeps the points read; a missing file
// changes nothing; storing marks the project changed only for a change.

#include "CptDataModel.h"
#include "cpt_test_files.h"
#include "CptFile.h"
#include "EngineLimits.h"
#include "MessageLayer.h"
#include "Project.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kestro;

namespace {

using kestro::testing::kCptSiteFile;

class CptDataModelTest : public ::testing::Test {
protected:
    void SetUp() override { WriteSource(kCptSiteFile); }

    void WriteSource(const QByteArray& bytes)
    {
        QFile file(SourcePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString SourcePath() const { return dir_.filePath(QStringLiteral("cpt7.txt")); }

    // The window on a project in the given units, naming the source file
    // with a layout (the site file's: 4 data lines, 3 header lines, 3
    // columns) and Ua.
    void Open(UnitSystem units, long double ua, CptSourceLayout layout = {4, 3, 3})
    {
        project_.SetUnitSystem(units == UnitSystem::SI ? 2 : 1);
        project_.SetChanged(false);
        model_.Load(project_.Data());
        model_.SourceFile = SourcePath();
        model_.DataLines = layout.DataLines;
        model_.HeaderLines = layout.HeaderLines;
        model_.ColumnCount = layout.ColumnCount;
        model_.StressFactor = ua;
    }

    static void ExpectPoints(const std::vector<TFloatPoint>& points, const std::vector<TFloatPoint>& expected,
                             double tolerance)
    {
        ASSERT_EQ(points.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(double(points[i].x), double(expected[i].x), tolerance) << "point " << i;
            EXPECT_NEAR(double(points[i].y), double(expected[i].y), tolerance) << "point " << i;
        }
    }

    QTemporaryDir dir_;
    MessageRecorder messages_;
    TProject project_;
    TCptDataModel model_;
};

// qc × 1000 in kPa, as the engine reads it, whatever was plotted.
const std::vector<TFloatPoint> kSiteQcKpa = {{2500, 0.5}, {3250, 1.0}, {4000, 1.5}, {4500, 2.0}};

struct PlotCase {
    const char* name;
    CptPlot plot;
    const char* caption;
    const char* xCaption;
    const char* curve;
    double firstValue; // of qc 2500 kPa
    bool convertedGraph; // shown in QcvsSPT, else MotionInput
};

std::ostream& operator<<(std::ostream& out, const PlotCase& c) { return out << c.name; }

class CptPlotsInSi : public CptDataModelTest, public ::testing::WithParamInterface<PlotCase> { };

TEST_P(CptPlotsInSi, PointsHoldQcAndTheGraphShowsThePlot)
{
    const PlotCase& c = GetParam();
    Open(UnitSystem::SI, 1000);
    const CptPlotOutcome outcome = model_.Plot(project_, c.plot);
    EXPECT_TRUE(messages_.Records().empty());
    // The points the engine reads are qc in kPa for every plot.
    ExpectPoints(project_.CptPoints(), kSiteQcKpa, 1e-9);
    EXPECT_EQ(project_.Data().CptPointCount, 4);
    EXPECT_EQ(project_.Graphs().MotionInput.XCaption, "Qc, kPa");
    EXPECT_TRUE(project_.Changed());

    ProjectGraphs& graphs = project_.Graphs();
    TGraphPlot& shown = c.convertedGraph ? graphs.QcvsSPT : graphs.MotionInput;
    EXPECT_EQ(outcome.Shown, &shown);
    ASSERT_EQ(shown.CurveCount(), 1);
    EXPECT_EQ(shown.Caption, c.caption);
    EXPECT_EQ(shown.XCaption, c.xCaption);
    EXPECT_EQ(shown.YCaption, "Depth, m");
    EXPECT_EQ(shown.Curve(0).Name, c.curve);
    ASSERT_EQ(shown.Curve(0).Points.size(), 4u);
    EXPECT_NEAR(double(shown.Curve(0).Points[0].x), c.firstValue, 0.005);
    EXPECT_NEAR(double(shown.Curve(0).Points[3].y), 2.0, 1e-12);
    // Every graph whose points changed has its window closed.
    EXPECT_NE(std::find(outcome.Replaced.begin(), outcome.Replaced.end(), &graphs.MotionInput),
              outcome.Replaced.end());
    EXPECT_EQ(std::find(outcome.Replaced.begin(), outcome.Replaced.end(), &graphs.QcvsSPT) !=
                  outcome.Replaced.end(),
              c.convertedGraph);
}

// Worked by hand from qc 2.5 MPa × Ua 1000: N = 2500 / 280 = 8.93,
// Su = 2500 / 15 = 166.67 kPa.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Plots, CptPlotsInSi, ::testing::Values(
    PlotCase{"Qc",  CptPlot::Qc,  "CPT Profile", "Qc, kPa", "CPT Data", 2500, false},
    PlotCase{"Spt", CptPlot::Spt, "Converted SPT from CPT Data", "SPT, N", "Converted SPT", 8.93, true},
    PlotCase{"Su",  CptPlot::Su,  "Converted Undrained Shear Strength Su from CPT Data",
                    "Undrained Shear Strength Su, kPa", "Converted Su", 166.67, true}
));
// clang-format on

TEST_F(CptDataModelTest, EnglishSptKeepsQcInKsf)
{
    WriteSource("0\r\n10 100\r\n20 150\r\n");
    Open(UnitSystem::English, 1, {2, 1, 2});
    model_.Plot(project_, CptPlot::Spt);
    ExpectPoints(project_.CptPoints(), {{100, 10}, {150, 20}}, 0);
    const TGraphPlot& spt = project_.Graphs().QcvsSPT;
    EXPECT_NEAR(double(spt.Curve(0).Points[0].x), 100 * 47.875 / 280, 1e-12); // 17.1
    EXPECT_EQ(spt.YCaption, "Depth, ft");
    model_.Plot(project_, CptPlot::Su);
    EXPECT_EQ(project_.Graphs().QcvsSPT.XCaption, "Undrained Shear Strength Su, k/ft^2");
    ExpectPoints(project_.CptPoints(), {{100, 10}, {150, 20}}, 0);
}

TEST_F(CptDataModelTest, AShortFileKeepsThePointsReadAndCountsThem)
{
    Open(UnitSystem::SI, 1000, {6, 3, 3}); // the file has four data lines
    for (CptPlot plot : {CptPlot::Qc, CptPlot::Spt, CptPlot::Su}) {
        messages_.Clear();
        const CptPlotOutcome outcome = model_.Plot(project_, plot);
        ASSERT_EQ(messages_.Records().size(), 1u);
        EXPECT_EQ(messages_.Records()[0].kind, MessageKind::Information);
        EXPECT_EQ(messages_.Records()[0].text, "There was an error reading the input CPT file.");
        EXPECT_EQ(outcome.Shown, nullptr); // no graph of a damaged reading comes up
        ExpectPoints(project_.CptPoints(), kSiteQcKpa, 1e-9);
        EXPECT_EQ(project_.Data().CptPointCount, 4);
        EXPECT_EQ(project_.Graphs().MotionInput.Curve(0).Points.size(), 4u); // no (0, 0) points
    }
}

TEST_F(CptDataModelTest, ADamagedLineEndsThePointsBeforeIt)
{
    WriteSource("1 2.5\r\n2 3.0\r\n3 x\r\n4 4.0\r\n");
    Open(UnitSystem::SI, 1000, {4, 0, 2});
    model_.Plot(project_, CptPlot::Su);
    EXPECT_EQ(messages_.Texts(), QStringList {"There was an error reading the input CPT file."});
    ExpectPoints(project_.CptPoints(), {{2500, 1}, {3000, 2}}, 1e-9);
    EXPECT_EQ(project_.Data().CptPointCount, 2);
    ASSERT_EQ(project_.Graphs().QcvsSPT.CurveCount(), 1);
    EXPECT_EQ(project_.Graphs().QcvsSPT.Curve(0).Points.size(), 2u);
}

TEST_F(CptDataModelTest, AMissingFileChangesNothing)
{
    Open(UnitSystem::SI, 1000);
    model_.Plot(project_, CptPlot::Qc);
    project_.SetChanged(false);
    model_.SourceFile = dir_.filePath(QStringLiteral("gone.txt"));
    messages_.Clear();
    const CptPlotOutcome outcome = model_.Plot(project_, CptPlot::Spt);
    ASSERT_EQ(messages_.Records().size(), 1u);
    EXPECT_EQ(messages_.Records()[0].kind, MessageKind::Plain);
    EXPECT_EQ(messages_.Records()[0].text, "File " + model_.SourceFile + " does not exists");
    EXPECT_TRUE(outcome.Replaced.empty());
    EXPECT_EQ(outcome.Shown, nullptr);
    ExpectPoints(project_.CptPoints(), kSiteQcKpa, 1e-9);
    EXPECT_FALSE(project_.Changed());
}

TEST_F(CptDataModelTest, TheSameReadingAgainIsNoChange)
{
    Open(UnitSystem::SI, 1000);
    model_.Plot(project_, CptPlot::Qc);
    project_.SetChanged(false);
    model_.Plot(project_, CptPlot::Su);
    EXPECT_FALSE(project_.Changed());
    model_.StressFactor = 1;
    model_.Plot(project_, CptPlot::Su);
    EXPECT_TRUE(project_.Changed());
}

TEST_F(CptDataModelTest, AQcPlotOfOtherPointsEmptiesTheConvertedGraph)
{
    Open(UnitSystem::SI, 1000);
    model_.Plot(project_, CptPlot::Su);
    // The same points: the converted graph stays as drawn.
    CptPlotOutcome outcome = model_.Plot(project_, CptPlot::Qc);
    EXPECT_EQ(project_.Graphs().QcvsSPT.CurveCount(), 1);
    EXPECT_EQ(outcome.Replaced.size(), 1u);
    // Other points: Su of the old ones would stand beside them.
    model_.StressFactor = 1;
    outcome = model_.Plot(project_, CptPlot::Qc);
    EXPECT_EQ(project_.Graphs().QcvsSPT.CurveCount(), 0);
    EXPECT_EQ(outcome.Replaced.size(), 2u);
}

TEST_F(CptDataModelTest, AUnitSwitchConvertsThePointsAndBackRestoresThem)
{
    Open(UnitSystem::SI, 1000);
    model_.Plot(project_, CptPlot::Spt);
    project_.SetUnitSystem(1);
    // 2500 kPa / 47.880 = 52.21 ksf; 0.5 m / 0.3048 = 1.640 ft.
    const std::vector<TFloatPoint> english = project_.CptPoints();
    ASSERT_EQ(english.size(), 4u);
    EXPECT_NEAR(double(english[0].x), 52.213, 0.001);
    EXPECT_NEAR(double(english[0].y), 1.6404, 0.0001);
    EXPECT_EQ(project_.Graphs().MotionInput.XCaption, "Qc, ksf");
    // N drawn in kPa terms is no longer shown: the next plot draws it afresh.
    EXPECT_EQ(project_.Graphs().QcvsSPT.CurveCount(), 0);
    project_.SetUnitSystem(2);
    ExpectPoints(project_.CptPoints(), kSiteQcKpa, 1e-9);
}

// ---- Loading and storing the fields -----------------------------------------

TEST_F(CptDataModelTest, LoadBringsTheCountsWithinTheFieldsLimits)
{
    TProgramData& d = project_.Data();
    d.CptDataLines = 0; // a new project
    d.CptHeaderLines = 80;
    d.CptColumnCount = 1;
    model_.Load(d);
    EXPECT_EQ(model_.DataLines, 2);
    EXPECT_EQ(model_.HeaderLines, 50);
    EXPECT_EQ(model_.ColumnCount, 2);
    d.CptDataLines = 2147483647;
    model_.Load(d);
    EXPECT_EQ(model_.DataLines, kMaxCptPoints);
}

struct StoreCase {
    const char* name;
    int dataLines, headerLines, columns; // as the user leaves them
    bool fileRenamed;
    bool changed;
    int storedDataLines;
};

std::ostream& operator<<(std::ostream& out, const StoreCase& c) { return out << c.name; }

class CptStore : public CptDataModelTest, public ::testing::WithParamInterface<StoreCase> { };

TEST_P(CptStore, MarksTheProjectChangedOnlyForAChange)
{
    const StoreCase& c = GetParam();
    project_.Data().CptSourceFile = QStringLiteral("a.txt");
    project_.Data().CptDataLines = 0; // shown as 2
    project_.Data().CptHeaderLines = 3;
    project_.Data().CptColumnCount = 3;
    project_.SetChanged(false);
    model_.Load(project_.Data());
    model_.DataLines = c.dataLines;
    model_.HeaderLines = c.headerLines;
    model_.ColumnCount = c.columns;
    if (c.fileRenamed)
        model_.SourceFile = QStringLiteral("b.txt");
    model_.Store(project_);
    EXPECT_EQ(project_.Changed(), c.changed);
    EXPECT_EQ(project_.Data().CptDataLines, c.storedDataLines);
    EXPECT_EQ(project_.Data().CptSourceFile, c.fileRenamed ? "b.txt" : "a.txt");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CptStore, ::testing::Values(
    StoreCase{"NothingTouched",        2, 3, 3, false, false, 2},
    StoreCase{"FileRenamed",           2, 3, 3, true,  true,  2},
    StoreCase{"DataLinesChanged",      7, 3, 3, false, true,  7},
    StoreCase{"HeaderLinesChanged",    2, 0, 3, false, true,  2},
    StoreCase{"ColumnsChanged",        2, 3, 5, false, true,  2}
));
// clang-format on

} // namespace
