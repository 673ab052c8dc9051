#pragma once
// TPlotLegend: the legend of a graph window, a small list of its own over
// the graph: one line per listed curve in the curve's colour, " *" after a
// drawn one. The user drags it anywhere inside the window; double-clicking
// a line shows or hides that curve. Its font is LegendFont points times
// SizeFont / 10, each line 1.5 times that high, and it is as wide as its
// longest line with " *" plus a quarter inch.

#include "GraphLegend.h"

#include <QPoint>
#include <QWidget>
#include <vector>

namespace kestro {

class TGraphPlot;
struct TPixelBox;

class TPlotLegend : public QWidget {
    Q_OBJECT

public:
    TPlotLegend(TGraphPlot& graph, QWidget* parent);

    // Takes the lines, font and size anew from the graph, then keeps inside.
    void Rebuild();
    // Puts the legend's bottom right corner on the plot area's.
    void PlaceAtBottomRight(const TPixelBox& plot);
    // Moves the legend back inside its parent where it sticks out (after the
    // window was made smaller or the legend wider); a legend larger than the
    // window keeps its top left corner in it.
    void KeepInside();

    int LineHeight() const { return lineHeight_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // Line i as shown: the curve's name, with " *" when it is drawn.
    QString LineText(int i) const;
    const TLegendEntry& Line(int i) const { return lines_.at(static_cast<std::size_t>(i)); }

signals:
    // A double click toggled this curve's drawn flag.
    void CurveToggled(int curve);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int Ppi() const { return logicalDpiY(); }

    TGraphPlot& graph_;
    std::vector<TLegendEntry> lines_;
    int lineHeight_ = 0;
    bool dragging_ = false;
    QPoint grip_; // where the legend was taken, in its own coordinates
};

} // namespace kestro
