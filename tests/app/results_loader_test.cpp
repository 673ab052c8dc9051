// The results loader: the recorded plot data files of the golden projects
// read into the graphs of their projects (no engine), and one small fixture
// per fault the loader guards against.

#include "ProjectFiles.h"
#include "ResultsLoader.h"
#include "RunMessages.h"
#include "engine_library_support.h"
#include "project_test_support.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace kestro {
namespace {

using namespace kestro::project_testing;

constexpr long double kTolerance = 1e-9L; // values are read from 3 to 5 digits

QString GoldenPath(const char* name, const char* extension)
{
    return TestDataFolder() + QStringLiteral("/golden/") + QLatin1String(name) + QLatin1String(extension);
}

QStringList CurveNames(const TGraphPlot& graph)
{
    QStringList names;
    for (int i = 0; i < graph.CurveCount(); ++i)
        names << graph.Curve(i).Name;
    return names;
}

struct Row {
    long double depth, unitSkinFriction, tip;
};

struct Band {
    const char* name;
    long double x, y;
};

struct GoldenResults {
    const char* name;
    std::initializer_list<const char*> curves; // the capacity curves, in file order
    const char* transferCurve; // the method of the load-transfer curves
    int depths;
    Row first, last; // of the load-transfer method's block
    int tzCurves;
    const char* lastTZCurve;
    int extraCurves; // 0 when the project prints no extra t-z curves
    const char* firstExtraCurve;
    bool tension;
    TFloatPoint lastSettlement; // top load and movement of the ninth step
    std::initializer_list<Band> bands;
};
void PrintTo(const GoldenResults& g, std::ostream* os) { *os << g.name; }

// Read by hand from tests/data/golden: the header line of each ".ks6p" (C N
// U M), the first and last row of the block of M (blocks in the order user,
// FHWA, USACE, Lambda, API, NGI, MTD, FUGRO, UWA among the methods ticked in
// the ".ks6d"), the t-z count line and the depth of the last curve, the
// extra t-z count and the first depth listed in the project, the ninth
// load-settlement line, and the layers of the ".ks6d" (type and bottom).
// clang-format off
const GoldenResults kGoldens[] = {
    {"api-open-pipe-end-section-english", {"API"}, "API", 34,
     {0, 0, 0},        {65, 2.134L, 249.8L},    9, "65 ft", 2, "12 ft", false, {680.7L, 2.231L},
     {{" SAND ", 7, 15}, {" CLAY ", 1, 40}, {" SAND ", 7, 90}}},
    {"closed-tension-user-area-table-si", {"User-Specified", "API"}, "User-Specified", 11,
     {0, 26.602L, 0},  {20, 51.009L, 294.7L},   6, "20 m",  0, nullptr, true,  {1730, 0.05406L},
     {{" CLAY ", 1, 8}, {" SAND ", 7, 30}}},
    {"cpt-methods-layer-qc-tension-english", {"API", "NGI", "MTD", "FUGRO", "UWA"}, "UWA", 35,
     {0, 0.147L, 0},   {68, 2.338L, 16.8L},     9, "68 ft", 0, nullptr, true,  {556.4L, 2.145L},
     {{" SAND ", 7, 25}, {" CLAY ", 1, 45}, {" SAND ", 7, 100}}},
    {"cpt-methods-open-pipe-si", {"API", "NGI", "MTD", "FUGRO", "UWA"}, "NGI", 20,
     {0, 0, 593.6L},   {38, 101.351L, 5328.6L}, 9, "38 m",  2, "10 m",  false, {9465, 0.06664L},
     {{" SAND ", 7, 15}, {" CLAY ", 1, 27}, {" SAND ", 7, 60}}},
    {"three-methods-tapered-timber-english", {"FHWA", "USACE", "Lambda", "API"}, "USACE", 24,
     {0, 0, 1.1L},     {45, 1.999L, 37.6L},     9, "45 ft", 2, "20 ft", false, {187.9L, 2.305L},
     {{" SAND ", 7, 12}, {" CLAY ", 1, 30}, {" SAND ", 7, 60}}},
    {"three-methods-tension-si", {"FHWA", "USACE", "Lambda"}, "Lambda", 15,
     {0, 0, 0},        {21, 45.377L, 27.9L},    9, "21 m",  0, nullptr, true,  {864.9L, 0.05273L},
     {{" SAND ", 7, 7}, {"LAYER 2", 0, 14}, {" CLAY ", 1, 32}}},
    {"usace-load-transfer-sand-si", {"USACE", "API"}, "USACE", 15,
     {0, 2.924L, 8.9L}, {20, 109.073L, 1644.9L}, 6, "20 m", 2, "5 m",   false, {3644, 0.05227L},
     {{" SAND ", 7, 12}, {" SAND ", 7, 25}}},
};
// clang-format on

class GoldenPlotFile : public ProjectFixture, public ::testing::WithParamInterface<GoldenResults> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCopy(GoldenPath(GetParam().name, ".ks6d")));
        project_.SetChanged(false);
    }
};

TEST_P(GoldenPlotFile, FillsTheGraphsAndTheResultLists)
{
    const GoldenResults& g = GetParam();
    ASSERT_TRUE(LoadResults(project_, GoldenPath(g.name, ".ks6p"), true));
    EXPECT_TRUE(messages_.Records().empty());
    const ProjectGraphs& graphs = project_.Graphs();
    const TProgramData& d = project_.Data();

    QStringList curves;
    for (const char* c : g.curves)
        curves << QLatin1String(c);
    for (const TGraphPlot* graph : {&graphs.pltSkin, &graphs.pltUSkin, &graphs.pltTip, &graphs.pltTotal}) {
        EXPECT_EQ(CurveNames(*graph), curves) << graph->Caption.toStdString();
        EXPECT_EQ(graph->PointCount(), g.depths);
    }
    EXPECT_EQ(CurveNames(graphs.pltAxial), QStringList {QLatin1String(g.transferCurve)});

    // The result lists and the combined plot hold the load-transfer method's block.
    ASSERT_EQ(d.ResultCount, g.depths);
    const std::size_t last = static_cast<std::size_t>(g.depths - 1);
    for (const auto& [row, j] : {std::pair {g.first, std::size_t {0}}, std::pair {g.last, last}}) {
        EXPECT_NEAR(d.ResultDepth[j], row.depth, kTolerance);
        EXPECT_NEAR(d.ResultUnitSkinFriction[j], row.unitSkinFriction, kTolerance);
        EXPECT_NEAR(d.ResultTipResistance[j], row.tip, kTolerance);
        EXPECT_NEAR(graphs.pltCombine.Point(1, static_cast<int>(j)).x, row.tip, kTolerance);
        EXPECT_NEAR(graphs.pltCombine.Point(1, static_cast<int>(j)).y, row.depth, kTolerance);
    }
    EXPECT_EQ(CurveNames(graphs.pltCombine),
              (QStringList {QStringLiteral("Skin Friction"),
                            g.tension ? QStringLiteral("Self Weight") : QStringLiteral("Tip Resistance"),
                            QStringLiteral("Total Capacity")}));

    EXPECT_EQ(graphs.pltTZcurves.CurveCount(), g.tzCurves);
    EXPECT_EQ(graphs.pltTZcurves.Curve(0).Name, d.UnitSystem == UnitSystem::English ? "0 ft" : "0 m");
    EXPECT_EQ(graphs.pltTZcurves.Curve(g.tzCurves - 1).Name, QLatin1String(g.lastTZCurve));
    EXPECT_EQ(graphs.pltTZcurves.Curve(0).PointCount(), 10);
    EXPECT_EQ(graphs.PltExtraTZ.CurveCount(), g.extraCurves);
    if (g.extraCurves > 0) {
        EXPECT_EQ(graphs.PltExtraTZ.Curve(0).Name, QLatin1String(g.firstExtraCurve));
    }

    EXPECT_EQ(graphs.pltLoad.CurveCount(), 9);
    EXPECT_EQ(graphs.pltLoad.PointCount(), g.depths);
    ASSERT_EQ(graphs.pltAxial.PointCount(), 10);
    EXPECT_EQ(graphs.pltAxial.Point(0, 0).x, 0.0L);
    EXPECT_NEAR(graphs.pltAxial.Point(0, 9).x, g.lastSettlement.x, kTolerance);
    EXPECT_NEAR(graphs.pltAxial.Point(0, 9).y, g.lastSettlement.y, kTolerance);
    EXPECT_EQ(graphs.PltQw.PointCount(), 10);

    for (const TGraphPlot* graph : {&graphs.pltUSkin, &graphs.pltSkin, &graphs.pltTip, &graphs.pltTotal,
                                    &graphs.pltLoad, &graphs.pltCombine}) {
        ASSERT_EQ(graph->BandCount(), static_cast<int>(g.bands.size())) << graph->Caption.toStdString();
        int i = 0;
        for (const Band& band : g.bands) {
            EXPECT_EQ(graph->Band(i).Name, QLatin1String(band.name));
            ASSERT_EQ(graph->Band(i).PointCount(), 1);
            EXPECT_EQ(graph->Band(i).Points[0].x, band.x);
            EXPECT_NEAR(graph->Band(i).Points[0].y, band.y, kTolerance);
            ++i;
        }
    }
    for (const TGraphPlot* graph : project_.Graphs().Results())
        EXPECT_EQ(graph->Units(), d.UnitSystem) << graph->Caption.toStdString();
    // A circular pile: the perimeter of its section, which is no edit.
    EXPECT_NEAR(d.NcPerimeter, d.OuterDiameter * 3.1416L, kTolerance);
    EXPECT_FALSE(project_.Changed());
}

TEST_P(GoldenPlotFile, CaptionsFollowUnitsAndDirection)
{
    const GoldenResults& g = GetParam();
    ASSERT_TRUE(LoadResults(project_, GoldenPath(g.name, ".ks6p"), true));
    const ProjectGraphs& graphs = project_.Graphs();
    const bool english = project_.Data().UnitSystem == UnitSystem::English;
    const QString settlement = english ? QStringLiteral("Settlement, in.") : QStringLiteral("Settlement, m");
    const QString uplift = english ? QStringLiteral("Uplift, in.") : QStringLiteral("Uplift, m");
    EXPECT_EQ(graphs.pltAxial.YTitle(), g.tension ? uplift : settlement);
    EXPECT_EQ(graphs.PltQw.YTitle(), settlement);
    EXPECT_EQ(graphs.pltAxial.XOnTop, !g.tension);
    EXPECT_EQ(graphs.PltQw.XOnTop, !g.tension);
    EXPECT_EQ(graphs.pltAxial.XTitle(), english ? "Axial Load (kips)" : "Axial Load (kN)");
    EXPECT_EQ(graphs.pltSkin.YTitle(), english ? "Depth (ft)" : "Depth (m)");
    EXPECT_EQ(graphs.pltUSkin.XTitle(),
              english ? "Unit Skin Friction (kips/ft^2)" : "Unit Skin Friction (kN/m^2)");
    EXPECT_EQ(graphs.pltTZcurves.XTitle(), english ? "Displacement, z (in)" : "Displacement, z (m)");
    EXPECT_EQ(graphs.pltTZcurves.YTitle(),
              english ? "Unit Load Transfer, t (lbs/in^2)" : "Unit Load Transfer, t (kN/m^2)");
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenPlotFile, ::testing::ValuesIn(kGoldens), [](const auto& info) {
    return QString::fromLatin1(info.param.name).replace(u'-', u'_').toStdString();
});

// ---- Small plot data files, one per fault -----------------------------------

// A plot data file the loader reads like the engine's: `blocks` capacity
// blocks of `depths` rows in which block i, row j holds depth j, skin
// friction 10(i+1) + j, tip 1000(i+1) + j, capacity 0 and unit skin friction
// i + 1 (so every value tells its block), then t-z curves at the given
// depths, the load distribution, the load settlement and, when given, the
// extra t-z count.
QByteArray PlotFile(int blocks, int depths, int units, int method,
                    std::initializer_list<double> tzDepths = {}, std::optional<int> extraCount = std::nullopt)
{
    QByteArray text = QByteArray::number(blocks) + ' ' + QByteArray::number(depths) + ' ' +
        QByteArray::number(units) + ' ' + QByteArray::number(method) + "\r\n";
    for (int i = 0; i < blocks; ++i)
        for (int j = 0; j < depths; ++j)
            text += "  " + QByteArray::number(j) + ' ' + QByteArray::number(10 * (i + 1) + j) + ' ' +
                QByteArray::number(1000 * (i + 1) + j) + " 0 " + QByteArray::number(i + 1) + "\r\n";
    text += ' ' + QByteArray::number(static_cast<int>(tzDepths.size())) + "\r\n";
    int number = 0;
    for (const double depth : tzDepths) {
        text += "  " + QByteArray::number(++number) + " 10 " + QByteArray::number(depth) + "\r\n";
        for (int k = 0; k < 10; ++k)
            text += "  " + QByteArray::number(k) + ' ' + QByteArray::number(k * 0.1) + "\r\n";
    }
    for (int i = 0; i < 9 * depths; ++i)
        text += "  1 2 3\r\n";
    for (int k = 1; k <= 9; ++k)
        text += "  " + QByteArray::number(k * 100) + " 0.5 " + QByteArray::number(k * 10) + " 0.25\r\n";
    if (extraCount)
        text += ' ' + QByteArray::number(*extraCount) + "\r\n";
    return text;
}

class PlotFileFault : public ProjectFixture {
protected:
    void Tick(std::initializer_list<int> methods)
    {
        project_.Data().CapacityMethods.fill(0);
        for (const int code : methods)
            project_.Data().CapacityMethod(code) = 1;
    }
    bool Load(const QByteArray& text, bool reportErrors = true)
    {
        WriteBytes(PathOf("plot.ks6p"), text);
        return LoadResults(project_, PathOf("plot.ks6p"), reportErrors);
    }
    // Stale results of an earlier load.
    void FillOldResults()
    {
        project_.Data().ResultCount = 5;
        project_.Data().ResultTipResistance[0] = -1;
    }
    QStringList Curves() const { return CurveNames(project_.Graphs().pltSkin); }
};

TEST_F(PlotFileFault, UserMethodTickedWithoutValuesHasNoBlock)
{
    // Ticked: user, FHWA, API; the engine wrote FHWA and API only. Named by
    // the ticked methods, the API block would be "FHWA" and M = 4 would take
    // a curve past the end.
    Tick({kUserSpecified, kFhwa, kApi});
    ASSERT_TRUE(Load(PlotFile(2, 3, 1, kApi)));
    EXPECT_EQ(Curves(), (QStringList {"FHWA", "API"}));
    ASSERT_EQ(project_.Data().ResultCount, 3);
    EXPECT_EQ(project_.Data().ResultTipResistance[0], 2000.0L); // the second block
    EXPECT_EQ(project_.Graphs().pltCombine.Point(2, 0).y, 0.0L);
    EXPECT_EQ(project_.Graphs().pltCombine.Point(0, 2).x, 22.0L);
}

TEST_F(PlotFileFault, UserMethodWithItsBlockKeepsItsName)
{
    Tick({kUserSpecified, kFhwa, kApi});
    ASSERT_TRUE(Load(PlotFile(3, 3, 1, kUserSpecified)));
    EXPECT_EQ(Curves(), (QStringList {"User-Specified", "FHWA", "API"}));
    EXPECT_EQ(project_.Data().ResultTipResistance[0], 1000.0L);
}

TEST_F(PlotFileFault, OtherBlockCountsAreReadErrors)
{
    struct Case {
        std::initializer_list<int> ticked;
        int blocks;
    };
    for (const Case& c : {Case {{kFhwa, kApi}, 1}, Case {{kFhwa, kApi}, 3}, Case {{kUserSpecified, kFhwa}, 0},
                          Case {{kFhwa, kUsace, kApi}, 2}}) {
        Tick(c.ticked);
        FillOldResults();
        messages_.Clear();
        EXPECT_FALSE(Load(PlotFile(c.blocks, 2, 1, kApi))) << c.blocks;
        EXPECT_EQ(messages_.Texts(), QStringList {QLatin1String(run_messages::kResultsUnreadable)});
        EXPECT_EQ(project_.Data().ResultCount, 0);
    }
}

TEST_F(PlotFileFault, TransferMethodNotTickedLeavesNoResults)
{
    // M = 5 (user) without the user method: with fewer than six blocks no
    // curve has index 5; with seven, index 5 is MTD's curve, not the user's.
    struct Case {
        const char* name;
        std::initializer_list<int> ticked;
        int blocks;
    };
    for (const Case& c :
         {Case {"two methods", {kFhwa, kApi}, 2},
          Case {"seven methods", {kFhwa, kUsace, kRevisedLambda, kApi, kNgi, kIcpMtd, kFugro}, 7}}) {
        Tick(c.ticked);
        FillOldResults();
        ASSERT_TRUE(Load(PlotFile(c.blocks, 4, 1, kUserSpecified))) << c.name;
        EXPECT_EQ(project_.Data().ResultCount, 0) << c.name;
        EXPECT_EQ(project_.Graphs().pltCombine.CurveCount(), 3) << c.name;
        EXPECT_EQ(project_.Graphs().pltCombine.PointCount(), 0) << c.name;
        EXPECT_EQ(project_.Graphs().pltCombine.BandCount(), 0) << c.name;
        EXPECT_EQ(project_.Graphs().pltSkin.CurveCount(), c.blocks) << c.name;
        EXPECT_EQ(CurveNames(project_.Graphs().pltAxial), QStringList {"User-Specified"}) << c.name;
    }
    EXPECT_FALSE(project_.WriteGrlweapFile());
    EXPECT_FALSE(QFile::exists(PathOf("project.gwi")));
}

TEST_F(PlotFileFault, CountsBeyondTheEngineLimitsAreReadErrors)
{
    struct Case {
        const char* name;
        QByteArray text;
    };
    QByteArray tooManyTZ = PlotFile(1, 2, 1, kApi);
    tooManyTZ.replace("\r\n 0\r\n", "\r\n " + QByteArray::number(kMaxTZCurves + 1) + "\r\n");
    QByteArray tooManyExtra = PlotFile(1, 2, 1, kApi, {}, 101);
    project_.Data().PrintTZCurves = 1;
    for (const Case& c : {Case {"blocks", "10 2 1 4\r\n"}, Case {"negative blocks", "-1 2 1 4\r\n"},
                          Case {"depths", "1 502 1 4\r\n"}, Case {"negative depths", "1 -2 1 4\r\n"},
                          Case {"unit system", "1 2 3 4\r\n"}, Case {"method", "1 2 1 10\r\n"},
                          Case {"huge", "1 2000000000 1 4\r\n"}, Case {"t-z curves", tooManyTZ},
                          Case {"extra t-z curves", tooManyExtra}}) {
        messages_.Clear();
        EXPECT_FALSE(Load(c.text)) << c.name;
        EXPECT_EQ(messages_.Texts().size(), 1) << c.name;
    }
    // At the limits: 9 blocks, 501 depths.
    Tick({kUserSpecified, kFhwa, kUsace, kRevisedLambda, kApi, kNgi, kIcpMtd, kFugro, kUwa});
    project_.Data().PrintTZCurves = 0;
    EXPECT_TRUE(Load(PlotFile(9, 501, 1, kApi)));
    EXPECT_EQ(project_.Data().ResultCount, 501);
}

TEST_F(PlotFileFault, FileCutInsideTheLoadDistribution)
{
    const QByteArray whole = ReadBytes(GoldenPath("api-open-pipe-end-section-english", ".ks6p"));
    ASSERT_TRUE(LoadCopy(GoldenPath("api-open-pipe-end-section-english", ".ks6d")));
    // Header, 34 rows, t-z count and 9 curves of 11 lines, then 100 of the
    // 306 load-distribution lines.
    const QList<QByteArray> lines = whole.split('\n');
    const QByteArray cut = lines.mid(0, 1 + 34 + 1 + 99 + 100).join('\n') + '\n';
    EXPECT_FALSE(Load(cut, true));
    EXPECT_EQ(messages_.Texts(), QStringList {QLatin1String(run_messages::kResultsUnreadable)});
    EXPECT_EQ(project_.Data().ResultCount, 0);
    // What was read stays: the sizes of the header, zero where nothing came.
    EXPECT_EQ(project_.Graphs().pltLoad.CurveCount(), 9);
    EXPECT_EQ(project_.Graphs().pltLoad.Point(2, 33).x, 0.0L);
    EXPECT_EQ(project_.Graphs().pltSkin.Curve(0).Name, "API");
    messages_.Clear();
    EXPECT_FALSE(Load(cut, false));
    EXPECT_TRUE(messages_.Records().empty());
}

TEST_F(PlotFileFault, MissingFileIsAReadError)
{
    EXPECT_FALSE(LoadResults(project_, PathOf("none.ks6p"), true));
    EXPECT_EQ(messages_.Texts(), QStringList {QLatin1String(run_messages::kResultsUnreadable)});
}

TEST_F(PlotFileFault, MissingExtraSectionCountsAsNone)
{
    project_.Data().PrintTZCurves = 1;
    project_.Graphs().PltExtraTZ.SetCurveCount(4); // of an earlier load
    EXPECT_TRUE(Load(PlotFile(1, 2, 1, kApi)));
    EXPECT_EQ(project_.Graphs().PltExtraTZ.CurveCount(), 0);
    EXPECT_TRUE(Load(PlotFile(1, 2, 1, kApi, {}, 0)));
    // A section that starts and then ends early is no section.
    EXPECT_FALSE(Load(PlotFile(1, 2, 1, kApi, {}, 1)));
}

TEST_F(PlotFileFault, TZCurvesAreNamedByTheirDepth)
{
    project_.Data().PrintTZCurves = 1;
    QByteArray text = PlotFile(1, 2, 1, kApi, {12.5, 0.0625});
    text += " 1\r\n  1 10 7.5\r\n";
    for (int k = 0; k < 10; ++k)
        text += "  " + QByteArray::number(k) + " 0.5\r\n";
    ASSERT_TRUE(Load(text));
    const ProjectGraphs& g = project_.Graphs();
    EXPECT_EQ(CurveNames(g.pltTZcurves), (QStringList {"12.5 ft", "0.0625 ft"}));
    EXPECT_EQ(g.pltTZcurves.Point(0, 3).y, 3.0L); // t first
    EXPECT_EQ(g.pltTZcurves.Point(0, 3).x, 0.3L); // then z
    EXPECT_EQ(CurveNames(g.PltExtraTZ), QStringList {"7.5 ft"});
    ASSERT_TRUE(Load(PlotFile(1, 2, 2, kApi, {3})));
    EXPECT_EQ(CurveNames(g.pltTZcurves), QStringList {"3 m"});
}

TEST_F(PlotFileFault, AFortyLayerRunLoadsWhole)
{
    // Forty layers give the engine 3 t-z curves on the stick-up and 3 per
    // layer: more than 90, which the loader once refused as a damaged file.
    for (const char* extension : {".ks6d", ".cpt"})
        QFile::copy(TestDataFolder() + QStringLiteral("/forty-layers-all-methods") + QLatin1String(extension),
                    PathOf(QStringLiteral("forty") + QLatin1String(extension)));
    ASSERT_TRUE(project_.LoadFromFile(PathOf("forty.ks6d"), ProjectLayout::Current));
    ASSERT_EQ(RunThroughLibrary(PathOf("forty.ks6d")), 0);
    ASSERT_TRUE(LoadResults(project_, PathOf("forty.ks6p"), true));
    EXPECT_TRUE(messages_.Texts().isEmpty());
    EXPECT_GT(project_.Graphs().pltTZcurves.CurveCount(), 90);
    EXPECT_LE(project_.Graphs().pltTZcurves.CurveCount(), kMaxTZCurves);
    EXPECT_EQ(project_.Graphs().pltSkin.CurveCount(), 9);
    EXPECT_EQ(project_.Graphs().pltSkin.BandCount(), 40);
}

TEST_F(PlotFileFault, BandsFollowTheLayersOfEachLoad)
{
    TGridTable& soil = *project_.Tables().D;
    soil.SetRowCount(3);
    const int types[] = {kSand, kClay, kSand};
    for (int i = 0; i < 3; ++i) {
        soil.Cell(kSoilTypeColumn, i).SetAsInteger(types[i]);
        soil.Cell(kBottomDepthColumn, i).SetAsFloat(10.0L * (i + 1));
    }
    ASSERT_TRUE(Load(PlotFile(1, 2, 1, kApi)));
    EXPECT_EQ(project_.Graphs().pltLoad.BandCount(), 3);
    soil.SetRowCount(2);
    soil.Cell(kSoilTypeColumn, 0).SetAsInteger(kSilt);
    ASSERT_TRUE(Load(PlotFile(1, 2, 1, kApi)));
    const TGraphPlot& skin = project_.Graphs().pltSkin;
    ASSERT_EQ(skin.BandCount(), 2);
    EXPECT_EQ(skin.Band(0).Name, "LAYER 1");
    EXPECT_EQ(skin.Band(0).Points[0].x, 0.0L);
    EXPECT_EQ(skin.Band(1).Name, " CLAY ");
    EXPECT_EQ(skin.Band(1).Points[0].y, 20.0L);
}

TEST_F(PlotFileFault, OnlyACircularPileGetsTheCirclesPerimeter)
{
    TProgramData& d = project_.Data();
    d.OuterDiameter = 24;
    d.Circular = false;
    d.NcPerimeter = 0; // not yet typed
    ASSERT_TRUE(Load(PlotFile(1, 2, 1, kApi)));
    EXPECT_EQ(d.NcPerimeter, 0.0L);
    d.Circular = true;
    ASSERT_TRUE(Load(PlotFile(1, 2, 1, kApi)));
    EXPECT_NEAR(d.NcPerimeter, 75.3984L, kTolerance); // 24 x 3.1416
    EXPECT_FALSE(project_.Changed());
}

} // namespace
} // namespace kestro
