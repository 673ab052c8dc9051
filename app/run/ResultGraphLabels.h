#pragma once
// The axis captions and unit codes of the ten result graphs, and the side of
// the x axis of the load-settlement and Q-w graphs, for the unit system of
// the results and the loading direction.
//
// Unit codes follow what the engine writes: depths in ft or m (L2), forces
// in kips or kN (F1), unit skin friction in ksf or kPa (F1/L2^2), unit load
// transfer t in psi or kPa (F/L^2, lbs/in^2), movements in in or m (L). The
// settlement axes carry their unit in the caption ("Settlement, in.").

#include "ProjectGraphs.h"

namespace kestro {

// The captions of the settlement axes: "Settlement, in." or "Settlement, m";
// with `uplift`, "Uplift, in." or "Uplift, m".
QString SettlementCaption(UnitSystem units, bool uplift);

// Labels the result graphs. Under compression the x axes of pltAxial and
// PltQw lie on top (settlement grows downwards), under tension at the
// bottom; the t-z graphs have theirs at the bottom.
void LabelResultGraphs(ProjectGraphs& graphs, UnitSystem units, bool tension);

} // namespace kestro
