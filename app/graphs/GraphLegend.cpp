/*
 * Builds legend entries for listed curves only, so colours run consecutively over them.
 */
#include "GraphLegend.h"

#include "CurveStyle.h"
#include "GraphPlot.h"

namespace kestro {

std::vector<TLegendEntry> LegendEntries(const TGraphPlot& graph)
{
    std::vector<TLegendEntry> entries;
    for (int i = 0; i < graph.CurveCount(); ++i) {
        const TLine& line = graph.Curve(i);
        if (!line.Listed)
            continue;
        // Taken before the push, so the first listed curve gets position 0.
        const int position = static_cast<int>(entries.size());
        entries.push_back(
            {i, position, graph.DisplayName(line), line.Drawn, CurveColour(position), MarkerShape(i)});
    }
    return entries;
}

} // namespace kestro
