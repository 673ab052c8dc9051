// The axis titles and the caption. The text rows lie on the outer side of
// the room the layout leaves beside the plot: the x title in the row
// farthest from the labelled edge (after the caption when both are on that
// side), the y title in the leftmost column.

#include "GraphFonts.h"
#include "GraphPaintParts.h"
#include "GraphPlot.h"

#include <QPainter>

namespace kestro {

void PaintTitles(const TGraphCanvas& canvas)
{
    QPainter& painter = canvas.Painter;
    const TGraphPlot& graph = canvas.Graph;
    const TPixelBox& plot = canvas.Layout.Plot;
    const QRect& page = canvas.Layout.Page;
    const int fh = canvas.Layout.Fh;
    const int labelled = 2 * fh + canvas.Layout.Ppi / 8 + fh / 8; // the room beside a labelled edge

    painter.setFont(GraphTitleFont(canvas.Layout.Ppi, graph.SizeFont));
    painter.setPen(Qt::black);
    const int xTitleTop = graph.XOnTop ? plot.Top - labelled : plot.Bottom + labelled - fh;
    painter.drawText(QRect(plot.Left, xTitleTop, plot.Width(), fh), Qt::AlignCenter, graph.XTitle());

    if (!graph.Caption.isEmpty()) {
        const int captionTop = graph.CaptionOnTop ? page.top() : page.top() + page.height() - fh;
        painter.drawText(QRect(plot.Left, captionTop, plot.Width(), fh), Qt::AlignCenter, graph.Caption);
    }

    // Rotated a quarter turn to the left, so it reads upwards.
    painter.save();
    painter.translate(page.left(), plot.Bottom);
    painter.rotate(-90.0);
    painter.drawText(QRect(0, 0, plot.Height(), fh), Qt::AlignCenter, graph.YTitle());
    painter.restore();
}

} // namespace kestro
