#pragma once
// The CPT points as the MotionInput graph holds them: its first curve, qc as
// x and depth as y, captioned as the qc plot of the CPT data window.

#include "GraphPlot.h"

#include <vector>

namespace kestro {

// The first `count` points of the first curve (fewer when the curve has
// fewer; none without a curve).
std::vector<TFloatPoint> CptPointsOf(const TGraphPlot& graph, int count);

// One curve "CPT Data" with the points; caption "CPT Profile", x "Qc, ksf"
// or "Qc, kPa", y "Depth, ft" or "Depth, m".
void ShowCptPoints(TGraphPlot& graph, const std::vector<TFloatPoint>& points, UnitSystem units);

// The captions of the qc plot for a unit system.
void LabelCptAxes(TGraphPlot& graph, UnitSystem units);

} // namespace kestro
