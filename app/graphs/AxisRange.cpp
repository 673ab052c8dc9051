#include "AxisRange.h"

#include "GraphPlot.h"

#include <algorithm>
#include <cmath>

namespace kestro {

namespace {

// Quotients within this of an integer count as that integer: in binary 0.3 /
// 0.1 is 2.9999999999999996 and a value already on a multiple of the step
// must not gain a whole step. The quotients lie below 30 in magnitude (the
// step is at least a thirtieth of the width), so this is far below a pixel.
constexpr double kQuotientTolerance = 1e-9;

// Half the width given to a range whose data are all one value.
constexpr double kEmptyRangeWidening = 0.01;

void Include(TAxisRange& range, long double value)
{
    const auto v = static_cast<double>(value);
    if (!std::isfinite(v))
        return;
    range.Min = std::min(range.Min, v);
    range.Max = std::max(range.Max, v);
}

} // namespace

double RangeStep(double width)
{
    // The mantissa compared as a quotient rather than by the fractional part
    // of log10: log10(0.3) and log10(3) need not differ by exactly 1 in binary.
    const double decade = std::floor(std::log10(width));
    const double mantissa = width / std::pow(10.0, decade);
    return mantissa < 3.0 - kQuotientTolerance ? std::pow(10.0, decade - 1.0) : std::pow(10.0, decade);
}

TAxisRange FullRange(TAxisRange extent)
{
    if (!(extent.Max > extent.Min)) {
        extent.Min -= kEmptyRangeWidening;
        extent.Max += kEmptyRangeWidening;
    }
    const double step = RangeStep(extent.Width());
    return {step * std::floor(extent.Min / step + kQuotientTolerance),
            step * std::ceil(extent.Max / step - kQuotientTolerance)};
}

TAxisRanges DataExtents(const TGraphPlot& graph)
{
    TAxisRanges extents; // starts at 0..0: the ranges always include 0
    for (int i = 0; i < graph.CurveCount(); ++i) {
        for (const TFloatPoint& point : graph.Curve(i).Points) {
            Include(extents.X, point.x);
            Include(extents.Y, point.y);
        }
    }
    return extents;
}

TAxisRanges FullRanges(const TGraphPlot& graph)
{
    const TAxisRanges extents = DataExtents(graph);
    return {FullRange(extents.X), FullRange(extents.Y)};
}

} // namespace kestro
