#pragma once
// The design chart of a sweep: the ultimate capacity against penetration of
// every variant that went through and every selected method, in one graph
// drawn by the graphs' painter, saved as PNG, SVG or PDF (by the file's
// extension).

#include "SweepResults.h"

#include <QString>

namespace kestro {

class TGraphPlot;

// The chart's graph: one curve per drawn variant and method, named "label:
// method", capacity along the x axis at the top and penetration downwards,
// in the sweep's units. Variants left out have no curve. The legend is
// shown while it stays readable (at most kMostLegendCurves curves); the CSV
// names every curve.
inline constexpr int kMostLegendCurves = 24;
void BuildSweepChart(const SweepResults& results, TGraphPlot& chart);

// The chart formats, by the extension of the file name (any case); empty
// for another extension.
QString SweepChartFormat(const QString& path);

// Writes the chart, complete or not at all. Returns why it could not be
// written, else an empty text.
QString WriteSweepChart(const SweepResults& results, const QString& path);

} // namespace kestro
