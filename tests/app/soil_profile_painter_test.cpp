// The soil-pile profile painter, checked through the recording paint device:
// the ground line and its strokes, the layer lines and texts, the pile's
// outline, on screen and on paper. The page is 400 x 525 pixels; the profile
// a 24 in pile of 50 ft with 5 ft of stick-up in sand 0-10 ft over clay
// 10-30 ft: extents 2.1 ft by 52.5 ft (from -5.25 ft), fitted to the page
// with r = (400/525) / (2.1/52.5) = 19.05, so one foot is 10 pixels both
// ways, x = 0 at column 200 and the ground (depth 0) at row 52.5.

#include "SoilProfilePainter.h"
#include "graph_fonts_support.h"
#include "recording_paint_device.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kestro {
namespace {

using testing::PaintRecord;
using testing::RecordingPaintDevice;
using Kind = PaintRecord::Kind;

const QRect kPage(0, 0, 400, 525);
constexpr double kTol = 1e-6;

TProfileInput Pile()
{
    TProfileInput input;
    input.OuterDiameter = 24.0L;
    input.TotalLength = 50.0L;
    input.StickupLength = 5.0L;
    input.Layers = {{1, 10.0L}, {2, 30.0L}};
    return input;
}

class SoilProfilePainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing::UseLiberationFonts());
        looks.Font = QFont(QStringLiteral("Liberation Sans"));
        looks.Font.setPixelSize(12);
    }
    std::unique_ptr<RecordingPaintDevice> Paint(const TProfileInput& input, ProfileMedium medium,
                                                bool* drawn = nullptr)
    {
        auto device = std::make_unique<RecordingPaintDevice>(kPage.width(), kPage.height(), 96);
        QPainter painter(device.get());
        const bool ok = PaintSoilPileProfile(painter, kPage, BuildSoilPileProfile(input), medium, looks);
        if (drawn)
            *drawn = ok;
        return device;
    }
    TProfileLooks looks;
};

TEST_F(SoilProfilePainterTest, TheScreenShowsGroundLayersAndPile)
{
    bool drawn = false;
    const auto device = Paint(Pile(), ProfileMedium::Screen, &drawn);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(device->Texts(), (std::vector<QString> {"depth= 0 - 10; Sand", "depth= 10 - 30; Clay"}));
    const auto lines = device->RecordsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 1u + 20u + 2u); // ground, its strokes, a line per layer bottom
    EXPECT_EQ(lines[0].points, (std::vector<QPointF> {{0, 52.5}, {400, 52.5}}));
    EXPECT_EQ(lines[1].points, (std::vector<QPointF> {{120, 52.5}, {135, 57.5}}));
    EXPECT_EQ(lines[20].points, (std::vector<QPointF> {{500, 52.5}, {515, 57.5}}));
    EXPECT_EQ(lines[21].points, (std::vector<QPointF> {{0, 152.5}, {400, 152.5}}));
    EXPECT_EQ(lines[22].points, (std::vector<QPointF> {{0, 352.5}, {400, 352.5}}));
    // Texts one text height below the top of their layer, at the left edge.
    const auto texts = device->RecordsOf(Kind::Text);
    EXPECT_NEAR(texts[0].DeviceOrigin().x(), 0.0, kTol);
    EXPECT_GT(texts[1].DeviceOrigin().y(), 152.5);
    // The pile: 2 ft (20 pixels) wide, head at -5 ft (row 2.5), tip at 45 ft (row 502.5).
    const auto pile = device->RecordsOf(Kind::Polygon);
    ASSERT_EQ(pile.size(), 1u);
    EXPECT_EQ(pile[0].points, (std::vector<QPointF> {{190, 2.5}, {210, 2.5}, {210, 502.5}, {190, 502.5}}));
    EXPECT_EQ(pile[0].brush.color(), looks.Text);
}

TEST_F(SoilProfilePainterTest, PaperIndentsTheTextsAndShortensTheGround)
{
    const auto device = Paint(Pile(), ProfileMedium::Print);
    const auto lines = device->RecordsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 1u + 10u + 2u);
    EXPECT_EQ(lines[0].points, (std::vector<QPointF> {{0, 52.5}, {360, 52.5}})); // nine tenths of 400
    EXPECT_EQ(lines[1].points.front(), QPointF(50, 52.5));
    EXPECT_EQ(lines[10].points.front(), QPointF(500, 52.5));
    EXPECT_NEAR(device->RecordsOf(Kind::Text)[0].DeviceOrigin().x(), 60.0, kTol); // 15 % of 400
}

TEST_F(SoilProfilePainterTest, WhatCannotBeLaidOutDrawsTheBackgroundOnly)
{
    TProfileInput noLayers = Pile();
    noLayers.Layers.clear();
    TProfileInput noDepth; // no pile length, one layer of no depth
    noDepth.OuterDiameter = 24.0L;
    noDepth.Layers = {{1, 0.0L}};
    for (const TProfileInput& input : {noLayers, noDepth}) {
        bool drawn = true;
        const auto device = Paint(input, ProfileMedium::Screen, &drawn);
        EXPECT_FALSE(drawn);
        ASSERT_EQ(device->Records().size(), 1u);
        EXPECT_EQ(device->Records()[0].kind, Kind::Rect);
        EXPECT_EQ(device->Records()[0].rect, QRectF(kPage));
    }
}

TEST_F(SoilProfilePainterTest, ASiltLayerIsNamed)
{
    TProfileInput input = Pile();
    input.Layers.push_back({3, 60.0L});
    const auto texts = Paint(input, ProfileMedium::Screen)->Texts();
    EXPECT_EQ(texts.back(), QStringLiteral("depth= 30 - 60; Silt"));
}

} // namespace
} // namespace kestro
