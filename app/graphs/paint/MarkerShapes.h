#pragma once
// The markers of the curves (shapes 1 to 10, see CurveStyle.h) as polygons
// of device pixels around a point.

#include <QPoint>
#include <QPolygon>

namespace kestro {

// Shape 1: a triangle with a corner pointing left; 2: an upright square;
// 3 to 10: a regular polygon of that many corners, one pointing right. The
// corners lie `radius` pixels from the centre (the square's sides are
// 2 * radius long). A shape outside 1..10 is taken modulo 10.
QPolygon MarkerPolygon(int shape, QPoint centre, int radius);

// The marker radius on a device: 1/32 inch.
int MarkerRadius(int ppi);

} // namespace kestro
