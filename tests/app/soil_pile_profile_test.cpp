// The soil-pile profile in model units: the pile's outline, the extents, the
// fit to a page and the texts. Expected values are worked by hand: a 24 in
// pile is 2 ft wide; tan(1 x 3.1416 / 180) = 0.0174553, so 1 degree of taper
// over 50 ft narrows each side by 0.872765 ft and leaves a tip of 0.25447 ft.

#include "SoilPileProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace kestro {
namespace {

constexpr double kTol = 1e-9;

TProfileInput Pile(long double diameterIn, long double taperDeg = 0.0L)
{
    TProfileInput input;
    input.Units = UnitSystem::English;
    input.Circular = true;
    input.OuterDiameter = diameterIn;
    input.TotalLength = 50.0L;
    input.StickupLength = 5.0L;
    input.TaperAngle = taperDeg;
    input.Layers = {{1, 20.0L}, {2, 40.0L}};
    return input;
}

double TipWidth(const TSoilPileProfile& p) { return p.Outline.front()[2].x() - p.Outline.front()[3].x(); }
double HeadWidth(const TSoilPileProfile& p) { return p.Outline.front()[1].x() - p.Outline.front()[0].x(); }

TEST(SoilPileProfile, APileSpansFromItsHeadToItsTip)
{
    const TSoilPileProfile p = BuildSoilPileProfile(Pile(24.0L));
    ASSERT_EQ(p.Outline.size(), 1u);
    EXPECT_NEAR(p.Outline.front()[0].y(), -5.0, kTol);
    EXPECT_NEAR(p.Outline.front()[2].y(), 45.0, kTol);
    EXPECT_NEAR(HeadWidth(p), 2.0, kTol);
    EXPECT_NEAR(TipWidth(p), 2.0, kTol);
    // Every extent times 1.05; the deepest is the tip (below the last layer).
    EXPECT_NEAR(p.Extents.XMin, -1.05, kTol);
    EXPECT_NEAR(p.Extents.XMax, 1.05, kTol);
    EXPECT_NEAR(p.Extents.DepthMin, -5.25, kTol);
    EXPECT_NEAR(p.Extents.DepthMax, 47.25, kTol);
}

struct WidthCase {
    const char* name;
    TProfileInput input;
    double head, tip; // ft or m
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class PileWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(PileWidths, FollowTheSectionAndTheTaper)
{
    const TSoilPileProfile p = BuildSoilPileProfile(GetParam().input);
    EXPECT_NEAR(HeadWidth(p), GetParam().head, 1e-6);
    EXPECT_NEAR(TipWidth(p), GetParam().tip, 1e-6);
}

WidthCase NonCircular()
{
    TProfileInput input = Pile(24.0L); // a diameter left over from a circular section
    input.Circular = false;
    input.NcPerimeter = 48.0L;
    return {"NonCircularPerimeter48In", input, 1.0, 1.0};
}
WidthCase Si()
{
    TProfileInput input = Pile(610.0L);
    input.Units = UnitSystem::SI;
    return {"SiMillimetres", input, 0.61, 0.61};
}

INSTANTIATE_TEST_SUITE_P(
    Sections, PileWidths,
    ::testing::Values(
        WidthCase {"Circular24In", Pile(24.0L), 2.0, 2.0},
        WidthCase {"Taper1Degree", Pile(24.0L, 1.0L), 2.0, 2.0 - 2.0 * 50.0 * std::tan(3.1416 / 180.0)},
        // 5 degrees would narrow each side by 4.37 ft: the tip is a point.
        WidthCase {"TaperCrossingTheTip", Pile(24.0L, 5.0L), 2.0, 0.0},
        NonCircular(), Si()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoilPileProfile, TheOneDegreeTipIsAQuarterFoot)
{
    EXPECT_NEAR(TipWidth(BuildSoilPileProfile(Pile(24.0L, 1.0L))), 0.255, 0.001);
}

TEST(SoilPileProfile, WithoutLayersThereIsNothingButTheBackground)
{
    TProfileInput input = Pile(24.0L);
    input.Layers.clear();
    const TSoilPileProfile p = BuildSoilPileProfile(input);
    EXPECT_TRUE(p.Outline.empty());
    EXPECT_TRUE(p.Layers.empty());
    EXPECT_FALSE(FitProfileToPage(p.Extents, QSize(400, 300)));
}

TEST(SoilPileProfile, TheDeepestLayerWidensTheDepthExtent)
{
    TProfileInput input = Pile(24.0L);
    input.Layers.push_back({3, 60.0L});
    EXPECT_NEAR(BuildSoilPileProfile(input).Extents.DepthMax, 63.0, kTol);
}

TEST(SoilPileProfile, TheFitKeepsOneScaleAcrossAndDown)
{
    // Extents 2.1 ft by 52.5 ft on a square page: r = 1 / (2.1 / 52.5) = 25,
    // so x spans +-26.25 ft and one foot is 400 / 52.5 pixels both ways.
    const TProfileExtents extents {-1.05, 1.05, -5.25, 47.25};
    const auto fitted = FitProfileToPage(extents, QSize(400, 400));
    ASSERT_TRUE(fitted);
    EXPECT_NEAR(fitted->XMin, -26.25, kTol);
    EXPECT_NEAR(fitted->DepthMax, 47.25, kTol);
    const TProfileMapping map(*fitted, QSize(400, 400));
    EXPECT_NEAR(map.Row(-5.25), 0.0, kTol);
    EXPECT_NEAR(map.Row(47.25), 400.0, kTol);
    EXPECT_NEAR(map.Column(0.0), 200.0, kTol);
    EXPECT_NEAR(map.Column(1.0) - map.Column(0.0), 400.0 / 52.5, kTol);
    EXPECT_NEAR(map.DepthAt(200.0), 21.0, kTol);

    // A page wider than the drawing: r < 1 stretches the depth instead.
    const auto wide = FitProfileToPage({-30.0, 30.0, 0.0, 10.0}, QSize(100, 100));
    ASSERT_TRUE(wide);
    EXPECT_NEAR(wide->Depth(), 60.0, kTol);
    EXPECT_NEAR(wide->Width(), 60.0, kTol);
}

TEST(SoilPileProfile, ADrawingWithoutDepthOrScaleIsNotDrawn)
{
    EXPECT_FALSE(FitProfileToPage({-1.0, 1.0, 0.0, 0.0}, QSize(400, 300))); // zero depth range
    EXPECT_FALSE(FitProfileToPage({-1.0, 1.0, 0.0, 10.0}, QSize(0, 300))); // no page
    EXPECT_FALSE(FitProfileToPage({-1.0, 1.0, 0.0, 1e-320}, QSize(400, 300))); // scale not finite
    EXPECT_FALSE(FitProfileToPage({-1.0, 1.0, 0.0, std::nan("")}, QSize(400, 300)));
}

TEST(SoilPileProfile, LayerTexts)
{
    struct Case {
        TProfileLayer layer;
        const char* text;
    };
    const Case cases[] = {
        {{1, 0.0, 10.0}, "depth= 0 - 10; Sand"},
        {{2, 10.0, 22.5}, "depth= 10 - 22.5; Clay"},
        {{3, 22.5, 3.048 * 10}, "depth= 22.5 - 30.48; Silt"},
        {{4, 30.0, 40.0}, "depth= 30 - 40"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileLayerLabel(c.layer), QString::fromLatin1(c.text));
    EXPECT_EQ(ProfileDepthCaption(12.34), QStringLiteral("  Depth: 12.3"));
    EXPECT_EQ(ProfileDepthCaption(-5.0), QStringLiteral("  Depth: -5.0"));
}

} // namespace
} // namespace kestro
