#pragma once
// The Fugro method: unit side friction of sand as a share of the cone
// resistance decaying with the distance from the tip, clay by the shared clay
// rule; end bearing of sand from the square root of the cone resistance.
#include "cpt_common.h"
#include "cpt_lookup.h"
#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"

namespace kestro {

// Unit side friction of sand (ksf or kPa) with x = h/R*:
// compression 0.08·qc·(σ'v/pa)^0.05·x^−0.9, times h/(4·R*) = x/4 within four
// radii of the tip; tension 0.045·qc·(σ'v/pa)^0.15·max(x, 4)^−0.85.
double fugroSandFriction(double qc, double effectiveStress, double pa, double distanceToTip, double radius,
                         bool tension);

// Equivalent radius of the method: (D/2)·√(1 − (Denh/D)²) (in or mm).
double fugroEquivalentRadius(const EngineInput& input);

void computeFugroShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                               ReportNotes& notes);
// The same, sharing the clay rule with the other cone methods of the model.
void computeFugroShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                               ReportNotes& notes, ClayRuleFrictions& clayRules);

// Unit end bearing at the top and bottom of segment i. Sand:
// 8.5·pa·√(qc/pa)·(1 − (Denh/D)²)^0.25 capped by qmax; clay and silt by the
// shared clay rule.
NodePair fugroUnitEndBearing(const EngineInput& input, const DiscreteModel& model, CptLookup& cpt, int i);

}  // namespace kestro
