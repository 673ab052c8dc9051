#pragma once
// The one function that draws a graph, for every device: the graph window,
// the printer, PDF and SVG files and bitmaps all call PaintGraph with their
// page rectangle and pixels per inch, so each shows the same picture at its
// own resolution.

#include "GraphView.h"
#include "PlotLayout.h"

#include <QRect>

class QPainter;

namespace kestro {

class TGraphPlot;

enum class GraphMedium {
    Screen, // a graph window: its legend is a widget of its own; fine layer patterns
    Picture // printer and picture files: the legend drawn in a box; coarse patterns
};

// The layout of the graph on a page at this resolution (fh from the graph's
// SizeFont).
TPlotLayout GraphLayout(const QRect& page, int ppi, const TGraphPlot& graph);

// Draws the graph into `page` (device pixels; a printer page less its
// margins, a window's client area, a bitmap's rectangle) of a device with
// `ppi` pixels per inch, showing the view's shown ranges. In order: white
// background, the axis titles (bold, y rotated), the caption, ticks with
// dotted grid and labels, the curves clipped to the plot, for a picture the
// legend box, the soil-layer strip when shown, and the frame of the plot.
// Nothing is drawn on a page less than an inch wide or high. The painter's
// state is restored on return.
void PaintGraph(QPainter& painter, const QRect& page, int ppi, const TGraphPlot& graph,
                const TGraphView& view, GraphMedium medium);

} // namespace kestro
