// The legend of a printed or saved picture: the drawn curves' names, each
// after its marker, in a white box with a black outline. The box keeps the
// window legend's place relative to the window, mapped onto the plot area,
// and is kept on the page.

#include "GraphFonts.h"
#include "GraphLegend.h"
#include "GraphPaintParts.h"
#include "GraphPlot.h"
#include "MarkerShapes.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kestro {

void PaintPictureLegend(const TGraphCanvas& canvas, const std::optional<QPointF>& place)
{
    std::vector<TLegendEntry> lines = LegendEntries(canvas.Graph);
    std::erase_if(lines, [](const TLegendEntry& e) { return !e.Drawn; });
    if (lines.empty())
        return;
    QPainter& painter = canvas.Painter;
    const TPixelBox& plot = canvas.Layout.Plot;
    const QRect& page = canvas.Layout.Page;
    const int ppi = canvas.Layout.Ppi;

    painter.setFont(PictureLegendFont(ppi, canvas.Graph.SizeFont, canvas.Graph.LegendFont));
    const QFontMetrics metrics(painter.font(), painter.device());
    const int h = metrics.height();
    const int gap = ppi / 32;
    int widest = 0;
    for (const TLegendEntry& e : lines)
        widest = std::max(widest, metrics.horizontalAdvance(e.Name));
    const int width = widest + 3 * ppi / 16;
    const int height = static_cast<int>(lines.size()) * (h + gap) + gap;

    QPoint topLeft(plot.Right - width, plot.Bottom - height);
    if (place) {
        topLeft = {plot.Left + static_cast<int>(std::lround(place->x() * plot.Width())),
                   plot.Top + static_cast<int>(std::lround(place->y() * plot.Height()))};
    }
    // A legend dragged to the window's far edge would leave the page.
    topLeft.setX(std::max(page.left(), std::min(topLeft.x(), page.left() + page.width() - 1 - width)));
    topLeft.setY(std::max(page.top(), std::min(topLeft.y(), page.top() + page.height() - 1 - height)));

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(topLeft, QSize(width, height)));
    painter.setBrush(Qt::NoBrush);
    const int radius = MarkerRadius(ppi);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int top = topLeft.y() + gap + static_cast<int>(k) * (h + gap);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPolygon(
            MarkerPolygon(lines[k].Shape, QPoint(topLeft.x() + ppi / 16, top + h / 2), radius));
        painter.setPen(QColor::fromRgb(lines[k].Colour));
        painter.drawText(QRect(topLeft.x() + ppi / 8, top, width - ppi / 8, h),
                         Qt::AlignLeft | Qt::AlignVCenter, lines[k].Name);
    }
}

} // namespace kestro
