#pragma once
// The graphs of a project: the ten result graphs the results loader fills
// and the two graphs of the cone penetration data. MotionInput's first curve
// holds the project's CPT points (qc as x, depth as y); QcvsSPT shows values
// converted from them.

#include "GraphPlot.h"

#include <array>

namespace kestro {

struct ProjectGraphs {
    ProjectGraphs();

    TGraphPlot pltUSkin;
    TGraphPlot pltSkin;
    TGraphPlot pltTip;
    TGraphPlot pltTotal;
    TGraphPlot pltLoad;
    TGraphPlot pltCombine;
    TGraphPlot pltAxial;
    TGraphPlot PltQw;
    TGraphPlot pltTZcurves;
    TGraphPlot PltExtraTZ;
    TGraphPlot MotionInput;
    TGraphPlot QcvsSPT;

    // The ten result graphs.
    std::array<TGraphPlot*, 10> Results();
    // All twelve.
    std::array<TGraphPlot*, 12> All();
};

} // namespace kestro
