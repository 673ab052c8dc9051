#pragma once
// TPlotCanvas: the client area of a graph window. It draws the graph with
// the one painter at the screen's resolution and turns the mouse into the
// view's changes: the position under the cursor, a rubber-band rectangle
// that zooms in (left button), a click that zooms out (right button).

#include "GraphView.h"
#include "PlotLayout.h"
#include "PlotMapping.h"

#include <QPoint>
#include <QWidget>

class QRubberBand;

namespace kestro {

class TGraphPlot;

class TPlotCanvas : public QWidget {
    Q_OBJECT

public:
    TPlotCanvas(TGraphPlot& graph, TGraphView& view, QWidget* parent = nullptr);

    // The screen's pixels per inch the canvas draws at.
    int Ppi() const { return logicalDpiY(); }
    // The layout and mapping at the canvas's present size.
    TPlotLayout Layout() const;
    TPlotMapping Mapping() const;
    // The rubber band, shown while a zoom rectangle is being dragged.
    const QRubberBand* RubberBand() const { return band_; }

signals:
    // The values under the mouse, the position clamped to the plot area.
    void CursorMoved(double x, double y);
    // The shown ranges changed (zoomed in or out).
    void ViewChanged();
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TGraphPlot& graph_;
    TGraphView& view_;
    QRubberBand* band_;
    QPoint origin_; // where the rubber band started
};

} // namespace kestro
