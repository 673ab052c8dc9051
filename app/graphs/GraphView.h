#pragma once
// What one graph window shows of its graph: the full ranges, read once when
// the window is created, the ranges it is zoomed to, and where its legend
// stands. The painter reads it; the window's mouse changes it.

#include "AxisRange.h"
#include "PlotMapping.h"

#include <QPointF>
#include <QString>
#include <optional>

namespace kestro {

class TGraphPlot;

// The narrowest zoom, as a part of the full range.
inline constexpr double kNarrowestZoom = 1.0 / 20.0;

// The range between a and b (in either order), widened about its centre to
// at least a twentieth of the full range and then shifted back inside it.
TAxisRange ZoomedInRange(const TAxisRange& full, double a, double b);

// Zooming out about a point: the new half-width is the shown width (at most
// half the full width), the centre the point moved inside the full range by
// that half-width, so the result never leaves the full range.
TAxisRange ZoomedOutRange(const TAxisRange& full, const TAxisRange& shown, double at);

// The window caption while the mouse moves over a graph: the graph's caption,
// " X: " and x, " Y: " and y, both in the general format with 5 significant
// digits.
QString CursorCaption(const QString& caption, double x, double y);

struct TGraphView {
    TGraphView() = default;
    // Full and shown ranges from the graph's data.
    explicit TGraphView(const TGraphPlot& graph);

    TAxisRanges Full;
    TAxisRanges Shown;
    // The legend's top left corner as parts of the window's width and height;
    // a printed or saved picture places its legend box there in the plot
    // area. None: the box goes to the bottom right corner of the plot area.
    std::optional<QPointF> LegendPlace;

    // Zooms to the rectangle between two pixels of the plot (each moved into
    // the plot area first). A rectangle without width or height changes
    // nothing and returns false.
    bool ZoomIn(const TPlotMapping& mapping, QPoint corner, QPoint opposite);
    // Zooms out about the value at a pixel of the plot area.
    void ZoomOut(const TPlotMapping& mapping, QPoint at);
};

} // namespace kestro
