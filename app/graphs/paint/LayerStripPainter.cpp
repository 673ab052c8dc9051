// The soil-layer strip: the bands in list order, each from the bottom of the
// one before (the plot's top for the first) down to its own depth, filled
// with its soil's pattern, outlined in black and named in its middle on a
// white ground.

#include "GraphFonts.h"
#include "GraphPaintParts.h"
#include "GraphPlot.h"
#include "LayerPatterns.h"

#include <QPainter>
#include <cmath>

namespace kestro {

void PaintLayerStrip(const TGraphCanvas& canvas)
{
    const TGraphPlot& graph = canvas.Graph;
    QPainter& painter = canvas.Painter;
    const TPixelBox& strip = canvas.Layout.Strip;
    const PatternScale scale =
        canvas.Medium == GraphMedium::Screen ? PatternScale::Screen : PatternScale::Print;

    painter.save();
    painter.setClipRect(strip.Rect());
    painter.setBrushOrigin(strip.Left, strip.Top);
    painter.setFont(GraphLabelFont(canvas.Layout.Ppi, graph.SizeFont));
    painter.setBackground(Qt::white);
    int top = canvas.Layout.Plot.Top;
    for (int i = 0; i < graph.BandCount(); ++i) {
        const TLine& band = graph.Band(i);
        if (band.PointCount() < 1)
            continue;
        const TFloatPoint& point = band.Points.front();
        const int bottom = canvas.Mapping.YPixel(static_cast<double>(point.y));
        const QRect rect = QRect(strip.Left, top, strip.Width(), bottom - top).normalized();
        const auto fill = static_cast<double>(point.x);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(std::isfinite(fill) && std::abs(fill) < 1e9
                             ? LayerBrush(static_cast<int>(std::lround(fill)), scale)
                             : QBrush(Qt::NoBrush));
        painter.drawRect(rect);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.drawText(rect, Qt::AlignCenter, graph.DisplayName(band));
        painter.setBackgroundMode(Qt::TransparentMode);
        top = bottom;
    }
    painter.restore();
}

} // namespace kestro
