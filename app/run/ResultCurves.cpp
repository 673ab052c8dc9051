/*
 * Names result curves by method code and works out, from the selected methods, which method each
 * block of a plot data file belongs to.
 */
#include "ResultCurves.h"

namespace kestro {

QString ResultCurveName(int methodCode)
{
    for (const PlotBlockMethod& m : kPlotBlockOrder)
        if (m.code == methodCode)
            return QString::fromLatin1(m.curveName);
    return {};
}

std::optional<std::vector<int>> PlottedMethods(const TProgramData& data, int blockCount)
{
    std::vector<int> selected;
    for (const PlotBlockMethod& m : kPlotBlockOrder)
        if (data.CapacityMethod(m.code) == 1)
            selected.push_back(m.code);
    if (blockCount == static_cast<int>(selected.size()))
        return selected;
    // The user-specified method without user values has no block.
    const bool userSelected = !selected.empty() && selected.front() == kUserSpecified;
    // With user-specified, FHWA and API selected and 2 blocks, the user-specified method is
    // dropped, giving FHWA then API.
    if (userSelected && blockCount == static_cast<int>(selected.size()) - 1)
        return std::vector<int>(selected.begin() + 1, selected.end());
    return std::nullopt;
}

} // namespace kestro
