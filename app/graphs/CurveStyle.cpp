/*
 * Maps a curve's listed position, index, point index and device resolution to its colour, marker
 * shape, marker presence and pen width.
 */
#include "CurveStyle.h"

#include "GraphPlot.h"

#include <algorithm>
#include <cmath>

namespace kestro {

namespace {

constexpr int kMarkerShapes = 10;

// Pixels per inch of one screen pixel's worth of pen on a printer.
constexpr double kPpiPerPenPixel = 300.0;

// Gives a remainder in 0..divisor-1 even for negative values, where % alone would give a negative
// index: Modulo(-1, 17) is 16.
int Modulo(int value, int divisor)
{
    const int r = value % divisor;
    return r < 0 ? r + divisor : r;
}

} // namespace

std::uint32_t CurveColour(int listedPosition)
{
    return kCurveColours[static_cast<std::size_t>(
        Modulo(listedPosition, static_cast<int>(kCurveColours.size())))];
}

int MarkerShape(int curveIndex) { return Modulo(curveIndex, kMarkerShapes) + 1; }

bool IsMarkedPoint(int pointIndex, int markers) { return markers > 0 && pointIndex % markers == 0; }

// At 96 ppi round(0.32) is 0, so the factor is 1; a negative WidthLine gives 0.
int CurvePenWidth(int ppi, int widthLine)
{
    return (static_cast<int>(std::nearbyint(ppi / kPpiPerPenPixel)) + 1) * std::max(widthLine, 0);
}

bool DrawsCurves(const TGraphPlot& graph)
{
    return graph.CurveCount() > 0 && graph.Curve(0).PointCount() > 1;
}

} // namespace kestro
