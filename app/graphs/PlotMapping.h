#pragma once
// From graph values to pixels of the plot area and back. With the x axis on
// top, y grows downwards (depth); otherwise y grows upwards.

#include "AxisRange.h"
#include "PlotLayout.h"

#include <QPoint>

namespace kestro {

class TPlotMapping {
public:
    TPlotMapping(const TPixelBox& plot, const TAxisRanges& shown, bool xOnTop);

    // x pixel = left + round((x - xmin) / (xmax - xmin) * (right - left)); y
    // likewise from the top (x on top) or from the bottom. A range of no
    // width maps every value to the middle of the plot instead of dividing
    // by zero; a value far outside (or not finite) is held within a thousand
    // plot widths so the pixel stays a valid integer.
    int XPixel(double x) const;
    int YPixel(double y) const;
    QPoint Pixel(double x, double y) const { return {XPixel(x), YPixel(y)}; }

    // The value at a pixel (the inverse of the above, without rounding); the
    // range's minimum when the plot has no width or height.
    double XValue(int px) const;
    double YValue(int py) const;

    // The point moved into the plot area.
    QPoint ClampToPlot(QPoint p) const;

    const TPixelBox& Plot() const { return plot_; }
    const TAxisRanges& Shown() const { return shown_; }
    bool XOnTop() const { return xOnTop_; }

private:
    TPixelBox plot_;
    TAxisRanges shown_;
    bool xOnTop_;
};

} // namespace kestro
