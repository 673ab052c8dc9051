#pragma once
// The three plots of the CPT data window and the values they show against
// depth: the cone resistance qc itself, an SPT blow count N converted from
// it and an undrained shear strength Su converted from it.
//
// The project's CPT points always hold qc (ksf in English units, kPa in SI):
// they are what the engine's cone methods read. N and Su are drawn from them
// into a graph of their own (ProjectGraphs::QcvsSPT) and never stored.

#include "GraphPlot.h"
#include "UnitSystem.h"

#include <vector>

namespace kestro {

enum class CptPlot {
    Qc, // "CPT Profile"
    Spt, // "Converted SPT from CPT Data"
    Su, // "Converted Undrained Shear Strength Su from CPT Data"
};

// ksf to kPa as the SPT correlation is written (47.875, not the exact
// 47.880...: the blow counts follow the chart as published).
inline constexpr long double kCptKsfToKpa = 47.875L;
// Cone resistance per blow of the SPT correlation, kPa.
inline constexpr long double kCptKpaPerBlow = 280.0L;
// Cone factor Nk of the undrained strength: Su = qc / Nk.
inline constexpr long double kCptConeFactor = 15.0L;

// The value a plot shows for a cone resistance qc (ksf or kPa by `units`):
// qc itself; N = qc × 47.875 / 280 (English) or qc / 280 (SI); Su = qc / 15
// in the stress unit of qc.
long double CptPlotValue(CptPlot plot, long double qc, UnitSystem units);

// Fills a graph with one curve of the plot drawn from the qc points (qc as
// x, depth as y), with the plot's caption, axis captions and curve name.
void ShowCptPlot(TGraphPlot& graph, const std::vector<TFloatPoint>& qcPoints, CptPlot plot, UnitSystem units);

} // namespace kestro
