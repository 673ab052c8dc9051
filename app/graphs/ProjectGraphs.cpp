/*
 * Gives each result graph its caption and hands out pointers to the graphs as fixed arrays: the
 * ten result graphs, or all twelve with the two cone penetration graphs last. The pointers point
 * into this object, so they hold only while it lives.
 */
#include "ProjectGraphs.h"

namespace kestro {

ProjectGraphs::ProjectGraphs()
{
    // MotionInput and QcvsSPT get no caption here.
    pltUSkin.Caption = QStringLiteral("Unit Skin Friction vs Depth");
    pltSkin.Caption = QStringLiteral("Accumulated Skin Friction vs Depth");
    pltTip.Caption = QStringLiteral("Tip Resistance vs Depth");
    pltTotal.Caption = QStringLiteral("Total Capacity vs Depth");
    pltLoad.Caption = QStringLiteral("Load Distribution");
    pltCombine.Caption = QStringLiteral("Combine Plot");
    pltAxial.Caption = QStringLiteral("Axial Load vs Settlement");
    PltQw.Caption = QStringLiteral("Internally-Generated Q-w Curve");
    pltTZcurves.Caption = QStringLiteral("Internally-Generated t-z Curves");
    PltExtraTZ.Caption = QStringLiteral("Extra t-z curves at User Specified Depths");
}

// This is the constructor's order; the export dialog's list puts the t-z curves before Q-w.
std::array<TGraphPlot*, 10> ProjectGraphs::Results()
{
    return {&pltUSkin,   &pltSkin,  &pltTip, &pltTotal,    &pltLoad,
            &pltCombine, &pltAxial, &PltQw,  &pltTZcurves, &PltExtraTZ};
}

std::array<TGraphPlot*, 12> ProjectGraphs::All()
{
    return {&pltUSkin, &pltSkin, &pltTip,      &pltTotal,   &pltLoad,     &pltCombine,
            &pltAxial, &PltQw,   &pltTZcurves, &PltExtraTZ, &MotionInput, &QcvsSPT};
}

} // namespace kestro
