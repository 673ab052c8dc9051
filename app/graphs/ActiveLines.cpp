/*
 * Holds a copy of each curve's display name and Listed flag, taken at construction. Callers toggle
 * the copy and then write it back to the Listed flags of the graph's curves by index, so entries
 * and curves are matched by position only.
 */
#include "ActiveLines.h"

#include "GraphPlot.h"

#include <algorithm>
#include <set>

namespace kestro {

TActiveLines::TActiveLines(const TGraphPlot& graph)
{
    for (int i = 0; i < graph.CurveCount(); ++i) {
        names_ << graph.DisplayName(graph.Curve(i));
        marks_.push_back(graph.Curve(i).Listed);
    }
}

QString TActiveLines::Line(int i) const { return Mark(i) + QStringLiteral("   ") + names_.value(i); }

QStringList TActiveLines::Lines() const
{
    QStringList lines;
    for (int i = 0; i < Count(); ++i)
        lines << Line(i);
    return lines;
}

void TActiveLines::ActivateAll() { std::fill(marks_.begin(), marks_.end(), true); }

void TActiveLines::DeactivateAll() { std::fill(marks_.begin(), marks_.end(), false); }

void TActiveLines::Flip(int i)
{
    if (i >= 0 && i < Count())
        marks_[static_cast<std::size_t>(i)] = !marks_[static_cast<std::size_t>(i)];
}

void TActiveLines::Flip(const std::vector<int>& curves)
{
    // Duplicates are dropped first, so an index named twice is flipped once rather than flipped
    // back.
    for (int i : std::set<int>(curves.begin(), curves.end()))
        Flip(i);
}

void TActiveLines::ApplyTo(TGraphPlot& graph) const
{
    const int count = std::min(Count(), graph.CurveCount());
    for (int i = 0; i < count; ++i)
        graph.Curve(i).Listed = marks_[static_cast<std::size_t>(i)];
}

} // namespace kestro
