#include "LineNames.h"

#include "CurveStyle.h"
#include "GraphPlot.h"

#include <algorithm>

namespace kestro {

TLineNames::TLineNames(const TGraphPlot& graph)
{
    for (int i = 0; i < graph.CurveCount(); ++i)
        names_ << graph.DisplayName(graph.Curve(i));
}

std::uint32_t TLineNames::Colour(int i) { return CurveColour(i); }

bool TLineNames::Rename(int i, const QString& text)
{
    if (text.isEmpty())
        return false;
    if (i >= 0 && i < names_.size())
        names_[i] = text;
    return true;
}

void TLineNames::ApplyTo(TGraphPlot& graph) const
{
    // The graph may have lost curves while the dialog was open (it is modal,
    // so only in principle): the shorter of the two counts is renamed.
    const int count = std::min(Count(), graph.CurveCount());
    for (int i = 0; i < count; ++i)
        graph.Curve(i).Name = names_.at(i);
}

} // namespace kestro
