// Ticks, grid and labels of both axes. Ticks stand inside the plot on the
// labelled edges (x on top or at the bottom, y on the left); every fifth
// carries a dotted grid line across the plot and a label in the general
// format with 4 significant digits, x labels centred on their tick, y labels
// rotated like the y title.

#include "AxisTicks.h"
#include "FloatFormat.h"
#include "GraphFonts.h"
#include "GraphPaintParts.h"
#include "GraphPlot.h"

#include <QFontMetrics>
#include <QPainter>

namespace kestro {

namespace {

constexpr int kLabelDigits = 4;

// A label text, centred on `centre` along the axis in a row `fh` high.
QRect LabelRect(const QFontMetrics& metrics, const QString& text, int centre, int rowTop, int fh)
{
    const int width = metrics.horizontalAdvance(text) + fh;
    return QRect(centre - width / 2, rowTop, width, fh);
}

std::vector<TTick> TicksOf(const TAxisRange& shown, int axisPixels, int fh)
{
    return AxisTicks(shown, TickStep(shown.Width(), TickIntervals(axisPixels, fh)));
}

} // namespace

void PaintAxes(const TGraphCanvas& canvas)
{
    QPainter& painter = canvas.Painter;
    const TPixelBox& plot = canvas.Layout.Plot;
    const TPlotMapping& mapping = canvas.Mapping;
    const int fh = canvas.Layout.Fh;
    const int ppi = canvas.Layout.Ppi;
    const int tick = ppi / 16; // tick length, and the gap between labels and the plot
    const bool xOnTop = canvas.Graph.XOnTop;

    const QPen tickPen(Qt::black, 1);
    const QPen gridPen(Qt::black, 1, Qt::DotLine);
    painter.setFont(GraphLabelFont(ppi, canvas.Graph.SizeFont));
    const QFontMetrics metrics(painter.font(), painter.device());

    const int xEdge = xOnTop ? plot.Top : plot.Bottom;
    const int xInward = xOnTop ? tick : -tick;
    const int xLabelTop = xOnTop ? plot.Top - tick - fh : plot.Bottom + tick;
    for (const TTick& t : TicksOf(mapping.Shown().X, plot.Width(), fh)) {
        const int px = mapping.XPixel(t.Value);
        painter.setPen(tickPen);
        painter.drawLine(px, xEdge, px, xEdge + xInward);
        if (!t.Major)
            continue;
        painter.setPen(gridPen);
        painter.drawLine(px, plot.Top, px, plot.Bottom);
        painter.setPen(tickPen);
        const QString text = FormatGeneral(t.Value, kLabelDigits);
        painter.drawText(LabelRect(metrics, text, px, xLabelTop, fh), Qt::AlignCenter, text);
    }

    const int yLabelLeft = plot.Left - tick - fh;
    for (const TTick& t : TicksOf(mapping.Shown().Y, plot.Height(), fh)) {
        const int py = mapping.YPixel(t.Value);
        painter.setPen(tickPen);
        painter.drawLine(plot.Left, py, plot.Left + tick, py);
        if (!t.Major)
            continue;
        painter.setPen(gridPen);
        painter.drawLine(plot.Left, py, plot.Right, py);
        painter.setPen(tickPen);
        const QString text = FormatGeneral(t.Value, kLabelDigits);
        painter.save();
        painter.translate(yLabelLeft, py);
        painter.rotate(-90.0);
        painter.drawText(LabelRect(metrics, text, 0, 0, fh), Qt::AlignCenter, text);
        painter.restore();
    }
}

} // namespace kestro
