/*
 * Works out the page layout from the graph's text height and resolution, then draws the parts in a
 * fixed order, each over the ones before, and frames the plot last so nothing covers its edges.
 */
#include "GraphPainter.h"

#include "GraphFonts.h"
#include "GraphPaintParts.h"
#include "GraphPlot.h"

#include <QPainter>

namespace kestro {

TPlotLayout GraphLayout(const QRect& page, int ppi, const TGraphPlot& graph)
{
    return LayOutPlot(page, GraphTextHeight(ppi, graph.SizeFont), ppi, TLayoutOptions::Of(graph));
}

void PaintGraph(QPainter& painter, const QRect& page, int ppi, const TGraphPlot& graph,
                const TGraphView& view, GraphMedium medium)
{
    const TPlotLayout layout = GraphLayout(page, ppi, graph);
    // A layout that cannot be drawn leaves the page untouched, not even filled white.
    if (!layout.Drawable)
        return;
    const TPlotMapping mapping(layout.Plot, view.Shown, graph.XOnTop);
    const TGraphCanvas canvas {painter, graph, layout, mapping, medium};

    // Restoring this state at the end undoes the pens, brushes and fonts the parts set without
    // saving.
    painter.save();
    painter.fillRect(page, Qt::white);
    PaintTitles(canvas);
    PaintAxes(canvas);
    PaintCurves(canvas);
    if (medium == GraphMedium::Picture && graph.ShowLegend)
        PaintPictureLegend(canvas, view.LegendPlace);
    if (layout.HasStrip)
        PaintLayerStrip(canvas);
    // The frame: a one-pixel line on the plot's edges.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    const TPixelBox& plot = layout.Plot;
    painter.drawRect(QRect(plot.Left, plot.Top, plot.Width(), plot.Height()));
    painter.restore();
}

} // namespace kestro
