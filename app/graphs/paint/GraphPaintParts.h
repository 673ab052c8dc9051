#pragma once
// The parts of a graph drawing, each drawn by its own function in the order
// PaintGraph calls them. Internal to the painter.

#include "GraphPainter.h"
#include "PlotMapping.h"

#include <optional>

class QPainter;
class QPointF;

namespace kestro {

struct TGraphCanvas {
    QPainter& Painter;
    const TGraphPlot& Graph;
    const TPlotLayout& Layout;
    const TPlotMapping& Mapping;
    GraphMedium Medium;
};

// The x title, the caption and the y title (rotated).
void PaintTitles(const TGraphCanvas& canvas);
// Ticks along the x and y edges, dotted grid lines and labels at every fifth.
void PaintAxes(const TGraphCanvas& canvas);
// The drawn listed curves and their markers, clipped to the plot.
void PaintCurves(const TGraphCanvas& canvas);
// The legend box of a printed or saved picture.
void PaintPictureLegend(const TGraphCanvas& canvas, const std::optional<QPointF>& place);
// The soil-layer bands in the strip beside the plot.
void PaintLayerStrip(const TGraphCanvas& canvas);

} // namespace kestro
