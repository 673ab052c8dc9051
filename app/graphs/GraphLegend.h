#pragma once
// The lines of a graph's legend: one per listed curve, in curve order, with
// the colour and marker the curve is drawn with. The window's legend shows
// them all (a drawn curve's with " *"); a printed or saved picture shows the
// drawn ones.

#include <QString>
#include <cstdint>
#include <vector>

namespace kestro {

class TGraphPlot;

struct TLegendEntry {
    int Curve; // index among all curves
    int Position; // position among the listed curves: chooses the colour
    QString Name; // display name
    bool Drawn;
    std::uint32_t Colour; // 0xRRGGBB
    int Shape; // marker shape
};

std::vector<TLegendEntry> LegendEntries(const TGraphPlot& graph);

} // namespace kestro
