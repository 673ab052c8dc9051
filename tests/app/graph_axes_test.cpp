// The arithmetic of drawing a graph, without a screen: full ranges rounded
// outward, tick steps and tick positions, the layout of the plot area, the
// mapping between values and pixels, zooming in and out, and the curve
// styles. Expected values are worked by hand from the rules in the headers
// (each table row says what it shows).

#include "AxisRange.h"
#include "AxisTicks.h"
#include "CurveStyle.h"
#include "GraphPlot.h"
#include "GraphView.h"
#include "PlotLayout.h"
#include "PlotMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kestro {
namespace {

// Ranges and ticks are round decimals computed in binary: a part in 1e12.
constexpr double kTolerance = 1e-12;

void ExpectRange(const TAxisRange& actual, double min, double max)
{
    EXPECT_NEAR(actual.Min, min, kTolerance * std::max(1.0, std::abs(min)));
    EXPECT_NEAR(actual.Max, max, kTolerance * std::max(1.0, std::abs(max)));
}

// ---------------------------------------------------------------- ranges

struct RangeCase {
    double min, max; // data extent (0 already included)
    double step; // rounding step
    double fullMin, fullMax;
    const char* why;
};

std::ostream& operator<<(std::ostream& os, const RangeCase& c) { return os << c.why; }

class FullRangeOf : public testing::TestWithParam<RangeCase> { };

TEST_P(FullRangeOf, RoundsOutwardToTheStep)
{
    const RangeCase& c = GetParam();
    if (c.max > c.min) {
        EXPECT_NEAR(RangeStep(c.max - c.min), c.step, kTolerance * c.step);
    }
    ExpectRange(FullRange({c.min, c.max}), c.fullMin, c.fullMax);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FullRangeOf, testing::Values(
    RangeCase{ 0.0,    87.0,    10.0,   0.0,    90.0,   "87: mantissa 8.7, step 10, 90"},
    RangeCase{ 0.0,    60.0,    10.0,   0.0,    60.0,   "60 already on the step stays"},
    RangeCase{ 0.0,    82.0,    10.0,   0.0,    90.0,   "82 rounds up to 90, not to the nearer 80"},
    RangeCase{ 0.0,     0.0,     0.001, -0.01,   0.01,  "all zeros: widened to -0.01..0.01"},
    RangeCase{-3.2,     0.0,     1.0,  -4.0,     0.0,   "negative data: -3.2 rounds down to -4"},
    RangeCase{-3.2,     5.5,     1.0,  -4.0,     6.0,   "both ends outward"},
    RangeCase{ 0.0,   100.0,    10.0,   0.0,   100.0,   "mantissa 1 (below 3): a tenth of the decade"},
    RangeCase{ 0.0,     0.3,     0.1,   0.0,     0.3,   "mantissa exactly 3 keeps the decade"},
    RangeCase{ 0.0,     0.7,     0.1,   0.0,     0.7,   "0.7 / 0.1 is 6.999... in binary: no extra step"},
    RangeCase{-0.004,   0.0027,  0.001, -0.004,  0.003, "thousandths"},
    RangeCase{ 0.0,     2.5e6,   1.0e5, 0.0,     2.5e6, "mantissa 2.5: steps of a hundred thousand"},
    RangeCase{ 0.0,     3.01,    1.0,   0.0,     4.0,   "just above a step rounds up"},
    RangeCase{ 7.5,     7.5,     0.001, 7.49,    7.51,  "an empty extent away from 0"}));
// clang-format on

TEST(FullRanges, OfAGraphIncludeZeroAndEveryCurve)
{
    TGraphPlot g;
    g.SetCurveCount(2);
    g.SetPointCount(3);
    g.Point(0, 0) = {0.3L, 10.0L};
    g.Point(0, 1) = {12.0L, 25.0L};
    g.Point(0, 2) = {40.0L, 60.0L};
    g.Point(1, 0) = {87.0L, 5.0L};
    g.Point(1, 1) = {50.0L, 0.0L};
    g.Point(1, 2) = {1.0L, 30.0L};
    const TAxisRanges extents = DataExtents(g);
    ExpectRange(extents.X, 0.0, 87.0); // 0 counts though no point lies there
    ExpectRange(extents.Y, 0.0, 60.0);
    const TAxisRanges full = FullRanges(g);
    ExpectRange(full.X, 0.0, 90.0);
    ExpectRange(full.Y, 0.0, 60.0);

    g.Point(1, 2) = {std::nanl(""), -HUGE_VALL}; // not finite: passed over
    ExpectRange(DataExtents(g).X, 0.0, 87.0);
    ExpectRange(DataExtents(g).Y, 0.0, 60.0);

    TGraphPlot empty;
    ExpectRange(FullRanges(empty).X, -0.01, 0.01);
}

// ---------------------------------------------------------------- ticks

struct StepCase {
    double width;
    int intervals;
    double step;
};

class TickStepOf : public testing::TestWithParam<StepCase> { };

TEST_P(TickStepOf, IsOneTwoOrFiveTimesAPowerOfTen)
{
    const StepCase& c = GetParam();
    EXPECT_NEAR(TickStep(c.width, c.intervals), c.step, kTolerance * std::max(1.0, c.step))
        << c.width << " in " << c.intervals;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TickStepOf, testing::Values(
    StepCase{90.0,  5, 10.0},    // raw 18: m 1, p 10
    StepCase{90.0,  3, 20.0},    // raw 30: m 3 -> 2p
    StepCase{60.0, 10,  5.0},    // raw 6: m 6 -> 5p
    StepCase{ 0.02, 4,  0.005},  // raw 0.005: m 5 -> 5p
    StepCase{ 1.0,  1,  1.0},    // raw 1: m 1
    StepCase{ 9.5,  1, 10.0},    // raw 9.5: m 9 -> 10p
    StepCase{ 0.3,  1,  0.2},    // raw 0.3: m 2 or 3 in binary, 2p both ways
    StepCase{ 0.9,  1,  1.0},    // raw 0.9: m 9 although 0.9 / 0.1 may fall short of 9
    StepCase{ 8.0,  2,  2.0},    // raw 4: m 4 -> 2p
    StepCase{90.0,  0,  0.0},    // no intervals: no ticks
    StepCase{ 0.0,  5,  0.0}));  // no width: no ticks
// clang-format on

TEST(TickIntervals, OnePerSixTextHeights)
{
    EXPECT_EQ(TickIntervals(500, 15), 5); // 500 / 90
    EXPECT_EQ(TickIntervals(89, 15), 0); // narrower than six text heights: none
    EXPECT_EQ(TickIntervals(500, 0), 0);
    EXPECT_EQ(TickIntervals(-20, 15), 0);
}

struct TicksCase {
    double min, max, step;
    std::size_t count; // minor and major ticks
    double first, last;
    std::vector<double> majors;
};

class AxisTicksOf : public testing::TestWithParam<TicksCase> { };

TEST_P(AxisTicksOf, StandAtMultiplesOfAFifthOfTheStep)
{
    const TicksCase& c = GetParam();
    const std::vector<TTick> ticks = AxisTicks({c.min, c.max}, c.step);
    ASSERT_EQ(ticks.size(), c.count);
    if (ticks.empty())
        return;
    EXPECT_NEAR(ticks.front().Value, c.first, kTolerance);
    EXPECT_NEAR(ticks.back().Value, c.last, kTolerance);
    std::vector<double> majors;
    for (const TTick& t : ticks)
        if (t.Major)
            majors.push_back(t.Value);
    ASSERT_EQ(majors.size(), c.majors.size());
    for (std::size_t i = 0; i < majors.size(); ++i)
        EXPECT_NEAR(majors[i], c.majors[i], kTolerance);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AxisTicksOf, testing::Values(
    // 0..90 by 20: minor every 4, the last at 88.
    TicksCase{ 0.0, 90.0, 20.0, 23,  0.0, 88.0, {0.0, 20.0, 40.0, 60.0, 80.0}},
    // 0..0.3 by 0.1: 0.3 / 0.02 is 14.999... in binary; the tick at 0.3 stays.
    TicksCase{ 0.0,  0.3,  0.1, 16,  0.0,  0.3, {0.0, 0.1, 0.2, 0.3}},
    // 0.7..1.3 by 0.1: the first tick is 0.7, not 0.72; the last 1.3.
    TicksCase{ 0.7,  1.3,  0.1, 31,  0.7,  1.3, {0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3}},
    // -4..6 by 2: negative multiples, majors where k is a multiple of 5.
    TicksCase{-4.0,  6.0,  2.0, 26, -4.0,  6.0, {-4.0, -2.0, 0.0, 2.0, 4.0, 6.0}},
    // A zoomed range: 8.2 is a multiple of 0.2 and keeps its tick, 12.7 is not.
    TicksCase{ 8.2, 12.7,  1.0, 23,  8.2, 12.6, {9.0, 10.0, 11.0, 12.0}},
    // No step: no ticks.
    TicksCase{ 0.0, 90.0,  0.0,  0,  0.0,  0.0, {}}));
// clang-format on

TEST(AxisTicks, AnAbsurdCountGivesNone)
{
    EXPECT_TRUE(AxisTicks({0.0, 1.0}, 1e-9).empty());
    EXPECT_TRUE(AxisTicks({1e300, 1e301}, 1.0).empty());
}

// ---------------------------------------------------------------- layout

struct LayoutCase {
    const char* why;
    QRect page;
    TLayoutOptions options;
    TPixelBox plot;
    bool hasStrip;
    TPixelBox strip;
    bool drawable;
};

std::ostream& operator<<(std::ostream& os, const LayoutCase& c) { return os << c.why; }

class LayOutPlotOf : public testing::TestWithParam<LayoutCase> { };

TEST_P(LayOutPlotOf, PlacesThePlotArea)
{
    const LayoutCase& c = GetParam();
    const TPlotLayout layout = LayOutPlot(c.page, 15, 96, c.options);
    EXPECT_EQ(layout.Drawable, c.drawable);
    EXPECT_EQ(layout.Plot, c.plot);
    EXPECT_EQ(layout.HasStrip, c.hasStrip);
    if (c.hasStrip) {
        EXPECT_EQ(layout.Strip, c.strip);
    }
}

// fh 15, ppi 96: labelled edges 2*15 + 96/8 + 15/8 = 43, margins 96/4 + 15/2 = 31,
// top without x labels 15/2 + 96/4 = 31, a caption row 15 + 15/8 = 16 (top) or 15 (bottom).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LayOutPlotOf, testing::Values(
    LayoutCase{"x on top",                   {0, 0, 640, 480}, {true,  false, true,  false}, {43, 43, 609, 449}, false, {}, true},
    LayoutCase{"x on top, caption on top",   {0, 0, 640, 480}, {true,  true,  true,  false}, {43, 59, 609, 449}, false, {}, true},
    LayoutCase{"x on top, caption below",    {0, 0, 640, 480}, {true,  true,  false, false}, {43, 43, 609, 434}, false, {}, true},
    LayoutCase{"x below",                    {0, 0, 640, 480}, {false, false, true,  false}, {43, 31, 609, 437}, false, {}, true},
    LayoutCase{"x below, caption below",     {0, 0, 640, 480}, {false, true,  false, false}, {43, 31, 609, 422}, false, {}, true},
    LayoutCase{"layer strip: an inch less, strip 0.2 in off",
                                             {0, 0, 640, 480}, {true,  false, true,  true},  {43, 43, 513, 449}, true, {532, 43, 609, 449}, true},
    LayoutCase{"a printer page less margins",
                                             {100, 50, 640, 480}, {true, false, true, true}, {143, 93, 613, 499}, true, {632, 93, 709, 499}, true},
    LayoutCase{"an inch square still draws", {0, 0, 96, 96},   {true,  false, true,  false}, {43, 43, 65, 65},   false, {}, true},
    LayoutCase{"narrower than an inch",      {0, 0, 95, 480},  {true,  false, true,  false}, {43, 43, 64, 449},  false, {}, false},
    LayoutCase{"lower than an inch",         {0, 0, 640, 95},  {true,  false, true,  false}, {43, 43, 609, 64},  false, {}, false},
    LayoutCase{"no room left for the plot",  {0, 0, 100, 100}, {true,  true,  true,  true},  {43, 59, -27, 69}, true, {-8, 59, 69, 69}, false}));
// clang-format on

TEST(LayoutOptions, ComeFromTheGraph)
{
    TGraphPlot g;
    g.XOnTop = false;
    g.Caption = QStringLiteral("Load Distribution");
    g.CaptionOnTop = false;
    g.ShowLayers = true;
    const TLayoutOptions o = TLayoutOptions::Of(g);
    EXPECT_FALSE(o.XOnTop);
    EXPECT_TRUE(o.HasCaption);
    EXPECT_FALSE(o.CaptionOnTop);
    EXPECT_TRUE(o.ShowLayers);
    g.Caption.clear();
    EXPECT_FALSE(TLayoutOptions::Of(g).HasCaption);
}

// ---------------------------------------------------------------- mapping

// A plot 100 pixels wide (10..110) and 200 high (20..220), showing 0..90 by 0..60.
const TPixelBox kPlot {10, 20, 110, 220};
const TAxisRanges kShown {{0.0, 90.0}, {0.0, 60.0}};

struct MappingCase {
    double x, y;
    int px;
    int pyXOnTop; // y grows downwards from the top
    int pyXBelow; // y grows upwards from the bottom
};

class PlotMappingOf : public testing::TestWithParam<MappingCase> { };

TEST_P(PlotMappingOf, MapsValuesToPixelsAndBack)
{
    const MappingCase& c = GetParam();
    const TPlotMapping onTop(kPlot, kShown, true);
    const TPlotMapping below(kPlot, kShown, false);
    EXPECT_EQ(onTop.XPixel(c.x), c.px);
    EXPECT_EQ(below.XPixel(c.x), c.px);
    EXPECT_EQ(onTop.YPixel(c.y), c.pyXOnTop);
    EXPECT_EQ(below.YPixel(c.y), c.pyXBelow);
    EXPECT_NEAR(onTop.YValue(c.pyXOnTop), c.y, 60.0 / 200 / 2); // within half a pixel
    EXPECT_NEAR(below.YValue(c.pyXBelow), c.y, 60.0 / 200 / 2);
    EXPECT_NEAR(onTop.XValue(c.px), c.x, 90.0 / 100 / 2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PlotMappingOf, testing::Values(
    MappingCase{ 0.0,  0.0,  10,  20, 220},  // the origin: top left or bottom left
    MappingCase{90.0, 60.0, 110, 220,  20},  // the far corner
    MappingCase{45.0, 15.0,  60,  70, 170},  // 15/60 of 200 pixels
    MappingCase{ 4.5, 30.0,  15, 120, 120},  // 4.5 / 90 of 100 pixels
    MappingCase{ 0.45, 0.15, 10,  20, 220},  // half a pixel rounds to even (0.5 -> 0)
    MappingCase{ 1.35, 0.45, 12,  22, 218},  // 1.5 pixels rounds to even (2)
    MappingCase{-9.0, 66.0,   0, 240,   0}));// outside the range: outside the plot
// clang-format on

TEST(PlotMapping, ARangeOfNoWidthMapsToTheMiddle)
{
    const TPlotMapping m(kPlot, {{5.0, 5.0}, {0.0, 0.0}}, true);
    EXPECT_EQ(m.XPixel(5.0), 60);
    EXPECT_EQ(m.XPixel(1e9), 60);
    EXPECT_EQ(m.YPixel(-3.0), 120);
    const TPlotMapping flat({10, 20, 10, 20}, kShown, true); // a plot of no pixels
    EXPECT_EQ(flat.XValue(10), 0.0);
    EXPECT_EQ(flat.YValue(25), 0.0);
}

TEST(PlotMapping, FarValuesStayValidPixels)
{
    const TPlotMapping m(kPlot, kShown, true);
    EXPECT_EQ(m.XPixel(1e300), 10 + 1000 * 100);
    EXPECT_EQ(m.XPixel(-1e300), 10 - 1000 * 100);
    EXPECT_EQ(m.XPixel(HUGE_VAL), 10 + 1000 * 100);
    EXPECT_EQ(m.XPixel(std::nan("")), 60);
}

TEST(PlotMapping, ClampsToThePlot)
{
    const TPlotMapping m(kPlot, kShown, true);
    EXPECT_EQ(m.ClampToPlot({0, 300}), QPoint(10, 220));
    EXPECT_EQ(m.ClampToPlot({50, 50}), QPoint(50, 50));
    EXPECT_EQ(m.ClampToPlot({500, -4}), QPoint(110, 20));
}

// ---------------------------------------------------------------- zoom

struct ZoomInCase {
    const char* why;
    double a, b;
    double min, max;
};

std::ostream& operator<<(std::ostream& os, const ZoomInCase& c) { return os << c.why; }

class ZoomedIn : public testing::TestWithParam<ZoomInCase> { };

TEST_P(ZoomedIn, IsNeverNarrowerThanATwentieth)
{
    const ZoomInCase& c = GetParam();
    ExpectRange(ZoomedInRange({0.0, 90.0}, c.a, c.b), c.min, c.max);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ZoomedIn, testing::Values(
    ZoomInCase{"wide enough: taken as it is",         20.0, 50.0, 20.0, 50.0},
    ZoomInCase{"corners in either order",             50.0, 20.0, 20.0, 50.0},
    ZoomInCase{"a hundredth: widened about its centre", 10.0, 10.9, 8.2, 12.7},
    ZoomInCase{"at the low edge: shifted back inside",  0.0,  0.9,  0.0,  4.5},
    ZoomInCase{"at the high edge: shifted back inside", 89.5, 90.0, 85.5, 90.0},
    ZoomInCase{"exactly a twentieth: kept",            30.0, 34.5, 30.0, 34.5}));
// clang-format on

struct ZoomOutCase {
    const char* why;
    double shownMin, shownMax, at;
    double min, max;
};

std::ostream& operator<<(std::ostream& os, const ZoomOutCase& c) { return os << c.why; }

class ZoomedOut : public testing::TestWithParam<ZoomOutCase> { };

TEST_P(ZoomedOut, StaysInsideTheFullRange)
{
    const ZoomOutCase& c = GetParam();
    ExpectRange(ZoomedOutRange({0.0, 90.0}, {c.shownMin, c.shownMax}, c.at), c.min, c.max);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ZoomedOut, testing::Values(
    ZoomOutCase{"doubles the width about the point",   40.0, 45.0, 42.0, 37.0, 47.0},
    ZoomOutCase{"near the low edge: moved inside",     40.0, 45.0,  1.0,  0.0, 10.0},
    ZoomOutCase{"near the high edge: moved inside",    60.0, 90.0, 88.0, 30.0, 90.0},
    ZoomOutCase{"more than half: the full range",      10.0, 60.0, 15.0,  0.0, 90.0},
    ZoomOutCase{"already full: stays full",             0.0, 90.0, 80.0,  0.0, 90.0}));
// clang-format on

TEST(GraphView, RubberBandAHundredthWideZoomsToATwentieth)
{
    TGraphPlot g;
    g.SetCurveCount(1);
    g.SetPointCount(2);
    g.Point(0, 1) = {100.0L, 50.0L}; // full ranges 0..100 by 0..50
    TGraphView view(g);
    ExpectRange(view.Full.X, 0.0, 100.0);
    ExpectRange(view.Shown.Y, 0.0, 50.0);

    const TPlotMapping mapping({0, 0, 500, 500}, view.Shown, true);
    // 5 of 500 pixels: a hundredth of the width; 100 pixels high: a fifth.
    ASSERT_TRUE(view.ZoomIn(mapping, {200, 100}, {205, 200}));
    ExpectRange(view.Shown.X, 38.0, 43.0); // centre 40.5, a twentieth (5) wide
    ExpectRange(view.Shown.Y, 10.0, 20.0);
    EXPECT_EQ(view.Full.X, (TAxisRange {0.0, 100.0})); // the full ranges never change
}

TEST(GraphView, ARectangleWithoutWidthOrHeightChangesNothing)
{
    TGraphView view;
    view.Full = view.Shown = {{0.0, 90.0}, {0.0, 60.0}};
    const TPlotMapping mapping(kPlot, view.Shown, true);
    EXPECT_FALSE(view.ZoomIn(mapping, {50, 50}, {50, 90}));
    EXPECT_FALSE(view.ZoomIn(mapping, {50, 50}, {80, 50}));
    // Both corners beyond the same edge collapse onto it once moved inside.
    EXPECT_FALSE(view.ZoomIn(mapping, {500, 50}, {700, 90}));
    EXPECT_EQ(view.Shown, view.Full);
}

TEST(GraphView, ZoomOutAtAPixelNearTheEdge)
{
    TGraphView view;
    view.Full = {{0.0, 90.0}, {0.0, 60.0}};
    view.Shown = {{82.0, 87.0}, {2.0, 5.0}};
    const TPlotMapping mapping(kPlot, view.Shown, true);
    view.ZoomOut(mapping, {110, 21}); // x 87 and y 2.015: less than the new half-width from an edge
    ExpectRange(view.Shown.X, 80.0, 90.0);
    ExpectRange(view.Shown.Y, 0.0, 6.0);
}

// ---------------------------------------------------------------- curve styles

TEST(CurveStyle, ColoursByListedPositionAndShapesByIndex)
{
    EXPECT_EQ(CurveColour(0), curve_colour::Black);
    EXPECT_EQ(CurveColour(1), curve_colour::Blue);
    EXPECT_EQ(CurveColour(11), curve_colour::Lime); // the twelfth
    EXPECT_EQ(MarkerShape(11), kSquare);
    EXPECT_EQ(CurveColour(15), curve_colour::Yellow); // the sixteenth
    EXPECT_EQ(MarkerShape(15), 6);
    EXPECT_EQ(CurveColour(16), curve_colour::Aqua);
    EXPECT_EQ(CurveColour(17), curve_colour::Black); // after 17 the colours repeat
    EXPECT_EQ(MarkerShape(0), kTriangleLeft);
    EXPECT_EQ(MarkerShape(9), 10);
    EXPECT_EQ(MarkerShape(10), kTriangleLeft); // after 10 the shapes repeat
}

TEST(CurveStyle, MarkersEverySoManyPoints)
{
    const auto marked = [](int points, int markers) {
        std::vector<int> indices;
        for (int j = 0; j < points; ++j)
            if (IsMarkedPoint(j, markers))
                indices.push_back(j);
        return indices;
    };
    EXPECT_EQ(marked(12, 5), (std::vector<int> {0, 5, 10}));
    EXPECT_EQ(marked(4, 1), (std::vector<int> {0, 1, 2, 3}));
    EXPECT_EQ(marked(12, 10), (std::vector<int> {0, 10}));
    EXPECT_TRUE(marked(12, 0).empty());
}

TEST(CurveStyle, PenWidthGrowsWithTheDevice)
{
    // (round(ppi / 300) + 1) * WidthLine, halves to even.
    for (auto [ppi, widthLine, pixels] : {std::tuple {96, 1, 1},
                                          {96, 4, 4},
                                          {150, 1, 1},
                                          {300, 2, 4},
                                          {450, 1, 3},
                                          {600, 1, 3},
                                          {1200, 10, 50},
                                          {96, -1, 0}})
        EXPECT_EQ(CurvePenWidth(ppi, widthLine), pixels) << ppi << " ppi, WidthLine " << widthLine;
}

TEST(CurveStyle, OnlyAFirstCurveOfTwoPointsOrMoreDraws)
{
    TGraphPlot g;
    EXPECT_FALSE(DrawsCurves(g));
    g.SetCurveCount(3);
    g.SetPointCount(1);
    EXPECT_FALSE(DrawsCurves(g)); // a single point draws nothing
    g.SetPointCount(2);
    EXPECT_TRUE(DrawsCurves(g));
}

} // namespace
} // namespace kestro
