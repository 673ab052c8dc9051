// Graph data without drawing: curves and bands with their points, display
// names, axis titles with expanded unit codes, the unit system clamp, and
// the graphs of a project.

#include "GraphPlot.h"
#include "ProjectGraphs.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

TEST(GraphPlot, Defaults)
{
    const TGraphPlot g;
    // The prefix of display names for curves without a name of their own; DisplayNames below
    // appends the curve's Number to it.
    EXPECT_EQ(g.CurveName, QStringLiteral("Curve #"));
    EXPECT_TRUE(g.ShowLegend);
    EXPECT_FALSE(g.ShowLayers);
    EXPECT_TRUE(g.ShowFontWidth);
    EXPECT_EQ(g.Markers, 1);
    EXPECT_EQ(g.SizeFont, 10);
    EXPECT_EQ(g.LegendFont, 11);
    EXPECT_EQ(g.WidthLine, 1);
    EXPECT_EQ(g.Units(), UnitSystem::English);
    EXPECT_TRUE(g.XOnTop);
    EXPECT_EQ(g.CurveCount(), 0);
    EXPECT_EQ(g.PointCount(), 0);
}

TEST(GraphPlot, NewCurvesTakeThePointCountOfTheFirst)
{
    TGraphPlot g;
    g.SetCurveCount(2);
    g.SetPointCount(10);
    g.Point(1, 9) = {3.5L, 7.0L};
    // Growing from two curves to four: the new ones copy the first curve's point count of 10, take
    // Number as their position plus one (curve 3 gets 4), start drawn and listed, and point back
    // to g, while curve 1's point 9 is kept.
    g.SetCurveCount(4);
    EXPECT_EQ(g.Curve(3).PointCount(), 10);
    EXPECT_EQ(g.Curve(3).Number, 4.0);
    EXPECT_TRUE(g.Curve(3).Drawn);
    EXPECT_TRUE(g.Curve(3).Listed);
    EXPECT_EQ(&g.Curve(3).Owner(), &g);
    EXPECT_EQ(g.Point(1, 9).x, 3.5L);
    g.SetCurveCount(1); // surplus curves go from the end
    EXPECT_EQ(g.CurveCount(), 1);
    // A negative count is treated as zero and empties the graph, after which Curve(0) throws.
    g.SetCurveCount(-2);
    EXPECT_EQ(g.CurveCount(), 0);
    EXPECT_THROW(g.Curve(0), std::out_of_range);
    // With no curve left there is no first curve to copy, so the new curve has no points and
    // Point(0, 0) throws.
    g.SetCurveCount(1);
    EXPECT_EQ(g.Curve(0).PointCount(), 0); // no first curve was left to copy
    EXPECT_THROW(g.Point(0, 0), std::out_of_range);
}

TEST(GraphPlot, BandsLikeCurves)
{
    TGraphPlot g;
    g.SetBandCount(3);
    g.SetBandPointCount(1);
    g.Band(2).Points[0] = {7.0L, 25.0L};
    g.Band(2).Name = QStringLiteral(" SAND ");
    // The fourth band copies the first band's one point, a band's name with its spaces is its
    // display name, and bands leave the curve count at zero.
    g.SetBandCount(4);
    EXPECT_EQ(g.Band(3).PointCount(), 1);
    EXPECT_EQ(g.Band(2).Points[0].y, 25.0L);
    EXPECT_EQ(g.DisplayName(g.Band(2)), QStringLiteral(" SAND "));
    EXPECT_EQ(g.CurveCount(), 0);
    g.SetBandCount(0);
    EXPECT_EQ(g.BandCount(), 0);
}

TEST(GraphPlot, DisplayNames)
{
    TGraphPlot g;
    g.SetCurveCount(3);
    // Two defaults for three curves: curve 0 uses its default, curve 1 has an empty one, and curve
    // 2 has none but its own name.
    g.DefaultLineNames = {QStringLiteral("FHWA"), QString()};
    g.Curve(2).Name = QStringLiteral("API");
    EXPECT_EQ(g.DisplayName(g.Curve(0)), QStringLiteral("FHWA")); // default name of its position
    EXPECT_EQ(g.DisplayName(g.Curve(1)), QStringLiteral("Curve #2")); // an empty default: prefix and number
    EXPECT_EQ(g.DisplayName(g.Curve(2)), QStringLiteral("API")); // its own name first
    g.CurveName = QStringLiteral("Line ");
    // A fractional Number is written as it is: the prefix "Line " plus 2.5.
    g.Curve(1).Number = 2.5;
    EXPECT_EQ(g.DisplayName(g.Curve(1)), QStringLiteral("Line 2.5"));
}

TEST(GraphPlot, UnitsClampToTheThreeSystems)
{
    TGraphPlot g;
    // Codes 0 and 1 give English, 2 gives SI, 3 and above give Dimensions, and a negative code
    // gives English.
    for (auto [code, system] : {std::pair {0, UnitSystem::English},
                                {1, UnitSystem::English},
                                {2, UnitSystem::SI},
                                {3, UnitSystem::Dimensions},
                                {7, UnitSystem::Dimensions},
                                {-4, UnitSystem::English}}) {
        g.SetUnits(code);
        EXPECT_EQ(g.Units(), system) << code;
    }
}

struct TitleCase {
    const char* caption;
    const char* units;
    UnitSystem system;
    const char* title;
};

// Names each parameterised case by its expected title in the test output.
std::ostream& operator<<(std::ostream& os, const TitleCase& c) { return os << c.title; }

class AxisTitle : public testing::TestWithParam<TitleCase> { };

TEST_P(AxisTitle, ExpandsTheUnitCodes)
{
    const TitleCase& c = GetParam();
    TGraphPlot g;
    g.SetUnits(c.system);
    g.XCaption = g.YCaption = QString::fromLatin1(c.caption);
    g.XUnits = g.YUnits = QString::fromLatin1(c.units);
    // Expected titles are the caption, a space, then the expanded units in parentheses, so a
    // caption ending in a space gives two spaces; under Dimensions the code stays unexpanded, and
    // empty units give the caption alone.
    EXPECT_EQ(g.XTitle().toStdString(), c.title);
    EXPECT_EQ(g.YTitle().toStdString(), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AxisTitle,
    testing::Values(
        TitleCase {"Tip Resistance ", "F1", UnitSystem::SI, "Tip Resistance  (kN)"},
        TitleCase {"Tip Resistance ", "F1", UnitSystem::English, "Tip Resistance  (kips)"},
        TitleCase {"Unit Skin Friction", "F1/L2^2", UnitSystem::English, "Unit Skin Friction (kips/ft^2)"},
        TitleCase {"Unit Skin Friction", "F1/L2^2", UnitSystem::SI, "Unit Skin Friction (kN/m^2)"},
        TitleCase {"t", "F/L^2", UnitSystem::English, "t (lbs/in^2)"},
        TitleCase {"Load", "F2", UnitSystem::English, "Load (tons)"},
        TitleCase {"Movement", "L1", UnitSystem::SI, "Movement (mm)"},
        TitleCase {"Depth", "L2", UnitSystem::Dimensions, "Depth (L2)"},
        TitleCase {"Settlement, in.", "", UnitSystem::English, "Settlement, in."}));

TEST(ProjectGraphs, TheTwelveGraphsAndTheirCaptions)
{
    ProjectGraphs graphs;
    // All holds twelve graphs, but the loop checks only that Results begins with the ten listed
    // here, in this order, and that their captions match.
    EXPECT_EQ(graphs.All().size(), 12u);
    const std::pair<TGraphPlot*, const char*> captions[] = {
        {&graphs.pltUSkin, "Unit Skin Friction vs Depth"},
        {&graphs.pltSkin, "Accumulated Skin Friction vs Depth"},
        {&graphs.pltTip, "Tip Resistance vs Depth"},
        {&graphs.pltTotal, "Total Capacity vs Depth"},
        {&graphs.pltLoad, "Load Distribution"},
        {&graphs.pltCombine, "Combine Plot"},
        {&graphs.pltAxial, "Axial Load vs Settlement"},
        {&graphs.PltQw, "Internally-Generated Q-w Curve"},
        {&graphs.pltTZcurves, "Internally-Generated t-z Curves"},
        {&graphs.PltExtraTZ, "Extra t-z curves at User Specified Depths"},
    };
    const auto results = graphs.Results();
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        EXPECT_EQ(results[i], captions[i].first);
        EXPECT_EQ(captions[i].first->Caption.toStdString(), captions[i].second);
    }
}

} // namespace
} // namespace kestro
