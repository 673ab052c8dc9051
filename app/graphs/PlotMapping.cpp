#include "PlotMapping.h"

#include <algorithm>
#include <cmath>

namespace kestro {

namespace {

// A value this many plot widths outside still maps to a valid pixel; the
// window zooms in at most twentyfold, so real data stay far inside.
constexpr double kFarthestFraction = 1000.0;

// Where a value lies along a range, 0 at Min and 1 at Max.
double Fraction(double value, const TAxisRange& range)
{
    const double width = range.Width();
    if (!(width > 0.0) || !std::isfinite(width))
        return 0.5;
    const double fraction = (value - range.Min) / width;
    if (!std::isfinite(fraction))
        return fraction > 0.0 ? kFarthestFraction : (fraction < 0.0 ? -kFarthestFraction : 0.5);
    return std::clamp(fraction, -kFarthestFraction, kFarthestFraction);
}

// Rounds to the nearest pixel, halves to even (the whole program's rounding).
int Nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

double Value(int offset, int span, const TAxisRange& range)
{
    if (span == 0)
        return range.Min;
    return range.Min + static_cast<double>(offset) / span * range.Width();
}

} // namespace

TPlotMapping::TPlotMapping(const TPixelBox& plot, const TAxisRanges& shown, bool xOnTop) :
  plot_(plot), shown_(shown), xOnTop_(xOnTop)
{
}

int TPlotMapping::XPixel(double x) const
{
    return plot_.Left + Nearest(Fraction(x, shown_.X) * plot_.Width());
}

int TPlotMapping::YPixel(double y) const
{
    const int distance = Nearest(Fraction(y, shown_.Y) * plot_.Height());
    return xOnTop_ ? plot_.Top + distance : plot_.Bottom - distance;
}

double TPlotMapping::XValue(int px) const { return Value(px - plot_.Left, plot_.Width(), shown_.X); }

double TPlotMapping::YValue(int py) const
{
    return xOnTop_ ? Value(py - plot_.Top, plot_.Height(), shown_.Y)
                   : Value(plot_.Bottom - py, plot_.Height(), shown_.Y);
}

QPoint TPlotMapping::ClampToPlot(QPoint p) const
{
    return {std::clamp(p.x(), plot_.Left, std::max(plot_.Left, plot_.Right)),
            std::clamp(p.y(), plot_.Top, std::max(plot_.Top, plot_.Bottom))};
}

} // namespace kestro
