// The layer patterns and the marker shapes, pixel by pixel: what the tiles
// hold and where the corners of each marker fall.

#include "LayerPatterns.h"
#include "qt_gtest_printers.h"
#include "MarkerShapes.h"

#include <QImage>
#include <gtest/gtest.h>

namespace kestro {
namespace {

bool Black(const QImage& tile, int x, int y) { return tile.pixel(x, y) == qRgb(0, 0, 0); }

int BlackCount(const QImage& tile)
{
    int count = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            count += Black(tile, x, y) ? 1 : 0;
    return count;
}

struct TileCase {
    const char* what;
    int fill;
    PatternScale scale;
    int size;
    std::vector<QPoint> black;
    std::vector<QPoint> white;
    int blackCount;
};

std::ostream& operator<<(std::ostream& os, const TileCase& c) { return os << c.what; }

class PatternTile : public testing::TestWithParam<TileCase> { };

TEST_P(PatternTile, HoldsItsPattern)
{
    const TileCase& c = GetParam();
    const QImage tile = LayerPatternTile(c.fill, c.scale);
    ASSERT_EQ(tile.size(), QSize(c.size, c.size));
    EXPECT_EQ(tile.devicePixelRatio(), 1.0);
    for (QPoint p : c.black)
        EXPECT_TRUE(Black(tile, p.x(), p.y())) << p.x() << "," << p.y();
    for (QPoint p : c.white)
        EXPECT_FALSE(Black(tile, p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_EQ(BlackCount(tile), c.blackCount);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PatternTile, testing::Values(
    // Clay: x + y a multiple of 8 (lines rising to the right); 10 pixels of each of 80 rows.
    TileCase{"clay on screen", kClayFill, PatternScale::Screen, 80,
             {{0, 0}, {8, 0}, {7, 1}, {0, 8}, {79, 1}}, {{1, 0}, {1, 1}, {8, 1}}, 800},
    // Clay printed: lines 48 apart; 2 pixels in each of 96 rows.
    TileCase{"clay printed", kClayFill, PatternScale::Print, 96,
             {{0, 0}, {48, 0}, {47, 1}, {95, 1}, {24, 24}}, {{8, 0}, {24, 0}}, 192},
    // Sand: 2 x 2 dots every 8 along rows 4 apart, odd rows shifted by 4: 20 rows of 10 dots.
    TileCase{"sand on screen", kSandFill, PatternScale::Screen, 80,
             {{0, 0}, {1, 1}, {8, 0}, {4, 4}, {5, 5}, {0, 8}}, {{2, 0}, {0, 4}, {4, 0}, {2, 2}}, 800},
    // Sand printed: 3 x 3 dots every 48 along rows 24 apart, odd rows shifted by 24: 4 rows of 2.
    TileCase{"sand printed", kSandFill, PatternScale::Print, 96,
             {{0, 0}, {2, 2}, {48, 0}, {24, 24}, {72, 24}, {0, 48}}, {{3, 3}, {0, 24}, {24, 0}}, 72}));
// clang-format on

TEST(LayerPatterns, OtherCodesHaveNoFill)
{
    for (int fill : {0, 2, 3, 6, 8, -1}) {
        EXPECT_TRUE(LayerPatternTile(fill, PatternScale::Screen).isNull()) << fill;
        EXPECT_EQ(LayerBrush(fill, PatternScale::Print).style(), Qt::NoBrush) << fill;
    }
    EXPECT_EQ(LayerBrush(kSandFill, PatternScale::Screen).style(), Qt::TexturePattern);
}

struct MarkerCase {
    int shape;
    QPolygon corners; // around (100, 100), radius 3
};

class Marker : public testing::TestWithParam<MarkerCase> { };

TEST_P(Marker, HasItsCorners)
{
    EXPECT_EQ(MarkerPolygon(GetParam().shape, QPoint(100, 100), 3), GetParam().corners);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Marker, testing::Values(
    // A triangle pointing left: corners at 180, 300 and 60 degrees (cos 60 * 3 = 1.5 -> 2).
    MarkerCase{1,  QPolygon({{97, 100}, {102, 103}, {102, 97}})},
    MarkerCase{2,  QPolygon({{97, 97}, {103, 97}, {103, 103}, {97, 103}})},
    // A triangle pointing right: 0, 120 and 240 degrees.
    MarkerCase{3,  QPolygon({{103, 100}, {98, 97}, {98, 103}})},
    // A diamond: 0, 90, 180, 270 degrees.
    MarkerCase{4,  QPolygon({{103, 100}, {100, 97}, {97, 100}, {100, 103}})},
    MarkerCase{11, QPolygon({{97, 100}, {102, 103}, {102, 97}})}));  // 11 is shape 1 again
// clang-format on

TEST(Marker, PolygonsHaveAsManyCornersAsTheirShape)
{
    for (int shape = 3; shape <= 10; ++shape)
        EXPECT_EQ(MarkerPolygon(shape, QPoint(0, 0), 10).size(), shape);
    EXPECT_EQ(MarkerRadius(96), 3);
    EXPECT_EQ(MarkerRadius(600), 18);
}

} // namespace
} // namespace kestro
