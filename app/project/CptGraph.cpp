/*
 * Moves CPT points between the first curve of the MotionInput graph and plain point lists, and
 * sets the captions of the qc plot.
 */
#include "CptGraph.h"

#include <algorithm>

namespace kestro {

std::vector<TFloatPoint> CptPointsOf(const TGraphPlot& graph, int count)
{
    if (graph.CurveCount() == 0)
        return {};
    const std::vector<TFloatPoint>& points = graph.Curve(0).Points;
    // Clamping keeps the copy inside the curve: a count of -3 gives no points, and 50 on a
    // 20-point curve gives all 20.
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(points.size())));
    return {points.begin(), points.begin() + static_cast<std::ptrdiff_t>(n)};
}

void LabelCptAxes(TGraphPlot& graph, UnitSystem units)
{
    const bool english = units == UnitSystem::English;
    graph.XCaption = english ? QStringLiteral("Qc, ksf") : QStringLiteral("Qc, kPa");
    graph.YCaption = english ? QStringLiteral("Depth, ft") : QStringLiteral("Depth, m");
}

void ShowCptPoints(TGraphPlot& graph, const std::vector<TFloatPoint>& points, UnitSystem units)
{
    // Setting the count to zero before one discards the earlier curves, so curve 0 is new before
    // its points and name are set.
    graph.SetCurveCount(0);
    graph.SetCurveCount(1);
    graph.Curve(0).Points = points;
    graph.Curve(0).Name = QStringLiteral("CPT Data");
    graph.Caption = QStringLiteral("CPT Profile");
    LabelCptAxes(graph, units);
}

} // namespace kestro
