#pragma once
// The ranges a graph's axes show. The full range of an axis is the extent of
// the data (always including 0) rounded outward to a round step, so that no
// point lies outside it; the shown range is what the window is zoomed to.

namespace kestro {

class TGraphPlot;

struct TAxisRange {
    double Min = 0.0;
    double Max = 0.0;

    double Width() const { return Max - Min; }
    bool operator==(const TAxisRange&) const = default;
};

struct TAxisRanges {
    TAxisRange X;
    TAxisRange Y;

    bool operator==(const TAxisRanges&) const = default;
};

// The rounding step of a range of this width: 10^floor(log10 width), a tenth
// of that when the width's mantissa is below 3 (so 0..82 rounds to tens but
// 0..2.5 to tenths). Precondition: width > 0 and finite.
double RangeStep(double width);

// The full range of a data extent: an empty extent (Max = Min) is widened by
// 0.01 on each side; then Min is rounded down and Max up to a multiple of the
// step, so 0..82 becomes 0..90 and -3.2..0 becomes -4..0.
TAxisRange FullRange(TAxisRange extent);

// The extents of all points of all curves (listed or not), each including 0.
// Values that are not finite are passed over.
TAxisRanges DataExtents(const TGraphPlot& graph);

// FullRange of both extents: what a graph window shows when it opens.
TAxisRanges FullRanges(const TGraphPlot& graph);

} // namespace kestro
