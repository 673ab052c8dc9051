// The curves: each listed curve takes the next colour whether or not it is
// drawn; a drawn one is a polyline through its points in order with a
// marker at every so many points, all clipped to the plot area.

#include "CurveStyle.h"
#include "GraphLegend.h"
#include "GraphPaintParts.h"
#include "GraphPlot.h"
#include "MarkerShapes.h"

#include <QPainter>
#include <QPolygon>

namespace kestro {

void PaintCurves(const TGraphCanvas& canvas)
{
    const TGraphPlot& graph = canvas.Graph;
    if (!DrawsCurves(graph))
        return;
    QPainter& painter = canvas.Painter;
    const TPlotMapping& mapping = canvas.Mapping;
    const int ppi = canvas.Layout.Ppi;
    const int radius = MarkerRadius(ppi);

    painter.save();
    painter.setClipRect(canvas.Layout.Plot.Rect());
    painter.setBrush(Qt::NoBrush);
    for (const TLegendEntry& entry : LegendEntries(graph)) {
        const TLine& line = graph.Curve(entry.Curve);
        if (!entry.Drawn || line.PointCount() < 2)
            continue;
        painter.setPen(QPen(QColor::fromRgb(entry.Colour), CurvePenWidth(ppi, graph.WidthLine), Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        QPolygon polyline;
        polyline.reserve(line.PointCount());
        for (const TFloatPoint& point : line.Points)
            polyline << mapping.Pixel(static_cast<double>(point.x), static_cast<double>(point.y));
        painter.drawPolyline(polyline);
        for (int j = 0; j < polyline.size(); ++j)
            if (IsMarkedPoint(j, graph.Markers))
                painter.drawPolygon(MarkerPolygon(entry.Shape, polyline[j], radius));
    }
    painter.restore();
}

} // namespace kestro
