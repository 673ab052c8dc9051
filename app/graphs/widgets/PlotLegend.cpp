/*
 * Lists the graph's legend entries in a child widget that paints itself and sizes itself from its
 * font and its longest entry. Rebuild takes the entries and font from the graph, computes the line
 * height and size, then keeps the widget inside its parent; every move or resize it makes ends
 * with KeepInside. Dragging moves it by the pointer's offset from where it was taken. A double
 * click toggles one curve's drawn flag, rebuilds and signals the change.
 */
#include "PlotLegend.h"

#include "GraphFonts.h"
#include "GraphPlot.h"
#include "PlotLayout.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kestro {

namespace {

const QString kDrawnMark = QStringLiteral(" *");

// The legend's own font size in points: LegendFont times SizeFont / 10.
double LegendPoints(const TGraphPlot& graph)
{
    // Values below 1 count as 1; e.g. LegendFont 8 and SizeFont 15 give 8 * 15 / 10 = 12 points.
    return std::max(graph.LegendFont, 1) * std::max(graph.SizeFont, 1) / 10.0;
}

} // namespace

TPlotLegend::TPlotLegend(TGraphPlot& graph, QWidget* parent) : QWidget(parent), graph_(graph)
{
    setObjectName(QStringLiteral("PlotLegend"));
    setCursor(Qt::SizeAllCursor);
    Rebuild();
}

QString TPlotLegend::LineText(int i) const
{
    const TLegendEntry& line = Line(i);
    return line.Drawn ? line.Name + kDrawnMark : line.Name;
}

void TPlotLegend::Rebuild()
{
    lines_ = LegendEntries(graph_);
    const int ppi = Ppi();
    setFont(ScreenLegendFont(ppi, graph_.SizeFont, graph_.LegendFont));
    // Each line is 1.5 times the legend's point size, e.g. 18 points for a 12 point font,
    // converted to pixels at the screen's resolution.
    lineHeight_ = PointsToPixels(1.5 * LegendPoints(graph_), ppi);
    const QFontMetrics metrics(font());
    int longest = 0;
    for (const TLegendEntry& line : lines_)
        longest = std::max(longest, metrics.horizontalAdvance(line.Name + kDrawnMark));
    // A quarter inch is added to the width; the height is at least one line, so a legend without
    // entries never has zero height.
    resize(longest + ppi / 4, std::max(1, LineCount()) * lineHeight_);
    KeepInside();
    update();
}

void TPlotLegend::PlaceAtBottomRight(const TPixelBox& plot)
{
    move(plot.Right - width(), plot.Bottom - height());
    KeepInside();
}

void TPlotLegend::KeepInside()
{
    const QWidget* window = parentWidget();
    if (window == nullptr)
        return;
    // The min is taken before the max, so a legend wider than its parent ends at 0; e.g. a parent
    // 300 wide and a legend 120 wide at x 250 moves to x 180.
    const int x = std::max(0, std::min(this->x(), window->width() - width()));
    const int y = std::max(0, std::min(this->y(), window->height() - height()));
    if (QPoint(x, y) != pos())
        move(x, y);
}

void TPlotLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // Text is indented a sixteenth of an inch from the left edge.
    const int indent = Ppi() / 16;
    for (int i = 0; i < LineCount(); ++i) {
        painter.setPen(QColor::fromRgb(Line(i).Colour));
        painter.drawText(QRect(indent, i * lineHeight_, width() - indent, lineHeight_),
                         Qt::AlignLeft | Qt::AlignVCenter, LineText(i));
    }
}

void TPlotLegend::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    grip_ = event->position().toPoint();
}

void TPlotLegend::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    // The event position is in the legend's own coordinates, so its offset from the grip is the
    // distance to move.
    move(pos() + event->position().toPoint() - grip_);
    KeepInside();
}

void TPlotLegend::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
}

void TPlotLegend::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The press that came with the double click started a drag, which ends here.
    dragging_ = false;
    // The row is the click's height divided by the line height; the max guards against a zero line
    // height.
    const int i = static_cast<int>(event->position().y()) / std::max(lineHeight_, 1);
    if (event->button() != Qt::LeftButton || i < 0 || i >= LineCount())
        return;
    const int index = Line(i).Curve;
    if (index < graph_.CurveCount()) { // lines of curves that were since removed are passed over
        TLine& curve = graph_.Curve(index);
        curve.Drawn = !curve.Drawn;
    }
    // Rebuilt and signalled even when the curve was passed over, so a stale line is replaced.
    Rebuild();
    emit CurveToggled(index);
}

} // namespace kestro
