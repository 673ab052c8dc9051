/*
 * Sets the captions, unit codes and x-axis side of the project's result graphs. The depth graphs
 * share LabelDepthGraph, which puts depth on y and the x axis on top. The two t-z graphs share
 * LabelTZGraph. The settlement captions depend on the unit system and, for the load-settlement
 * graph, on the loading direction.
 */
#include "ResultGraphLabels.h"

namespace kestro {

namespace {

const QString kDepthUnits = QStringLiteral("L2");
const QString kForceUnits = QStringLiteral("F1");

void Label(TGraphPlot& graph, const QString& x, const QString& xUnits, const QString& y,
           const QString& yUnits)
{
    graph.XCaption = x;
    graph.XUnits = xUnits;
    graph.YCaption = y;
    graph.YUnits = yUnits;
}

void LabelDepthGraph(TGraphPlot& graph, const QString& x, const QString& xUnits)
{
    Label(graph, x, xUnits, QStringLiteral("Depth"), kDepthUnits);
    graph.XOnTop = true;
}

void LabelTZGraph(TGraphPlot& graph)
{
    Label(graph, QStringLiteral("Displacement, z"), QStringLiteral("L"),
          QStringLiteral("Unit Load Transfer, t"), QStringLiteral("F/L^2"));
    graph.XOnTop = false;
}

} // namespace

QString SettlementCaption(UnitSystem units, bool uplift)
{
    // "Uplift" only replaces the word "Settlement"; for example, SI with uplift gives "Uplift, m".
    const QString what = uplift ? QStringLiteral("Uplift") : QStringLiteral("Settlement");
    return what + (units == UnitSystem::English ? QStringLiteral(", in.") : QStringLiteral(", m"));
}

void LabelResultGraphs(ProjectGraphs& g, UnitSystem units, bool tension)
{
    LabelDepthGraph(g.pltUSkin, QStringLiteral("Unit Skin Friction"), QStringLiteral("F1/L2^2"));
    LabelDepthGraph(g.pltSkin, QStringLiteral("Accumulated Skin Friction"), kForceUnits);
    LabelDepthGraph(g.pltTip, QStringLiteral("Tip Resistance"), kForceUnits);
    LabelDepthGraph(g.pltTotal, QStringLiteral("Total Capacity"), kForceUnits);
    LabelDepthGraph(g.pltCombine, QStringLiteral("Capacity"), kForceUnits);
    // The load distribution is given along the pile, from its head.
    LabelDepthGraph(g.pltLoad, QStringLiteral("Axial Load"), kForceUnits);
    // Set after LabelDepthGraph so that it overrides the plain "Depth" caption.
    g.pltLoad.YCaption = QStringLiteral("Depth below Pile Head");

    // The settlement axes get an empty unit code because their unit is part of the caption.
    Label(g.pltAxial, QStringLiteral("Axial Load"), kForceUnits, SettlementCaption(units, tension), {});
    // False is passed whatever `tension` is, so the Q-w graph's axis always reads Settlement.
    Label(g.PltQw, QStringLiteral("Tip Resistance, Q"), kForceUnits, SettlementCaption(units, false), {});
    g.pltAxial.XOnTop = !tension;
    g.PltQw.XOnTop = !tension;

    LabelTZGraph(g.pltTZcurves);
    LabelTZGraph(g.PltExtraTZ);
}

} // namespace kestro
