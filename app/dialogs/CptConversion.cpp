/*
 * Turns cone resistances into the value each CPT plot shows and labels a graph for that plot;
 * ShowCptPlot converts a copy of the points, then relabels what ShowCptPoints drew.
 */
#include "CptConversion.h"

#include "CptGraph.h"

namespace kestro {

long double CptPlotValue(CptPlot plot, long double qc, UnitSystem units)
{
    switch (plot) {
    case CptPlot::Qc:
        return qc;
    case CptPlot::Spt:
        // In the order of the correlation: qc in kPa first, then per blow.
        return units == UnitSystem::English ? qc * kCptKsfToKpa / kCptKpaPerBlow : qc / kCptKpaPerBlow;
    case CptPlot::Su:
        // E.g. 150 gives 10, in the stress unit of qc.
        return qc / kCptConeFactor;
    }
    // Reached only for a value outside the three enumerators; it shows qc unchanged.
    return qc;
}

void ShowCptPlot(TGraphPlot& graph, const std::vector<TFloatPoint>& qcPoints, CptPlot plot, UnitSystem units)
{
    std::vector<TFloatPoint> points = qcPoints;
    for (TFloatPoint& p : points)
        p.x = CptPlotValue(plot, p.x, units);
    // The qc plot and the depth caption are the project's own (CptGraph.h).
    ShowCptPoints(graph, points, units);
    const bool english = units == UnitSystem::English;
    switch (plot) {
    case CptPlot::Qc:
        // The qc plot keeps the captions ShowCptPoints set.
        break;
    case CptPlot::Spt:
        graph.Caption = QStringLiteral("Converted SPT from CPT Data");
        graph.XCaption = QStringLiteral("SPT, N");
        graph.Curve(0).Name = QStringLiteral("Converted SPT");
        break;
    case CptPlot::Su:
        graph.Caption = QStringLiteral("Converted Undrained Shear Strength Su from CPT Data");
        graph.XCaption = english ? QStringLiteral("Undrained Shear Strength Su, k/ft^2")
                                 : QStringLiteral("Undrained Shear Strength Su, kPa");
        graph.Curve(0).Name = QStringLiteral("Converted Su");
        break;
    }
}

} // namespace kestro
