/*
 * Turns the graph's size settings into fonts sized in device pixels: a size in points, times
 * SizeFont tenths, becomes pixels at the device's ppi. All fonts share one family and only titles
 * are bold.
 */
#include "GraphFonts.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace kestro {

namespace {

constexpr double kPointsPerInch = 72.0;

// SizeFont and LegendFont count tenths.
double Tenths(int value) { return std::max(value, 1) / 10.0; }

QFont GraphFont(int pixels, bool bold)
{
    QFont font(kGraphFontFamily);
    font.setPixelSize(std::max(pixels, 1));
    font.setBold(bold);
    return font;
}

// With ppi 96 and SizeFont 12: 10 × 1.2 = 12 points, and 12 × 96 / 72 = 16 pixels.
int TitlePixels(int ppi, int sizeFont) { return PointsToPixels(kWindowFontPoints * Tenths(sizeFont), ppi); }

} // namespace

int PointsToPixels(double points, int ppi)
{
    return std::max(1, static_cast<int>(std::lround(points * ppi / kPointsPerInch)));
}

QFont GraphTitleFont(int ppi, int sizeFont) { return GraphFont(TitlePixels(ppi, sizeFont), true); }

QFont GraphLabelFont(int ppi, int sizeFont) { return GraphFont(TitlePixels(ppi, sizeFont), false); }

int GraphTextHeight(int ppi, int sizeFont) { return QFontMetrics(GraphTitleFont(ppi, sizeFont)).height(); }

QFont PictureLegendFont(int ppi, int sizeFont, int legendFont)
{
    // Scales the title's already rounded pixels, so LegendFont 8 with a 16-pixel title gives 12.8,
    // rounded to 13.
    return GraphFont(static_cast<int>(std::lround(TitlePixels(ppi, sizeFont) * Tenths(legendFont))), false);
}

QFont ScreenLegendFont(int ppi, int sizeFont, int legendFont)
{
    return GraphFont(PointsToPixels(std::max(legendFont, 1) * Tenths(sizeFont), ppi), false);
}

} // namespace kestro
