#include "MarkerShapes.h"

#include "CurveStyle.h"

#include <cmath>
#include <numbers>

namespace kestro {

namespace {

// A coordinate offset in whole pixels, halves away from zero. The offset is
// first cut to nine decimals so that cos(300 degrees) * 3, 1.4999999999999996
// in binary, rounds like the 1.5 it stands for and the shapes stay symmetric.
int Pixels(double offset) { return static_cast<int>(std::lround(std::round(offset * 1e9) / 1e9)); }

// Corners at the given angles (counter-clockwise from the right, as on paper;
// y grows downwards on the device).
QPolygon RegularPolygon(int corners, double firstAngle, QPoint centre, int radius)
{
    QPolygon polygon;
    for (int k = 0; k < corners; ++k) {
        const double angle = firstAngle + 2.0 * std::numbers::pi * k / corners;
        polygon << QPoint(centre.x() + Pixels(radius * std::cos(angle)),
                          centre.y() - Pixels(radius * std::sin(angle)));
    }
    return polygon;
}

} // namespace

QPolygon MarkerPolygon(int shape, QPoint centre, int radius)
{
    shape = MarkerShape(shape - 1); // back into 1..10
    if (shape == kTriangleLeft)
        return RegularPolygon(3, std::numbers::pi, centre, radius);
    if (shape == kSquare) {
        return QPolygon({centre + QPoint(-radius, -radius), centre + QPoint(radius, -radius),
                         centre + QPoint(radius, radius), centre + QPoint(-radius, radius)});
    }
    return RegularPolygon(shape, 0.0, centre, radius);
}

int MarkerRadius(int ppi) { return ppi / 32; }

} // namespace kestro
