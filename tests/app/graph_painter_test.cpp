// The graph painter, checked through a recording paint device: what it
// draws, in which order, with which pens, fonts and clips, on pages of given
// size and resolution. No screen and no pixels are involved; the fonts are
// the Liberation files, so text heights are known: fh is 15 pixels at 96 ppi
// (SizeFont 10: Liberation Serif Bold at 13 pixels).
//
// The page of most tests is 560 x 440 at 96 ppi, worked by hand from the
// layout rules: labelled edges 2*15 + 96/8 + 15/8 = 43, margins 96/4 + 15/2
// = 31, the caption row 15 + 15/8 = 16 more on top, so the plot spans x 43..529
// (486 pixels) and y 59..409 (350 pixels).

#include "CurveStyle.h"
#include "GraphFonts.h"
#include "GraphPainter.h"
#include "GraphPlot.h"
#include "GraphView.h"
#include "graph_fonts_support.h"
#include "graph_image_support.h"
#include "qt_gtest_printers.h"
#include "recording_paint_device.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kestro {
namespace {

using testing::PaintRecord;
using testing::RecordingPaintDevice;
using Kind = PaintRecord::Kind;

constexpr int kPpi = 96;
const QRect kPage(0, 0, 560, 440);
const TPixelBox kPlot {43, 59, 529, 409};

class GraphPainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing::UseLiberationFonts());
        testing::FillDepthGraph(graph); // full ranges 0..90 by 0..60, no markers
    }

    std::unique_ptr<RecordingPaintDevice> Paint(QRect page = kPage, int ppi = kPpi,
                                                GraphMedium medium = GraphMedium::Screen)
    {
        return Paint(TGraphView(graph), page, ppi, medium);
    }

    std::unique_ptr<RecordingPaintDevice> Paint(const TGraphView& view, QRect page = kPage, int ppi = kPpi,
                                                GraphMedium medium = GraphMedium::Screen)
    {
        auto device = std::make_unique<RecordingPaintDevice>(page.right() + 1, page.bottom() + 1, ppi);
        QPainter painter(device.get());
        PaintGraph(painter, page, ppi, graph, view, medium);
        return device;
    }

    TGraphPlot graph;
};

std::vector<PaintRecord> Only(const std::vector<PaintRecord>& records, auto predicate)
{
    std::vector<PaintRecord> found;
    std::copy_if(records.begin(), records.end(), std::back_inserter(found), predicate);
    return found;
}

std::vector<QString> TextsOf(const std::vector<PaintRecord>& records)
{
    std::vector<QString> texts;
    for (const PaintRecord& r : records)
        texts.push_back(r.text);
    return texts;
}

QRectF BoxRect(const TPixelBox& box) { return QRectF(box.Left, box.Top, box.Width(), box.Height()); }

TEST_F(GraphPainterTest, TextHeightIsKnown) { EXPECT_EQ(GraphTextHeight(kPpi, 10), 15); }

TEST_F(GraphPainterTest, NothingIsDrawnBelowAnInch)
{
    EXPECT_TRUE(Paint(QRect(0, 0, 95, 440))->Records().empty());
    EXPECT_TRUE(Paint(QRect(0, 0, 560, 95))->Records().empty());
    EXPECT_FALSE(Paint(QRect(0, 0, 96, 96))->Records().empty());
}

TEST_F(GraphPainterTest, StartsWithAWhitePageAndEndsWithTheFrame)
{
    const auto device = Paint();
    const auto& records = device->Records();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records.front().kind, Kind::Rect);
    EXPECT_EQ(records.front().rect, QRectF(kPage));
    EXPECT_EQ(records.front().brush.color(), QColor(Qt::white));
    const PaintRecord& frame = records.back();
    EXPECT_EQ(frame.kind, Kind::Rect);
    EXPECT_EQ(frame.rect, BoxRect(kPlot));
    EXPECT_EQ(frame.pen.color(), QColor(Qt::black));
    EXPECT_EQ(frame.pen.width(), 1);
    EXPECT_EQ(frame.brush.style(), Qt::NoBrush);
    EXPECT_FALSE(frame.clipped);
}

TEST_F(GraphPainterTest, TitlesInBoldTimesWithTheYTitleRotated)
{
    const auto device = Paint();
    const auto bold = Only(device->RecordsOf(Kind::Text), [](const PaintRecord& r) { return r.font.bold(); });
    ASSERT_EQ(
        TextsOf(bold),
        (std::vector<QString> {QStringLiteral("Tip Resistance  (kN)"),
                               QStringLiteral("Tip Resistance vs Depth"), QStringLiteral("Depth (m)")}));
    for (const PaintRecord& r : bold) {
        EXPECT_EQ(r.font.family(), kGraphFontFamily);
        EXPECT_EQ(r.font.pixelSize(), 13); // 10 points at 96 ppi
    }
    // The caption in the top row, the x title in the row below it, both above the plot.
    EXPECT_LT(bold[1].DeviceOrigin().y(), 15.0);
    EXPECT_GT(bold[0].DeviceOrigin().y(), 16.0);
    EXPECT_LT(bold[0].DeviceOrigin().y(), kPlot.Top);
    // The y title reads upwards (a quarter turn to the left) in the leftmost column.
    const QTransform& t = bold[2].transform;
    EXPECT_DOUBLE_EQ(t.m11(), 0.0);
    EXPECT_DOUBLE_EQ(t.m12(), -1.0);
    EXPECT_LT(bold[2].DeviceOrigin().x(), 15.0);
}

TEST_F(GraphPainterTest, CaptionAndXAxisBelow)
{
    graph.XOnTop = false;
    graph.CaptionOnTop = false;
    // x labels below: the plot spans y 31 (15/2 + 96/4) to 440 - 43 - 15 = 382.
    const auto device = Paint();
    EXPECT_EQ(device->Records().back().rect, QRectF(43, 31, 486, 351));
    const auto texts = device->RecordsOf(Kind::Text);
    const auto caption =
        Only(texts, [](const PaintRecord& r) { return r.text == "Tip Resistance vs Depth"; });
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_GT(caption[0].DeviceOrigin().y(), 425.0); // the bottom row
    const auto zero =
        Only(texts, [](const PaintRecord& r) { return r.text == "0" && r.transform.isIdentity(); });
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_GT(zero[0].DeviceOrigin().y(), 382.0); // x labels below the plot
}

TEST_F(GraphPainterTest, TicksGridAndLabels)
{
    const auto device = Paint();
    // x: 486 / (6 * 15) = 5 intervals of 18 -> step 10, minor ticks every 2 from 0 to 90 (46);
    // y: 350 / 90 = 3 intervals of 20 -> step 20, minor ticks every 4 from 0 to 60 (16).
    const auto lines = device->RecordsOf(Kind::Line);
    const auto ticks = Only(lines, [](const PaintRecord& r) {
        return r.pen.style() == Qt::SolidLine && QLineF(r.points[0], r.points[1]).length() == kPpi / 16;
    });
    const auto xTicks = Only(ticks, [](const PaintRecord& r) { return r.points[0].x() == r.points[1].x(); });
    const auto yTicks = Only(ticks, [](const PaintRecord& r) { return r.points[0].y() == r.points[1].y(); });
    EXPECT_EQ(xTicks.size(), 46u);
    EXPECT_EQ(yTicks.size(), 16u);
    for (const PaintRecord& r : xTicks) {
        EXPECT_EQ(r.points[0].y(), kPlot.Top); // on the labelled edge, inside the plot
        EXPECT_EQ(r.points[1].y(), kPlot.Top + 6);
    }
    for (const PaintRecord& r : yTicks)
        EXPECT_EQ(r.points[0].x(), kPlot.Left);
    const auto grid = Only(lines, [](const PaintRecord& r) { return r.pen.style() == Qt::DotLine; });
    EXPECT_EQ(grid.size(), 10u + 4u);

    const auto labels =
        Only(device->RecordsOf(Kind::Text), [](const PaintRecord& r) { return !r.font.bold(); });
    const auto upright = Only(labels, [](const PaintRecord& r) { return r.transform.isIdentity(); });
    const auto rotated = Only(labels, [](const PaintRecord& r) { return !r.transform.isIdentity(); });
    EXPECT_EQ(TextsOf(upright),
              (std::vector<QString> {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90"}));
    EXPECT_EQ(TextsOf(rotated), (std::vector<QString> {"0", "20", "40", "60"}));
    // "50" is centred on its tick at 43 + 486 * 50/90 = 313, above the plot.
    const QFontMetricsF metrics(upright[5].font);
    EXPECT_NEAR(upright[5].DeviceOrigin().x() + metrics.horizontalAdvance("50") / 2, 313.0, 1.0);
    EXPECT_LT(upright[5].DeviceOrigin().y(), kPlot.Top - 6);
}

TEST_F(GraphPainterTest, ListedCurvesTakeTheColoursInTurn)
{
    graph.SetCurveCount(4);
    graph.Point(3, 11) = {10.0L, 10.0L};
    graph.Curve(1).Listed = false; // no colour, not drawn
    graph.Curve(2).Drawn = false; // takes the second colour, not drawn
    graph.WidthLine = 4;
    const auto device = Paint();
    const auto curves = device->RecordsOf(Kind::Polyline);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].pen.color().rgb() & 0xFFFFFF, curve_colour::Black);
    EXPECT_EQ(curves[1].pen.color().rgb() & 0xFFFFFF, curve_colour::Red); // the third listed curve
    for (const PaintRecord& r : curves) {
        EXPECT_EQ(r.pen.width(), 4); // (round(96/300) + 1) * 4
        EXPECT_TRUE(r.clipped);
        EXPECT_EQ(r.clip, QRectF(43, 59, 487, 351)); // the plot's pixels, edges included
        EXPECT_EQ(r.points.size(), 12u);
    }
    // Curve 0's points mapped: (0.3, 0) at the top left, (0.3 + 11 * 2.6, 55).
    EXPECT_EQ(curves[0].points.front(), QPointF(43 + 2, 59)); // 0.3 / 90 * 486 = 1.6 -> 2
    EXPECT_EQ(curves[0].points.back(), QPointF(43 + 156, 59 + 321)); // 28.9 -> 156.06, 55 -> 320.8
}

TEST_F(GraphPainterTest, MarkersEveryFifthPointByCurveShape)
{
    graph.Markers = 5;
    const auto device = Paint();
    const auto markers = device->RecordsOf(Kind::Polygon);
    ASSERT_EQ(markers.size(), 3u * 3u); // points 0, 5 and 10 of each curve
    // Curve 0: triangles pointing left; curve 1: squares; curve 2: triangles pointing right.
    EXPECT_EQ(markers[0].points.size(), 3u);
    EXPECT_EQ(markers[3].points.size(), 4u);
    EXPECT_EQ(markers[6].points.size(), 3u);
    const auto curves = device->RecordsOf(Kind::Polyline);
    const QPointF fifth = curves[1].points[5];
    const QRectF square =
        QPolygonF(QList<QPointF>(markers[4].points.begin(), markers[4].points.end())).boundingRect();
    EXPECT_EQ(square.center(), fifth);
    EXPECT_EQ(square.width(), 2 * (kPpi / 32)); // radius 1/32 inch
    EXPECT_EQ(markers[4].pen.color(), curves[1].pen.color());
    EXPECT_EQ(markers[4].brush.style(), Qt::NoBrush);
}

TEST_F(GraphPainterTest, ASinglePointDrawsNoCurve)
{
    graph.SetPointCount(1);
    graph.Markers = 1;
    const auto device = Paint();
    EXPECT_TRUE(device->RecordsOf(Kind::Polyline).empty());
    EXPECT_TRUE(device->RecordsOf(Kind::Polygon).empty());
    EXPECT_FALSE(device->RecordsOf(Kind::Line).empty()); // the axes are still drawn
}

TEST_F(GraphPainterTest, ARangeOfNoWidthDrawsWithoutDividingByZero)
{
    TGraphView view(graph);
    view.Shown.X = {5.0, 5.0};
    const auto device = Paint(view);
    const auto curves = device->RecordsOf(Kind::Polyline);
    ASSERT_EQ(curves.size(), 3u);
    for (const QPointF& p : curves[0].points)
        EXPECT_EQ(p.x(), 43 + 243); // every value in the middle
}

TEST_F(GraphPainterTest, TheDeviceResolutionScalesPensAndTicks)
{
    // 300 ppi: fh 46, tick 300/16 = 18 pixels, curve pens (round(1) + 1) * 1 = 2.
    const auto device = Paint(QRect(0, 0, 1750, 1375), 300);
    const auto curves = device->RecordsOf(Kind::Polyline);
    ASSERT_FALSE(curves.empty());
    EXPECT_EQ(curves[0].pen.width(), 2);
    const auto ticks = Only(device->RecordsOf(Kind::Line), [](const PaintRecord& r) {
        return r.pen.style() == Qt::SolidLine && QLineF(r.points[0], r.points[1]).length() == 18;
    });
    EXPECT_FALSE(ticks.empty());
    EXPECT_EQ(device->RecordsOf(Kind::Text).front().font.pixelSize(), 42); // 10 points at 300 ppi
}

TEST_F(GraphPainterTest, APageWithMarginsIsDrawnAtItsPlace)
{
    const auto device = Paint(kPage.translated(96, 48));
    EXPECT_EQ(device->Records().front().rect, QRectF(kPage.translated(96, 48)));
    EXPECT_EQ(device->Records().back().rect, BoxRect(kPlot).translated(96, 48));
}

TEST_F(GraphPainterTest, RestoresThePainter)
{
    RecordingPaintDevice device(560, 440, kPpi);
    QPainter painter(&device);
    painter.setPen(QPen(Qt::green, 7));
    painter.setFont(QFont(QStringLiteral("Courier"), 30));
    PaintGraph(painter, kPage, kPpi, graph, TGraphView(graph), GraphMedium::Picture);
    EXPECT_EQ(painter.pen(), QPen(Qt::green, 7));
    EXPECT_EQ(painter.font().family(), QStringLiteral("Courier"));
    EXPECT_FALSE(painter.hasClipping());
}

// ---------------------------------------------------------------- layer strip

class LayerStripTest : public GraphPainterTest {
protected:
    void SetUp() override
    {
        GraphPainterTest::SetUp();
        graph.ShowLayers = true;
        graph.SetBandCount(3);
        graph.SetBandPointCount(1);
        graph.Band(0).Name = QStringLiteral(" SAND ");
        graph.Band(0).Points[0] = {7.0L, 12.0L};
        graph.Band(1).Name = QStringLiteral(" CLAY ");
        graph.Band(1).Points[0] = {1.0L, 35.0L};
        graph.Band(2).Name = QStringLiteral("LAYER 3");
        graph.Band(2).Points[0] = {0.0L, 60.0L};
    }
};

struct StripCase {
    GraphMedium medium;
    int tile;
};

class LayerStripOn : public LayerStripTest, public ::testing::WithParamInterface<StripCase> { };

TEST_P(LayerStripOn, BandsFromTheTopDownWithTheirPatterns)
{
    const auto device = Paint(kPage, kPpi, GetParam().medium);
    // The plot gives up an inch: right edge 529 - 96 = 433; the strip runs from
    // 433 + 96/5 = 452 to 529. Depths 12, 35 and 60 of 0..60 over 350 pixels
    // end at 59 + 70, 59 + 204 and 59 + 350.
    EXPECT_EQ(device->Records().back().rect, QRectF(43, 59, 390, 350));
    const auto bands = Only(device->RecordsOf(Kind::Rect),
                            [](const PaintRecord& r) { return r.clipped && r.pen.style() != Qt::NoPen; });
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].rect, QRectF(452, 59, 77, 70));
    EXPECT_EQ(bands[1].rect, QRectF(452, 129, 77, 134));
    EXPECT_EQ(bands[2].rect, QRectF(452, 263, 77, 146));
    for (int i : {0, 1}) {
        EXPECT_EQ(bands[i].brush.style(), Qt::TexturePattern);
        EXPECT_EQ(bands[i].brush.textureImage().size(), QSize(GetParam().tile, GetParam().tile));
    }
    EXPECT_EQ(bands[2].brush.style(), Qt::NoBrush); // silt: no pattern
    EXPECT_EQ(bands[0].pen.color(), QColor(Qt::black));
    EXPECT_EQ(bands[0].clip, QRectF(452, 59, 78, 351));

    // Each name on a white ground: a white rectangle without outline just before it.
    const auto& records = device->Records();
    std::vector<QString> names;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const PaintRecord& ground = records[i - 1];
        if (records[i].kind == Kind::Text && ground.kind == Kind::Rect && ground.pen.style() == Qt::NoPen &&
            ground.brush.color() == QColor(Qt::white) && ground.clipped)
            names.push_back(records[i].text);
    }
    EXPECT_EQ(names, (std::vector<QString> {" SAND ", " CLAY ", "LAYER 3"}));
}

INSTANTIATE_TEST_SUITE_P(Media, LayerStripOn,
                         ::testing::Values(StripCase {GraphMedium::Screen, 80},
                                           StripCase {GraphMedium::Picture, 96}));

// ---------------------------------------------------------------- picture legend

TEST_F(GraphPainterTest, OnlyAPictureDrawsTheLegend)
{
    EXPECT_TRUE(Only(Paint()->RecordsOf(Kind::Rect), [](const PaintRecord& r) {
                    return r.brush.color() == QColor(Qt::white) && r.rect != QRectF(kPage);
                }).empty());
    graph.ShowLegend = false;
    const auto hidden = Paint(kPage, kPpi, GraphMedium::Picture);
    EXPECT_EQ(hidden->RecordsOf(Kind::Rect).size(), 2u); // the page and the frame
}

TEST_F(GraphPainterTest, PictureLegendListsTheDrawnCurvesWhereTheWindowHadIt)
{
    graph.Curve(1).Drawn = false;
    graph.Markers = 0; // the legend still shows each curve's marker
    TGraphView view(graph);
    view.LegendPlace = QPointF(0.5, 0.25);
    const auto device = Paint(view, kPage, kPpi, GraphMedium::Picture);

    const auto boxes = Only(device->RecordsOf(Kind::Rect), [](const PaintRecord& r) {
        return r.brush.color() == QColor(Qt::white) && r.pen.style() == Qt::SolidLine;
    });
    ASSERT_EQ(boxes.size(), 1u);
    // Font LegendFont/10 of the title's 13 pixels: 14 pixels; h its height.
    const QFont font = PictureLegendFont(kPpi, graph.SizeFont, graph.LegendFont);
    EXPECT_EQ(font.pixelSize(), 14);
    const QFontMetrics metrics(font);
    const int h = metrics.height();
    const int widest = std::max(metrics.horizontalAdvance("FHWA"), metrics.horizontalAdvance("API"));
    // Top left at the plot's left + half its width, top + a quarter of its height.
    EXPECT_EQ(boxes[0].rect, QRectF(43 + 243, 59 + 88, widest + 18, 2 * (h + 3) + 3));

    const auto names =
        Only(device->RecordsOf(Kind::Text), [&](const PaintRecord& r) { return r.font == font; });
    EXPECT_EQ(TextsOf(names), (std::vector<QString> {"FHWA", "API"}));
    EXPECT_EQ(names[0].pen.color().rgb() & 0xFFFFFF, curve_colour::Black);
    EXPECT_EQ(names[1].pen.color().rgb() & 0xFFFFFF, curve_colour::Red); // its colour, not the second's
    EXPECT_NEAR(names[0].DeviceOrigin().x(), 286 + 12, 1.0); // ppi/8 right of the box's left edge

    const auto markers = device->RecordsOf(Kind::Polygon);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].points.size(), 3u); // curve 0's triangle
    EXPECT_EQ(markers[1].points.size(), 3u); // curve 2's triangle pointing right
    EXPECT_EQ(markers[0].pen.color(), QColor(Qt::black));
    const QRectF first =
        QPolygonF(QList<QPointF>(markers[0].points.begin(), markers[0].points.end())).boundingRect();
    EXPECT_NEAR(first.center().x(), 286 + 6, 1.0); // ppi/16 right of the left edge
    EXPECT_NEAR(first.center().y(), 147 + 3 + h / 2, 1.0); // the middle of the first line
}

TEST_F(GraphPainterTest, PictureLegendWithoutAPlaceSitsInTheBottomRightCorner)
{
    const auto device = Paint(kPage, kPpi, GraphMedium::Picture);
    const auto boxes = Only(device->RecordsOf(Kind::Rect), [](const PaintRecord& r) {
        return r.brush.color() == QColor(Qt::white) && r.pen.style() == Qt::SolidLine;
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rect.right(), kPlot.Right);
    EXPECT_EQ(boxes[0].rect.bottom(), kPlot.Bottom);
}

TEST_F(GraphPainterTest, PictureLegendStaysOnThePage)
{
    TGraphView view(graph);
    view.LegendPlace = QPointF(0.98, 0.99); // dragged to the window's far corner
    const auto device = Paint(view, kPage, kPpi, GraphMedium::Picture);
    const auto boxes = Only(device->RecordsOf(Kind::Rect), [](const PaintRecord& r) {
        return r.brush.color() == QColor(Qt::white) && r.pen.style() == Qt::SolidLine;
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_LE(boxes[0].rect.right() + 1, kPage.width());
    EXPECT_LE(boxes[0].rect.bottom() + 1, kPage.height());
}

} // namespace
} // namespace kestro
