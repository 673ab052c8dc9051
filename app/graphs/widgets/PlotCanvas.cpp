/*
 * Draws the graph into this widget and turns mouse events into changes of the shared view. The
 * layout and mapping are computed anew from the present size at each event and never stored. A
 * left press inside the plot starts a rubber band, moves resize it and the release zooms in; a
 * right press zooms out; every move reports the values under the clamped cursor. Each change is
 * signalled so the owning window can follow.
 */
#include "PlotCanvas.h"

#include "GraphPainter.h"
#include "GraphPlot.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

namespace kestro {

TPlotCanvas::TPlotCanvas(TGraphPlot& graph, TGraphView& view, QWidget* parent) :
  QWidget(parent), graph_(graph), view_(view), band_(new QRubberBand(QRubberBand::Rectangle, this))
{
    setObjectName(QStringLiteral("PlotCanvas"));
    band_->setObjectName(QStringLiteral("ZoomBand"));
    setMouseTracking(true); // the position shows without a button held
}

TPlotLayout TPlotCanvas::Layout() const { return GraphLayout(rect(), Ppi(), graph_); }

TPlotMapping TPlotCanvas::Mapping() const { return TPlotMapping(Layout().Plot, view_.Shown, graph_.XOnTop); }

void TPlotCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintGraph(painter, rect(), Ppi(), graph_, view_, GraphMedium::Screen);
}

void TPlotCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit Resized();
}

void TPlotCanvas::mousePressEvent(QMouseEvent* event)
{
    const TPlotLayout layout = Layout();
    const QPoint at = event->position().toPoint();
    // Presses outside the plot area, or while nothing can be drawn, are ignored, so a band never
    // starts outside the plot.
    if (!layout.Drawable || !layout.Plot.Contains(at))
        return;
    const TPlotMapping mapping(layout.Plot, view_.Shown, graph_.XOnTop);
    if (event->button() == Qt::LeftButton) {
        origin_ = at;
        // The band starts as an empty rectangle at the press point and grows with the moves.
        band_->setGeometry(QRect(origin_, QSize()));
        band_->show();
    } else if (event->button() == Qt::RightButton) {
        view_.ZoomOut(mapping, at);
        update();
        emit ViewChanged();
    }
}

void TPlotCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const TPlotLayout layout = Layout();
    if (!layout.Drawable)
        return;
    const TPlotMapping mapping(layout.Plot, view_.Shown, graph_.XOnTop);
    // Clamping keeps both the band and the reported values inside the plot even while the cursor
    // is outside the widget's plot area.
    const QPoint at = mapping.ClampToPlot(event->position().toPoint());
    if (band_->isVisible())
        band_->setGeometry(QRect(origin_, at).normalized());
    emit CursorMoved(mapping.XValue(at.x()), mapping.YValue(at.y()));
}

void TPlotCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // A release of another button, or a left release after a press that started no band, does
    // nothing.
    if (event->button() != Qt::LeftButton || !band_->isVisible())
        return;
    band_->hide();
    // The mapping is taken at release time; the canvas repaints and signals only when ZoomIn
    // reports that the view changed.
    if (view_.ZoomIn(Mapping(), origin_, event->position().toPoint())) {
        update();
        emit ViewChanged();
    }
}

} // namespace kestro
