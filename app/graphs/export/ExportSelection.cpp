/*
 * Keeps one entry per exportable graph, in the same order as the graph pointer array, so an
 * entry's index picks its graph when the ticked list is built. Activate must run first: until then
 * every graph pointer is null and nothing is ticked.
 */
#include "ExportSelection.h"

#include <algorithm>

namespace kestro {

std::array<TGraphPlot*, ExportableGraphCount> ExportableGraphs(ProjectGraphs& graphs)
{
    return {&graphs.pltUSkin,   &graphs.pltSkin,  &graphs.pltTip,      &graphs.pltTotal,   &graphs.pltLoad,
            &graphs.pltCombine, &graphs.pltAxial, &graphs.pltTZcurves, &graphs.PltExtraTZ, &graphs.PltQw};
}

void ExportSelection::Activate(const std::array<TGraphPlot*, ExportableGraphCount>& graphs,
                               const std::array<bool, ExportableGraphCount>& enabled)
{
    graphs_ = graphs;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i] = {graphs[i]->Caption, enabled[i], enabled[i]};
}

bool ExportSelection::SetTicked(int i, bool ticked)
{
    if (i < 0 || i >= ExportableGraphCount)
        return false;
    Entry& entry = entries_[static_cast<std::size_t>(i)];
    // Asking to tick a disabled entry leaves it unticked; an index outside 0..9 changes nothing
    // and returns false.
    entry.ticked = ticked && entry.enabled;
    return entry.ticked;
}

void ExportSelection::SelectAll()
{
    for (Entry& entry : entries_)
        if (entry.enabled)
            entry.ticked = true;
}

void ExportSelection::UnselectAll()
{
    for (Entry& entry : entries_)
        if (entry.enabled)
            entry.ticked = false;
}

bool ExportSelection::CanGenerate() const
{
    // An empty or all-unticked list disables generation.
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.ticked; });
}

std::vector<const TGraphPlot*> ExportSelection::TickedGraphs() const
{
    std::vector<const TGraphPlot*> ticked;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].ticked)
            ticked.push_back(graphs_[i]);
    return ticked;
}

} // namespace kestro
